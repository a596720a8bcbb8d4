#include "tools/autoplay/ScriptedPlayer.h"

#include "framework/app/GameBehaviour.h"
#include "meta/economy/Gold.h"
#include "platform/testing/TestEngine.h"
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

}  // namespace
