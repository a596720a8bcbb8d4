/*
 * Writes a camp-coin balance to a label as grouped digits. MetaCoin's Store calls the static
 * Refresh after each write, which reaches the counter through This and reads the balance back from
 * storage.
 */
#include "meta/economy/MetaCoinBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "meta/economy/MetaCoin.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Text.h"

void MetaCoinBehaviour::OnCreated() {
    Published::OnCreated();
    if (!m_text) m_text = GetComponentInChildren<Text>(true);
}

void MetaCoinBehaviour::Refresh() {
    if (MetaCoinBehaviour* counter = This.Get()) counter->Set(MetaCoin::Get());
}

void MetaCoinBehaviour::Set(int value) {
    if (Text* text = m_text.Get()) text->text = LibraryBase::NumberFormat(value);
}

REGISTER_COMPONENT(MetaCoinBehaviour, ButtonBehaviour, FIELD(MetaCoinBehaviour, m_text));
