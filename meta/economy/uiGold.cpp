#include "meta/economy/uiGold.h"

#include "framework/data/LibraryBase.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "meta/economy/Gold.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace {

constexpr float slideDistance = 500.0f;   // canvas units to the right
constexpr float slideSeconds = 0.35f;

}  // namespace

void uiGold::OnCreated() {
    Published::OnCreated();
    if (!m_value) m_value = GetComponentInChildren<Text>(true);
    if (!textTransform && m_value) textTransform = dynamic_cast<RectTransform*>(&m_value->transform());
    if (!m_translatebehaviour) m_translatebehaviour = GetComponentInChildren<TranslateBehaviour>(true);
    // Taken here as well as at the first frame: the HUD may put the counter back at its
    // default place before the counter's first frame.
    if (RectTransform* rect = Transform()) vDefault = Vector3(rect->anchoredPosition(), 0.0f);
}

void uiGold::OnBegin() {
    if (RectTransform* rect = Transform()) vDefault = Vector3(rect->anchoredPosition(), 0.0f);
    Refresh();
}

void uiGold::Refresh() {
    if (uiGold* counter = This.Get()) counter->Set(Gold::Get());
}

void uiGold::Set(int value) {
    if (Text* text = m_value.Get()) text->text = LibraryBase::NumberFormat(value);
}

void uiGold::DefaultPosition() {
    if (RectTransform* rect = Transform()) rect->SetAnchoredPosition(Vector2(vDefault));
}

void uiGold::funSlideout(Var, Var) {
    if (TranslateBehaviour* tween = m_translatebehaviour.Get())
        tween->ON(vDefault + Vector3(slideDistance, 0.0f, 0.0f), slideSeconds);
}

REGISTER_COMPONENT(uiGold, RectTransformBehaviour, FIELD(uiGold, m_value), FIELD(uiGold, textTransform),
                   FIELD(uiGold, m_translatebehaviour));
