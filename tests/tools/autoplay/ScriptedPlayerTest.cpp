#include "tools/autoplay/ScriptedPlayer.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/tagAsset.h"
#include "meta/economy/Gold.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "platform/content/Resources.h"
#include "platform/content/TextFiles.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TempContent.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Canvas.h"
#include "tests/framework/GameBoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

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

// A stored run at a stage told in cinematic shots: the player shoots the first shot's
// enemies, taps on to the next shot once they are down, and clears the level.
TEST_F(ScriptedPlayerTest, ACinematicLevelIsClearedShotByShot) {
    PlayerPrefs::SetInt("StageIndex", 85);
    BootGame(*game);
    ASSERT_TRUE(Play(1));
    EXPECT_THAT(game->traces, testing::Contains(testing::StartsWith("trace: level-clear 86 gold=")));
}

// In a tournament the player shoots beside the computer contestants until the match
// ends; the run then goes on with the stage the tournament came before.
TEST_F(ScriptedPlayerTest, PlaysATournamentToItsEndAndGoesOnWithTheInterruptedStage) {
    PlayerPrefs::SetInt("StageIndex", 20);
    PlayerPrefs::SetInt("Tournament.Save", 0);
    BootGame(*game);
    ScriptedPlayer player(game->input);
    const auto traced = [&](const std::string& start) {
        return std::any_of(game->traces.begin(), game->traces.end(), [&](const std::string& line) { return line.starts_with(start); });
    };
    ASSERT_TRUE(game->RunUntil(
        [&] {
            player.Think();
            return traced("trace: stage-begin 21 Stage21");
        },
        60 * 120));
    EXPECT_TRUE(traced("trace: stage-begin 21 Tournament01"));
    EXPECT_TRUE(traced("trace: tournament-start entryers=5"));
    EXPECT_TRUE(traced("trace: tournament-clear") || traced("trace: tournament-timeout"));
    const TournamentPlayRankItem* row = TournamentPlayRankController::FindRank(TournamentPlayRankController::GetPlayerRank());
    ASSERT_NE(row, nullptr) << "the ranking keeps the match's rows";
    EXPECT_GT(row->Score(), 0) << "the player's shots counted";
    EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Index", 0), 1);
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

// A full bar offers the rifle: the player claims it through the video when it watches
// videos, else leaves it, and in both cases goes on to the next level.
TEST_F(ScriptedPlayerTest, ClaimsARifleThePickupOffersOnlyWhenItWatchesVideos) {
    for (const bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watching videos" : "declining videos");
        game->Restart();
        game->traces.clear();
        BootGame(*game);
        ASSERT_TRUE(RunUntilInLevel(*game));
        const std::shared_ptr<tagAsset> asset = ViewRewardLegacy::FindNextAsset();
        ASSERT_NE(asset, nullptr);
        asset->yield = 0.8f;   // this level's 0.2 fills the bar
        const int index = GameBehaviour::stageIndex;
        ScriptedPlayer player(game->input);
        player.WatchAds(watch);
        ASSERT_TRUE(game->RunUntil(
            [&] {
                player.Think();
                return player.Played() >= 1 && player.Settled();
            },
            60 * 90));
        EXPECT_THAT(game->traces, testing::Contains("trace: rifle-offered " + asset->id));
        EXPECT_EQ(PlayerPrefs::GetInt("Assets.Purchase." + asset->id), watch ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetString("rifle") == asset->id, watch);
        EXPECT_THAT(game->traces, testing::Contains("trace: " + std::string(watch ? "rifle-claimed " : "rifle-declined ") +
                                                    asset->id));
        EXPECT_EQ(GameBehaviour::stageIndex, index + 1) << "on to the next level";
    }
}

// Aiming and shooting are not progress: on content where no shot can hit (a build
// list without the shot layers) the player's idle time grows while it shoots, so the
// scripted run's limit ends it.
TEST(ScriptedPlayer, ShotsThatHitNothingAreNoProgress) {
    // The game's content under a build list without "Target" and "Field".
    std::string text;
    ASSERT_TRUE(TextFiles::Read(GameContent() + "/build.json", text));
    nlohmann::json build = nlohmann::json::parse(text);
    build["layers"] = {{"10", "Preview"}, {"11", "Unrender"}};
    TempContent content(build.dump());
    for (const char* part : {"Resources", "Scenes", "StreamingAssets", "Fonts"}) {
        std::filesystem::remove_all(content.Folder() + "/" + part);
        std::filesystem::create_directory_symlink(GameContent() + "/" + part, content.Folder() + "/" + part);
    }
    TestEngine game(content.Folder());
    // A plain stage (the tutorial's first level clears by its own rules).
    PlayerPrefs::SetInt("StageIndex", 5);
    BootGame(game);
    ScriptedPlayer player(game.input);
    const auto shots = [&] {
        return std::count_if(game.traces.begin(), game.traces.end(),
                             [](const std::string& line) { return line.starts_with("trace: shot hit=none"); });
    };
    ASSERT_TRUE(game.RunUntil(
        [&] {
            player.Think();
            return shots() >= 3;
        },
        60 * 60));
    game.RunUntil(
        [&] {
            player.Think();
            return false;
        },
        60 * 20);
    EXPECT_GE(shots(), 4);
    EXPECT_EQ(player.Played(), 0);
    EXPECT_GT(player.IdleSeconds(), 20.0) << "every shot missed, and none of them counted";
}

// A tournament is played to its result view, whose continue leads through the
// leaderboard back to the normal run, the tournament counted as played.
TEST_F(ScriptedPlayerTest, PlaysATournamentThroughItsResultViewAndLeaderboardBackToTheStages) {
    PlayerPrefs::SetInt("StageIndex", 20);
    PlayerPrefs::SetInt("Tournament.Save", 0);
    PlayerPrefs::SetInt("Tournament.Index", 0);
    BootGame(*game);
    ASSERT_TRUE(Play(1));
    EXPECT_THAT(game->traces, testing::Contains(testing::StartsWith("trace: tournament-finish rank=")));
    EXPECT_THAT(game->traces, testing::Contains(testing::StartsWith("trace: level-clear 21 gold=")));
    EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Index", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Save", 0), -1);
    EXPECT_EQ(GameBehaviour::tournamentIndex, -1);
    ASSERT_TRUE(RunUntilInLevel(*game));
    EXPECT_FALSE(CGame::IsTournament()) << "the normal run goes on";
}

}  // namespace
