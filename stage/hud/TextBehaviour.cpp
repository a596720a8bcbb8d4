#include "stage/hud/TextBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void TextBehaviour::OnCreated() {
    if (m_transform) return;
    RectTransformBehaviour::OnCreated();
    m_text = GetComponentInChildren<::Text>();
}

::Text* TextBehaviour::Text() {
    if (!m_transform) OnCreated();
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
