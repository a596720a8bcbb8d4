#include "modes/tournament/TournamentEntryerBehaviour.h"

#include "modes/tournament/TournamentPlayRankController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void TournamentEntryerBehaviour::Set(TournamentPlayRankItem* playrankitem) {
    if (!playrankitem) return;
    m_playrankitem = playrankitem;
    playrankitem->Set(this);
}

void TournamentEntryerBehaviour::OnHit(bool) {
    if (TournamentPlayRankItem* row = m_playrankitem.Get()) row->OnHit();
    ++nKills;
    if (Text* kills = m_kills.Get()) kills->text = std::to_string(nKills);
}

void TournamentEntryerBehaviour::SetName(const std::string& value) {
    if (Text* text = m_name.Get()) text->text = value;
}

std::string TournamentEntryerBehaviour::Name() const {
    const TournamentPlayRankItem* row = m_playrankitem.Get();
    return row ? row->Name() : std::string();
}

int TournamentEntryerBehaviour::Score() const {
    const TournamentPlayRankItem* row = m_playrankitem.Get();
    return row ? row->Score() : 0;
}

REGISTER_COMPONENT(TournamentEntryerBehaviour, TransformBehaviour, FIELD(TournamentEntryerBehaviour, m_name),
                   FIELD(TournamentEntryerBehaviour, m_flag), FIELD(TournamentEntryerBehaviour, m_kills),
                   FIELD(TournamentEntryerBehaviour, m_crown));
