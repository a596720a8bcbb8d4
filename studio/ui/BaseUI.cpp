/*
 * Turns a list of screen templates into live clones parented to this object and routes commands to
 * them. Creation fills two views of the same clones, one by template index and one by type name,
 * and leaves them active; Init then sets each one up and hides it.
 */
#include "studio/ui/BaseUI.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "studio/ui/RectTransformExtensions.h"

void BaseUI::OnCreated() {
    canvas = GetComponent<::Canvas>();
    // Sized up front so indices match the templates: a null template or failed clone leaves an
    // empty slot, which later loops skip.
    screens.assign(screenTemplates.size(), {});
    screenList.clear();
    for (size_t i = 0; i < screenTemplates.size(); ++i) {
        if (!screenTemplates[i]) continue;
        GameObject* clone = GameObject::Instantiate(*screenTemplates[i], &transform(), false);
        if (!clone) continue;
        RectTransformExtensions::SetFullScreen(dynamic_cast<RectTransform*>(&clone->transform()));
        // Erases the seven characters of each marker, so "Shop(Clone)" becomes "Shop".
        for (size_t at; (at = clone->name.find("(Clone)")) != std::string::npos;) clone->name.erase(at, 7);
        BaseScreen* screen = clone->GetComponent<BaseScreen>();
        screens[i] = screen;
        // Two templates of one type share a key: the later clone wins here, while both stay in
        // screens.
        if (screen) screenList[screen->TypeName()] = screen;
    }
    SetScreensActive(true);
}

void BaseUI::SetScreensActive(bool value) {
    for (const Ref<BaseScreen>& screen : screens)
        if (screen) screen->gameObject().SetActive(value);
}

void BaseUI::Init() {
    for (const Ref<BaseScreen>& screen : screens) {
        if (!screen) continue;
        screen->Init();
        screen->gameObject().SetActive(false);
    }
}

void BaseUI::OnClickBackButton() {
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        if (*it && (*it)->gameObject().activeInHierarchy()) {
            (*it)->OnClickBackButton();
            return;
        }
    }
}

REGISTER_COMPONENT(BaseUI, Behaviour, FIELD(BaseUI, screenTemplates));
