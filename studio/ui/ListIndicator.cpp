/*
 * Keeps a list of dot images and colours them to mark one selected index. The dots come either
 * from existing children at creation or from Init, and Show and Move then only recolour them.
 */
#include "studio/ui/ListIndicator.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

void ListIndicator::OnCreated() {
    if (!UsePrepared) return;
    for (Image* dot : GetComponentsInChildren<Image>()) dots.emplace_back(dot);
}

void ListIndicator::Init(int listNum) {
    // Existing dots end the call, so a repeated Init cannot add a second set.
    if (UsePrepared || !dots.empty() || !IndicatorObject) return;
    for (int i = 0; i < listNum; ++i) {
        GameObject* dot = GameObject::Instantiate(*IndicatorObject, &transform());
        if (!dot) continue;
        dot->SetActive(true);
        // A copy without an Image still takes a slot, keeping dot indices equal to page indices.
        dots.emplace_back(dot->GetComponent<Image>());
    }
    IndicatorObject->SetActive(false);
}

void ListIndicator::Show(int selected) {
    index = selected;
    for (const Ref<Image>& dot : dots)
        if (dot) dot->color = deselectedColor;
    if (index >= 0 && index < dotCount() && dots[static_cast<size_t>(index)])
        dots[static_cast<size_t>(index)]->color = selectedColor;
}

void ListIndicator::Move(bool right) {
    const int next = index + (right ? 1 : -1);
    if (next < 0 || next > dotCount() - 1) {
        // Stays on the end dot: with three dots and index 2, moving right gives 3, which is
        // clamped back to 2.
        index = next < 0 ? 0 : dotCount() - 1;
        return;
    }
    Show(next);
}

REGISTER_COMPONENT(ListIndicator, Behaviour, FIELD(ListIndicator, UsePrepared), FIELD(ListIndicator, IndicatorObject),
                   FIELD(ListIndicator, selectedColor), FIELD(ListIndicator, deselectedColor));
