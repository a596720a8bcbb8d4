// The boss-finder stage: a level whose stage controller is a FinderBehaviour sets the
// HUD up as a boss level and pays the boss's bonus, where a normal level does neither.
// No level of the catalogue is a boss level, so a small fixture scene holds the kind:
// the boss, the camera rig, the balance objects and the stage controller.

#include "stage/level/FinderBehaviour.h"

#include "meta/economy/uiGold.h"
#include "meta/outcome/FinishRoulette.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/level/LossTimeController.h"
#include "stage/level/StageSceneGenerator.h"
#include "tests/framework/GameBoot.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using HUD = InterfaceEventListener;

constexpr const char* kBossLevel = "BossLevel";

class FinderBehaviourTest : public MainUITest {
protected:
    void SetUp() override {
        MainUITest::SetUp();
        InstallFixture();
    }
    // The fixture scene by its name; every other scene as the game makes it.
    static void InstallFixture() {
        // The lambda serves one name from the test content and passes the others to the generator,
        // so normal levels still load in the same test.
        SceneManager::SetSceneSource([](const std::string& name, nlohmann::json& scene) {
            if (name != kBossLevel) return StageSceneGenerator::Generate(name, scene);
            std::ifstream file(TestContent("bosslevel") + "/Scenes/" + name + ".scene.json");
            // With exceptions off, a missing or malformed file gives a discarded value, which the
            // next line reports as a failed load.
            scene = nlohmann::json::parse(file, nullptr, false);
            return !scene.is_discarded();
        });
    }
    void TearDown() override {
        // The scene source is set through a static call, so the fixture's lambda is replaced here
        // and not left to the test that runs next.
        StageSceneGenerator::Install();
        MainUITest::TearDown();
    }
    // An empty reference counts as not shown, and so does a widget that is active itself but sits
    // below an inactive parent.
    static bool Shown(const Ref<GameObject>& widget) { return widget && widget->activeInHierarchy(); }
};

TEST_F(FinderBehaviourTest, ABossLevelShowsTheBossPanelsAndThePreviewAndStopsTheLossTime) {
    SceneManager::LoadSceneAsync(kBossLevel, LoadSceneMode::Additive);
    // One frame lets the additive load complete and the next runs the set-up of the loaded
    // objects.
    game->RunFrames(2);
    StageBehaviour* stage = StageBehaviour::Get();
    // The cast gives null for a missing stage as well as for one of another type, so this check
    // also guards the calls on `stage` below.
    ASSERT_NE(dynamic_cast<FinderBehaviour*>(stage), nullptr) << "the scene's controller comes from content";
    EXPECT_TRUE(stage->IsBossLevel());
    EXPECT_FALSE(stage->IsChallenge());
    EXPECT_TRUE(stage->IsBoss()) << "the boss template marks the stage";

    HUD& hud = *HUD::This;
    EXPECT_FALSE(Shown(hud.m_stage_progress));
    EXPECT_TRUE(Shown(hud.m_boss_screen));
    EXPECT_TRUE(Shown(hud.m_boss_level));
    ASSERT_NE(HUD::Preview(), nullptr);
    // Reads the preview's own switch, which is what the stage sets, whatever the state of its
    // parents.
    EXPECT_TRUE(HUD::Preview()->gameObject().activeSelf());
    ASSERT_NE(LossTimeController::Get(), nullptr);
    EXPECT_FALSE(LossTimeController::Get()->enabled());
    EXPECT_TRUE(hud.m_gold && hud.m_gold->gameObject().activeInHierarchy()) << "unlike a challenge, the gold counter stays";
}

TEST_F(FinderBehaviourTest, ANormalLevelKeepsThePanelsOfPlayAndTheLossTimeRunning) {
    ASSERT_TRUE(LoadStageWithTargets(*game, 1));
    StageBehaviour* stage = StageBehaviour::Get();
    // Makes sure the level loaded is of the normal kind before its panels are judged.
    ASSERT_FALSE(stage->IsBossLevel());

    HUD& hud = *HUD::This;
    EXPECT_TRUE(Shown(hud.m_stage_progress));
    EXPECT_FALSE(Shown(hud.m_boss_level));
    ASSERT_NE(HUD::Preview(), nullptr);
    EXPECT_FALSE(HUD::Preview()->gameObject().activeSelf());
    ASSERT_NE(LossTimeController::Get(), nullptr);
    EXPECT_TRUE(LossTimeController::Get()->enabled());
}

TEST_F(FinderBehaviourTest, TheRewardOfABossLevelPaysTheBossBonus) {
    // One kind of level and the score its roulette must offer: 50 for a normal level and 150 for a
    // boss level, so the bonus is 100.
    struct Row {
        bool bossLevel;
        int score;
    };
    for (const Row row : {Row{true, 150}, Row{false, 50}}) {
        SCOPED_TRACE(row.bossLevel ? "boss level" : "normal level");
        if (row.bossLevel) {
            SceneManager::LoadSceneAsync(kBossLevel, LoadSceneMode::Additive);
            game->RunFrames(2);
        } else {
            ASSERT_TRUE(LoadStageWithTargets(*game, 1));
        }
        ASSERT_NE(StageBehaviour::Get(), nullptr);
        ASSERT_EQ(StageBehaviour::Get()->IsBossLevel(), row.bossLevel);
        // The roulette is made only after the stage is in place, and its score is read without a
        // frame in between, so it must already know the kind of level when the component has been
        // added.
        FinishRoulette& roulette = GameObject::Create("Roulette").AddComponent<FinishRoulette>();
        EXPECT_EQ(roulette.nScore, row.score);
        // Each row gets a fresh game, so the stage and the roulette of the last row cannot affect
        // the next. The fixture source goes back in after the boot, as in SetUp.
        game->Restart();
        ASSERT_TRUE(BootUntilMainUI(*game));
        InstallFixture();
    }
}

}  // namespace
