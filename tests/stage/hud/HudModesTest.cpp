#include "stage/hud/InterfaceEventListener.h"

#include "framework/app/GameBehaviour.h"
#include "framework/app/StageBase.h"
#include "framework/services/ABTest.h"
#include "meta/economy/uiGold.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/level/Stage.h"
#include "stage/level/StageBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

using HUD = InterfaceEventListener;

// The HUD of the shipped main UI as each level kind's set-up leaves it, at the sixth
// stage (so every menu button that waits for a later stage may show).
class HudModesTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
};

bool Shown(Ref<GameObject> HUD::*field) {
    const GameObject* widget = (HUD::This.Get()->*field).Get();
    return widget && widget->activeSelf();
}

TEST_F(HudModesTest, TheSetUpShowsThePanelsOfTheLevelsKind) {
    struct Row {
        const char* name;
        const char* scene;   // "" for the fifth stage of the set, a minigame
        bool wild;
        // boss screen, boss-level panel, status, settings, gold, shop and camp,
        // challenge, roulette, return, stage progress, minigame panel
        bool boss, bossLevel, status, config, gold, shopCamp, challenge, roulette, back, progress, minigame;
        bool preview;
    };
    const Row rows[] = {
        {"normal", "Stage06", false, false, false, true, true, true, true, true, true, false, true, false, false},
        // A minigame's own start hides the menu (status and gold), the roulette and the return.
        {"minigame", "", false, false, false, false, true, false, true, true, false, false, true, true, false},
        {"challenge", "Challenge01", false, true, true, false, false, false, false, false, false, true, false, false, true},
        // A tournament's loading hides the menu: only the challenge button and the progress stay.
        {"tournament", "Tournament01", false, false, false, false, false, false, false, true, false, false, true, false, false},
        // The hard level's intro hides the menu: only the challenge button and the progress stay.
        {"hard level", "HardLevel01", false, false, false, false, false, false, false, true, false, false, true, false, false},
        {"wild", "Stage06", true, false, false, true, true, true, true, true, true, false, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->Restart();
        ASSERT_TRUE(BootUntilMainUI(*game));
        ABTest::Wild = row.wild;
        GameBehaviour::stageIndex = 5;
        Stage::Initialize();
        std::string scene = StageBase::StageSet0[4];
        if (std::string(row.scene) == "Stage06") scene = StageBase::StageSet0[5];
        else if (*row.scene) scene = row.scene;
        SceneManager::LoadSceneAsync(scene, LoadSceneMode::Additive);
        game->RunFrames(3);
        ASSERT_TRUE(StageBehaviour::Get());
        ASSERT_TRUE(HUD::This);

        EXPECT_EQ(Shown(&HUD::m_boss_screen), row.boss);
        EXPECT_EQ(Shown(&HUD::m_boss_level), row.bossLevel);
        EXPECT_EQ(Shown(&HUD::m_status), row.status);
        EXPECT_EQ(Shown(&HUD::m_config), row.config);
        EXPECT_EQ(HUD::GetGold() && HUD::GetGold()->gameObject().activeSelf(), row.gold);
        EXPECT_EQ(Shown(&HUD::m_shop), row.shopCamp);
        EXPECT_EQ(Shown(&HUD::m_camp), row.shopCamp);
        EXPECT_EQ(Shown(&HUD::m_challenge), row.challenge);
        EXPECT_EQ(Shown(&HUD::m_roulette), row.roulette);
        EXPECT_EQ(Shown(&HUD::m_return), row.back);
        EXPECT_EQ(Shown(&HUD::m_stage_progress), row.progress);
        EXPECT_EQ(Shown(&HUD::m_minigame), row.minigame);
        EXPECT_EQ(HUD::Preview()->gameObject().activeSelf(), row.preview);
        // The first-tap prompt, which the boss level's poster takes away; the wild
        // variant hides the snipe screen.
        EXPECT_EQ(Shown(&HUD::m_tap_to_play), std::string(row.name) != "challenge");
        EXPECT_EQ(Shown(&HUD::m_snife_screen), !row.wild);
        EXPECT_EQ(GameBehaviour::nMode, std::string(row.name) == "challenge" ? MODE::CHALLENGE : MODE::NOTHING);
    }
}

// The menu buttons that wait for later stages, on both sides of each threshold:
// the shop, the camp, the daily missions and the roulette from the third stage on,
// the challenges from the sixth.
TEST_F(HudModesTest, TheMenuButtonsComeAtTheirStages) {
    struct Row {
        int stage;
        bool fromThird;   // shop, camp, daily mission, roulette
        bool challenge;
        bool minigame = false;  // its start hides the daily missions and the roulette again
        bool missions = true;   // the daily missions' switch: without it their entry never shows
    };
    const Row rows[] = {{2, false, false}, {3, true, false}, {3, true, false, false, false}, {5, true, false, true},
                        {6, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "stage " << row.stage);
        game->Restart();
        ASSERT_TRUE(BootUntilMainUI(*game));
        ABTest::DailyMission = row.missions;
        ABTest::Roulette = true;
        GameBehaviour::stageIndex = row.stage - 1;
        Stage::Initialize();
        SceneManager::LoadSceneAsync(StageBase::StageSet0[static_cast<size_t>(row.stage - 1)], LoadSceneMode::Additive);
        game->RunFrames(3);
        ASSERT_TRUE(StageBehaviour::Get());
        ASSERT_EQ(GameBehaviour::GetCombineLevelNumber(false), row.stage);

        EXPECT_EQ(Shown(&HUD::m_shop), row.fromThird);
        EXPECT_EQ(Shown(&HUD::m_camp), row.fromThird);
        EXPECT_EQ(Shown(&HUD::m_dailyMission), row.fromThird && !row.minigame && row.missions);
        EXPECT_EQ(Shown(&HUD::m_roulette), row.fromThird && !row.minigame);
        EXPECT_EQ(Shown(&HUD::m_challenge), row.challenge);
    }
}

}  // namespace
