/*
 * Stores a row's rank and score as numbers beside the texts that show them, so they can be read
 * back and used for placing even when a text is missing. The name, by contrast, lives only in its
 * text.
 */
#include "modes/tournament/TournamentLeaderBoardItem.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "studio/services/IoGameManager.h"

namespace {
constexpr float kRowGap = 25.0f;
constexpr float kFirstRowOffset = 67.5f;
}  // namespace

void TournamentLeaderBoardItem::Name(const std::string& name) {
    Text* text = m_name.Get();
    // A refused name leaves the flag alone too, so name and flag change together.
    if (name.empty() || !text) return;
    text->text = name;
    SetFlag(IoGameManager::GetRandomCountryName());
}

std::string TournamentLeaderBoardItem::Name() const {
    const Text* text = m_name.Get();
    return text ? text->text : std::string();
}

void TournamentLeaderBoardItem::Rank(int value, int pre) {
    // pre changes only the number shown: Rank(4, 100) shows 104 but stores 4, and GetRankPosition
    // works with 4.
    nRank = value;
    if (Text* text = m_rank.Get()) text->text = std::to_string(value + pre);
}

void TournamentLeaderBoardItem::Score(int value) {
    nScore = value;
    if (Text* text = m_score.Get()) text->text = std::to_string(value);
}

float TournamentLeaderBoardItem::GetRankPosition() {
    const RectTransform* rect = Transform();
    const float height = rect ? rect->rect().height : 0.0f;
    // With a row height of 60, rank 1 stands at -85 + 67.5 = -17.5 and rank 2 at -102.5.
    return (height + kRowGap) * -static_cast<float>(nRank) + kFirstRowOffset;
}

void TournamentLeaderBoardItem::SetFlag(const std::string& CountryName) {
    if (CountryName.empty()) return;
    if (Image* flag = m_flag.Get()) flag->sprite = IoGameManager::GetCountryFlag(CountryName);
}

REGISTER_COMPONENT(TournamentLeaderBoardItem, RectTransformBehaviour, FIELD(TournamentLeaderBoardItem, m_rank),
                   FIELD(TournamentLeaderBoardItem, m_name), FIELD(TournamentLeaderBoardItem, m_score),
                   FIELD(TournamentLeaderBoardItem, m_flag));
