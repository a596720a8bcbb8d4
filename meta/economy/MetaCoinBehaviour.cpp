#include "meta/economy/MetaCoinBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Text.h"

void MetaCoinBehaviour::OnCreated() {
    ButtonBehaviour::OnCreated();
    if (!m_value) m_value = GetComponentInChildren<Text>(true);
}

void MetaCoinBehaviour::Set(int value) {
    if (Text* text = m_value.Get()) text->text = LibraryBase::NumberFormat(value);
}

REGISTER_COMPONENT(MetaCoinBehaviour, ButtonBehaviour, FIELD(MetaCoinBehaviour, m_value));
