/*
 * Holds level scene names to one spelling by running StageSceneName in both directions: Text
 * writes a name out, and Parse reads one or gives an empty optional. The first tests use
 * hand-written names, both good and bad, and need no engine. The last one needs it, because it
 * walks the tables that Stage::Initialize fills and sends each name through Parse and back through
 * Text.
 */
#include "stage/level/StageSceneName.h"

#include "framework/app/StageBase.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/Stage.h"

#include <gtest/gtest.h>

namespace {

// The rows pin the number format: at least two digits, so 2 is written "02" while 100 keeps its
// three. Set 0 is written with no prefix, and set 3 as "Set3_".
TEST(StageSceneName, EachKindIsWrittenAndReadBackTheSame) {
    struct Row {
        const char* text;
        StageSceneName name;
    };
    const Row rows[] = {
        {"Stage02_Desert", {.kind = StageSceneKind::StageRow, .set = 0, .number = 2, .word = "Desert"}},
        {"Stage100_Airport", {.kind = StageSceneKind::StageRow, .set = 0, .number = 100, .word = "Airport"}},
        {"Set3_Stage09_Desert", {.kind = StageSceneKind::StageRow, .set = 3, .number = 9, .word = "Desert"}},
        {"Mini_ConveyorBelt01", {.kind = StageSceneKind::Minigame, .number = 1, .word = "ConveyorBelt"}},
        {"Challenge12", {.kind = StageSceneKind::Challenge, .number = 12, .word = ""}},
        {"Tournament03", {.kind = StageSceneKind::Tournament, .number = 3, .word = ""}},
        {"HardLevel10", {.kind = StageSceneKind::HardLevel, .number = 10, .word = ""}},
        {"Camp", {.kind = StageSceneKind::Camp, .word = ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.name.Text(), row.text);
        const std::optional<StageSceneName> parsed = StageSceneName::Parse(row.text);
        // Fatal, because the lines below read through the optional.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->kind, row.name.kind);
        EXPECT_EQ(parsed->set, row.name.set);
        EXPECT_EQ(parsed->number, row.name.number);
        EXPECT_EQ(parsed->word, row.name.word);
    }
}

TEST(StageSceneName, NamesAreReadCaseInsensitivelyAndAStageKeepsItsThemeAsSpelt) {
    const std::optional<StageSceneName> stage = StageSceneName::Parse("set1_STAGE04_snow");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->set, 1);
    EXPECT_EQ(stage->number, 4);
    EXPECT_EQ(stage->word, "snow");
    const std::optional<StageSceneName> minigame = StageSceneName::Parse("MINI_mole02");
    ASSERT_TRUE(minigame);
    EXPECT_EQ(minigame->word, "Mole") << "a minigame is named as the list spells it";
    EXPECT_EQ(minigame->Text(), "Mini_Mole02");
}

// The bad names sit just outside each limit. A stage number of 0 or 1000 is out of range, set 0
// may not be spelt out, and sets end at 3. A minigame or challenge number has exactly two digits,
// so "Mini_Shrink1" and "Mini_Shrink001" both fail.
TEST(StageSceneName, NamesOfNoLevelKindAreRefused) {
    for (const char* text : {"", "Arena", "Stage", "Stage02", "Stage02_", "Stage00_Tutorial", "Stage1000_Desert",
                             "Set0_Stage02_Desert", "Set4_Stage02_Desert", "Set1Stage02_Desert", "Mini_Spin01",
                             "Mini_Shrink", "Mini_Shrink1", "Mini_Shrink001", "Challenge00", "Challenge1",
                             "Tournament", "HardLevel123", "Camp02"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(StageSceneName::Parse(text));
    }
}

class StageSceneNameTable : public EngineTest {};

// The level table builds its names and the generator reads them: every one must
// come back as it was written.
TEST_F(StageSceneNameTable, EveryNameOfTheLevelTableReadsBackToItself) {
    Stage::Initialize();
    for (int set = 0; set <= 3; ++set) {
        const std::vector<std::string>& names = StageBase::GetStageSetOf(set);
        // An empty set would skip the inner loop and pass without checking anything.
        ASSERT_FALSE(names.empty()) << "set " << set;
        for (size_t row = 0; row < names.size(); ++row) {
            SCOPED_TRACE(names[row]);
            const std::optional<StageSceneName> parsed = StageSceneName::Parse(names[row]);
            ASSERT_TRUE(parsed);
            EXPECT_EQ(parsed->Text(), names[row]);
            // Only a stage name carries its set and its one-based row, so index 8 must read as
            // number 9. A minigame can stand in several rows under one name, so only its kind is
            // compared.
            if (parsed->kind == StageSceneKind::StageRow) {
                EXPECT_EQ(parsed->set, set);
                EXPECT_EQ(parsed->number, static_cast<int>(row) + 1);
            } else {
                EXPECT_EQ(parsed->kind, StageSceneKind::Minigame);
            }
        }
    }
}

}  // namespace
