/*
 * Keeps one ranking row in step with its contestant: the link, the name, the kills and the place.
 * Set stores the contestant and runs OnBegin at once, so a computer contestant's name is written
 * to both the row and the contestant. Each kill goes through OnHit, which raises the score and
 * then has the panel sort its rows.
 */
#include "modes/tournament/TournamentPlayRankItem.h"

#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "studio/services/IoGameManager.h"

#include <string>

namespace {
constexpr int kNameDraws = 100;
constexpr size_t kNameLength = 6;
}  // namespace

void TournamentPlayRankItem::OnBegin() {
    RectTransformBehaviour::OnBegin();
    // Set and the normal start of the component can both arrive here; the flag keeps the first
    // name drawn.
    if (isStart) return;
    TournamentEntryerBehaviour* entryer = m_entryerbehaviour.Get();
    // The player's row leaves before isStart is set, so IsStart stays false for it.
    if (entryer && entryer->IsPlayer()) return;
    std::string name;
    for (int draw = 0; draw < kNameDraws; ++draw) {
        name = IoGameManager::GetRandomName();
        if (!name.starts_with("Player")) break;
    }
    if (name.size() > kNameLength) name.resize(kNameLength);
    if (Text* text = m_name.Get()) text->text = name;
    if (entryer)
        if (Text* shown = entryer->m_name.Get()) shown->text = name;
    isStart = true;
}

void TournamentPlayRankItem::Rank(int value) {
    nRank = value;
    if (Text* text = m_rank.Get()) text->text = std::to_string(value);
    if (GameObject* crown = m_crown.Get()) crown->SetActive(value == 1);
}

void TournamentPlayRankItem::Set(TournamentEntryerBehaviour* entryer) {
    if (!entryer) return;
    m_entryerbehaviour = entryer;
    OnBegin();
}

void TournamentPlayRankItem::OnHit() {
    ++nScore;
    if (Text* text = m_score.Get()) text->text = std::to_string(nScore);
    // Sorting comes after the increment because the panel orders rows by Score.
    if (TournamentPlayRankController* panel = TournamentPlayRankController::Get()) panel->Sort();
}

REGISTER_COMPONENT(TournamentPlayRankItem, RectTransformBehaviour, FIELD(TournamentPlayRankItem, m_rank),
                   FIELD(TournamentPlayRankItem, m_score), FIELD(TournamentPlayRankItem, m_name),
                   FIELD(TournamentPlayRankItem, m_crown));
