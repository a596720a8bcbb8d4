/*
 * Builds the level tables in one pass: Initialize walks the row numbers of each set, asks
 * SceneNameOf for the scene and TargetsOf for the target count, and hands both on together. Names
 * follow from the row by arithmetic, while counts come from short tables and then a standard
 * constant. Rows start at 1, so the lookups shift them down to index from 0.
 */
#include "stage/level/Stage.h"

#include "stage/level/GAME.h"
#include "stage/level/StageSceneName.h"

#include <array>

namespace {

// The theme of each half-decade of rows (rows 1-5, 6-10, ...); row 1 is the tutorial.
constexpr std::array<const char*, 20> kThemes = {"Desert", "Desert",   "City",  "Night",     "Toy",
                                                 "Land",   "Snow",     "Night", "Office",    "Board",
                                                 "Beach",  "Ice",      "Sports", "Parking",  "Roman",
                                                 "Market", "Milirary", "Train", "Construct", "Airport"};

// Targets of the first stage rows of sets 0 to 3 (0 for a minigame row); every
// later stage row of sets 0 and 1 has the standard count.
constexpr int kFirstRows = 14;
constexpr int kSet0[kFirstRows] = {1, 1, 5, 3, 0, 3, 3, 3, 3, 0, 4, 3, 4, 4};
constexpr int kSet1[kFirstRows] = {1, 1, 5, 3, 0, 3, 3, 4, 5, 0, 3, 3, 4, 5};
constexpr int kSet2[30] = {2, 3, 5, 4, 0, 3, 5, 7, 10, 0, 5, 6, 8, 10, 0, 5, 7, 9, 10, 0, 6, 8, 9, 10, 0, 7, 8, 9, 10, 0};
constexpr int kSet3[30] = {4, 5, 5, 6, 0, 5, 8, 13, 17, 0, 6, 9, 13, 17, 0, 6, 9, 13, 17, 0, 7, 10, 13, 17, 0, 8, 10, 13, 17, 0};

bool IsMinigameRow(int row) { return row % GAME::STAGE_MINIGAME_EXCEPT == 0; }

// Sets 2 and 3 have no fallback, so their row must lie in 1 to 30. In set 0, row 14 reads
// kSet0[13] = 4 and row 16 is past the table, so it gets STAGE_TARGET_COUNT.
int TargetsOf(int set, int row) {
    if (IsMinigameRow(row)) return 0;
    switch (set) {
        case 0: return row <= kFirstRows ? kSet0[row - 1] : GAME::STAGE_TARGET_COUNT;
        case 1: return row <= kFirstRows ? kSet1[row - 1] : GAME::STAGE_TARGET_COUNT;
        case 2: return kSet2[row - 1];
        default: return kSet3[row - 1];
    }
}

// Challenge n: 1 target in the first group, 2 in the second, 3 after; none on multiples of 5.
int ChallengeTargetsOf(int n) {
    if (n % 5 == 0) return 0;
    if (n < 5) return 1;
    if (n < 10) return 2;
    return 3;
}

}  // namespace

std::string Stage::ThemeOf(int row) {
    if (row < 1 || IsMinigameRow(row)) return {};
    if (row == 1) return "Tutorial";
    // Row 6 gives 5 / 5 = 1, row 99 gives 98 / 5 = 19, the last theme; row 101 would wrap round to
    // 0.
    return kThemes[static_cast<size_t>(((row - 1) / 5) % static_cast<int>(kThemes.size()))];
}

std::string Stage::MinigameOf(int row) {
    constexpr auto& games = StageSceneName::Minigames;
    // Row 5 gives index 0 and row 10 index 1. A row below 5 would give -1, a huge index once cast.
    const char* game = games[static_cast<size_t>((row / 5 - 1) % static_cast<int>(games.size()))];
    return StageSceneName{.kind = StageSceneKind::Minigame, .number = 1, .word = game}.Text();
}

std::string Stage::SceneNameOf(int set, int row) {
    if (IsMinigameRow(row)) return MinigameOf(row);
    return StageSceneName{.kind = StageSceneKind::StageRow, .set = set, .number = row, .word = ThemeOf(row)}.Text();
}

void Stage::Initialize() {
    if (!StageSet1.empty()) return;
    for (int n = 1; n <= 40; ++n) StageRegister(&ChallengeTargets, ChallengeTargetsOf(n));
    for (int n = 1; n <= 100; ++n) Set0(SceneNameOf(0, n), TargetsOf(0, n));
    for (int n = 1; n <= 100; ++n) Set1(SceneNameOf(1, n), TargetsOf(1, n));
    for (int n = 1; n <= 30; ++n) Set2(SceneNameOf(2, n), TargetsOf(2, n));
    for (int n = 1; n <= 30; ++n) Set3(SceneNameOf(3, n), TargetsOf(3, n));
}
