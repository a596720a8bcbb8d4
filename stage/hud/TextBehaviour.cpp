/*
 * Finds and caches a text for derived widgets. Set goes through Text(), which runs the set-up when
 * needed, so a widget can be written to before its own creation call.
 */
#include "stage/hud/TextBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void TextBehaviour::OnCreated() {
    if (m_transform) return;
    RectTransformBehaviour::OnCreated();
    // The leading colons name the global class; inside this class, plain Text means the method.
    m_text = GetComponentInChildren<::Text>(true);
}

::Text* TextBehaviour::Text() {
    if (!m_transform) OnCreated();
    // A widget first asked while hidden finds its text as well (inactive ones count).
    if (!m_text) m_text = GetComponentInChildren<::Text>(true);
    return m_text.Get();
}

void TextBehaviour::Set(const std::string& value) {
    if (value.empty()) return;
    if (::Text* text = Text()) text->text = value;
}

void TextBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

REGISTER_COMPONENT(TextBehaviour, RectTransformBehaviour);
