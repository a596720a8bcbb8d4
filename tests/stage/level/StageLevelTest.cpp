// The level caption: each time it shows it names the stage being played, counted
// with the catalogue's wrap, so a player past the last stage reads the number of the
// stage the catalogue plays again.

#include "stage/level/StageLevel.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/Stage.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StageLevelTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        Stage::Initialize();
    }
};

TEST_F(StageLevelTest, EachShowingNamesTheStageCountedWithTheWrap) {
    GameObject& caption = GameObject::Create("Caption");
    caption.SetActive(false);
    Text& text = caption.AddComponent<Text>();
    text.text = "before";
    caption.AddComponent<StageLevel>();
    const int end = GameBehaviour::GetEndStageIndex();
    ASSERT_GT(end, 2);
    struct Row {
        int stageIndex;
        std::string caption;
    };
    const Row rows[] = {
        {0, "LEVEL 1"},
        {1, "LEVEL 2"},
        {end - 1, "LEVEL " + std::to_string(end)},   // the catalogue's last stage
        {end, "LEVEL 1"},                            // one past it: the first again
        {end + 4, "LEVEL 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stageIndex);
        GameBehaviour::stageIndex = row.stageIndex;
        caption.SetActive(true);
        EXPECT_EQ(text.text, row.caption);
        caption.SetActive(false);
    }
    GameBehaviour::stageIndex = 7;
    EXPECT_EQ(text.text, "LEVEL 5") << "a hidden caption keeps its text until it shows again";
}

// In the game the caption sits on the Tap-to-Play prompt that opens every level.
class StageLevelInPlayTest : public InLevelTest {};

TEST_F(StageLevelInPlayTest, ThePromptOfEachLevelNamesIt) {
    GameObject* prompt = InterfaceEventListener::GetTapToPlay();
    ASSERT_NE(prompt, nullptr);
    StageLevel* level = prompt->GetComponentInChildren<StageLevel>(true);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(InterfaceEventListener::IsTapToPlay());
    EXPECT_EQ(level->Text()->text, "LEVEL 1");

    InterfaceEventListener::TapToPlay(false);   // the first tap of play takes the prompt away
    ApplicationBehaviourBase::GetGame()->NextStage(false);
    ASSERT_TRUE(RunUntilInLevel(*game));
    game->RunFrames(2);
    ASSERT_EQ(GameBehaviour::GetStageNumber(true), 2);
    ASSERT_TRUE(InterfaceEventListener::IsTapToPlay());
    EXPECT_TRUE(level->gameObject().activeInHierarchy());
    EXPECT_EQ(level->Text()->text, "LEVEL 2");
}

}  // namespace
