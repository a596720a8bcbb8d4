#include "tools/autoplay/ScriptedPlayer.h"

#include "framework/app/GameBehaviour.h"
#include "meta/economy/Gold.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Canvas.h"
#include "tests/framework/GameBoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class ScriptedPlayerTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }

    // Plays until `levels` levels are over; false when the player got stuck.
    bool Play(int levels) {
        ScriptedPlayer player(game->input);
        return game->RunUntil(
            [&] {
                player.Think();
                return player.Played() >= levels && player.Settled();
            },
            60 * 90);
    }
};

// The won level's gold and the next stage are stored: a new start of the game on the
// same store begins with them.
TEST_F(ScriptedPlayerTest, AWonLevelsGoldAndTheNextStageSurviveARestartOfTheGame) {
    BootGame(*game);
    ASSERT_TRUE(Play(1));
    EXPECT_THAT(game->traces, testing::Contains(testing::StartsWith("trace: level-clear 1 gold=")));
    const int gold = Gold::Get();
    EXPECT_GT(gold, 0);
    EXPECT_EQ(GameBehaviour::stageIndex, 1);

    game->Restart();
    game->traces.clear();
    BootGame(*game);
    ASSERT_TRUE(RunUntilStarted(*game));
    EXPECT_EQ(Gold::Get(), gold);
    EXPECT_EQ(GameBehaviour::stageIndex, 1);
    ASSERT_TRUE(game->RunUntil([&] { return !game->traces.empty() && game->traces.back().starts_with("trace: stage-begin"); }));
    EXPECT_TRUE(game->traces.back().starts_with("trace: stage-begin 2 ")) << game->traces.back();
}

// The player presses only what a person could: the reward view's continue button
// under a dialog stays unpressed until the dialog goes.
TEST_F(ScriptedPlayerTest, AButtonUnderADialogIsNotPressedUntilTheDialogGoes) {
    BootGame(*game);
    ScriptedPlayer player(game->input);
    const auto think = [&] {
        player.Think();
        return false;
    };
    ASSERT_TRUE(game->RunUntil([&] { return think() || ViewRewardLegacy::Is(); }, 60 * 90));
    const Canvas* canvas = ViewRewardLegacy::This->gameObject().GetComponentInParent<Canvas>();
    const GameObject* dialogTemplate = Resources::Load<GameObject>("UI/CautionScreen");
    ASSERT_TRUE(canvas && dialogTemplate);
    GameObject* dialog = GameObject::Instantiate(*dialogTemplate, &canvas->rootCanvas()->transform());
    ASSERT_TRUE(dialog);
    dialog->transform().SetAsLastSibling();
    dialog->SetActive(true);

    game->RunUntil(think, 60 * 5);
    EXPECT_TRUE(ViewRewardLegacy::Is()) << "still on the reward view";
    EXPECT_THAT(game->traces, testing::Not(testing::Contains(testing::StartsWith("trace: level-clear"))));

    Object::Destroy(dialog);
    EXPECT_TRUE(game->RunUntil(
        [&] {
            player.Think();
            return player.Played() >= 1 && player.Settled();
        },
        60 * 10))
        << "pressed once nothing covers it";
    EXPECT_THAT(game->traces, testing::Contains(testing::StartsWith("trace: level-clear 1 ")));
}

}  // namespace
