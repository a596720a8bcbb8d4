/*
 * Follows the game from its boot to its first level and checks what the start reads, makes and
 * leaves behind. The boot loads the start-up scene, the main UI and the main scene in turn, while
 * the one-time start waits for both the main UI and the publisher SDK. The tests set stored
 * values, SDK delays or switches at the right moment of that path, then read the order of events
 * from the engine's traces. The last tests check a loader placed in another scene and a build list
 * in the wrong order.
 */
#include "framework/app/LoaderBase.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/PlayBehaviour.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/CanvasBehaviour.h"
#include "platform/loop/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TempContent.h"
#include "platform/testing/TestEngine.h"
#include "studio/services/DeviceManager.h"
#include "studio/ui/CommonUI.h"
#include "studio/ui/LogoScreen.h"

#include "tests/framework/GameBoot.h"

#include <functional>
#include <string>
#include <vector>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using testing::Contains;

namespace {

// Boots in SetUp with default settings. Tests that need other settings boot again through
// RestartWith or StartWithSwitches, and the first boot then plays no part in their traces.
class StartupTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        Boot();
    }
    // Starts the game on the current engine; level scenes not in the content yet load empty.
    void Boot() { BootGame(*game); }
    void RestartWith(const std::function<void()>& beforeBoot) {
        game->Restart();
        game->traces.clear();
        // Runs between the restart and the boot: stored values and SDK settings then belong to the
        // new run and are in place before the start reads them.
        beforeBoot();
        Boot();
    }
    bool RunUntilStarted() { return ::RunUntilStarted(*game); }
    // Restarts with an SDK that never becomes ready and, once the main UI is up, runs
    // the one-time start by hand with the switches the test sets, as readiness would.
    void StartWithSwitches(const std::function<void()>& prefs, const std::function<void()>& switches) {
        RestartWith([&] {
            prefs();
            // The start runs once per application object. If the SDK became ready by itself, it
            // would use up that one run before the switches are set, and the call by hand would do
            // nothing.
            PublisherSdk::Settings().readyDelaySeconds = 1.0e9f;
        });
        // The start needs the main UI's canvas, so it is not called before the canvas is there.
        ASSERT_TRUE(game->RunUntil([] { return PlayBehaviourBase::This && PlayBehaviourBase::This->uiCanvas; }, 30));
        switches();
        ApplicationBehaviourBase::This->funcStartup({}, {});
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(game->traces.begin(), game->traces.end(), line));
    }
    // A line that is missing gives the size of the list, which is greater than any real position.
    // A check that one line comes before another therefore passes when the second is missing, so
    // that line's presence has to be shown separately.
    size_t IndexOf(const std::string& line) const {
        return static_cast<size_t>(std::find(game->traces.begin(), game->traces.end(), line) - game->traces.begin());
    }
};

TEST_F(StartupTest, AFreshStoreStartsAtTheFirstStageAndWritesTheEnds) {
    ASSERT_TRUE(RunUntilStarted());
    // The start holds the loading cover up until the first level takes it away.
    ASSERT_TRUE(LogoScreen::Instance);
    EXPECT_FLOAT_EQ(LogoScreen::Instance->showTime, 9999.0f);
    game->RunFrames(3);
    EXPECT_FALSE(LogoScreen::Instance) << "the first level has begun";
    EXPECT_EQ(GameBehaviour::stageIndex, 0);
    EXPECT_EQ(GameBehaviour::challengeIndex, 0);
    // -1 stands for no pending level, while 0 would be the first one.
    EXPECT_EQ(GameBehaviour::tournamentIndex, -1);
    EXPECT_EQ(GameBehaviour::hardLevelIndex, -1);
    EXPECT_TRUE(PlayerPrefs::HasKey("EndStage"));
    // The same twelve levels by which a challenge counts its rounds.
    EXPECT_EQ(PlayerPrefs::GetInt("EndChallenge"), 12);
    // The three scenes load in order; without a publisher-SDK listener the start runs
    // right after the main UI has loaded, while the main scene is still loading.
    ASSERT_LT(IndexOf("trace: scene-loaded 0 Startup"), IndexOf("trace: scene-loaded 1 MainUI"));
    EXPECT_LT(IndexOf("trace: scene-loaded 1 MainUI"), IndexOf("trace: startup"));
    EXPECT_THAT(game->traces, Contains("trace: scene-loaded 2 Main"));
    // Also proves that the line is there at all, which the comparison above cannot.
    EXPECT_EQ(Count("trace: startup"), 1);
    // What the start leaves behind.
    EXPECT_EQ(GameObject::FindObjectsOfType<LoaderBase>(true).size(), 0u);
    ASSERT_TRUE(PlayBehaviourBase::This);
    EXPECT_TRUE(PlayBehaviourBase::This->uiCanvas);
    ASSERT_TRUE(PlayBehaviourBase::This->layerScene);
    EXPECT_EQ(PlayBehaviourBase::This->layerScene->parent(), &ApplicationBehaviourBase::This->transform());
    EXPECT_TRUE(ApplicationBehaviourBase::This->Game);
    EXPECT_TRUE(ApplicationBehaviourBase::This->MessageQueue);
    EXPECT_TRUE(ApplicationBehaviourBase::This->Assets);
    EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::NeverSleep);
    // The start makes the cross-promotion; the first level's HUD hides it again.
    EXPECT_TRUE(GameObject::FindObjectOfType<CrossPromotion>(true));
}

TEST_F(StartupTest, APendingTournamentStartsOnlyWithItsSwitchOn) {
    struct Row {
        const char* name;
        bool tournament;
        bool wantTournamentScene;
    };
    for (const Row row : {Row{"switch on", true, true}, Row{"switch off", false, false}}) {
        SCOPED_TRACE(row.name);
        // The tournament is stored before the boot, which reads it, and the switch is set only
        // just before the start, which asks it.
        StartWithSwitches([] { PlayerPrefs::SetInt("Tournament.Save", 3); },
                          [&] { ABTest::Tournament = row.tournament; });
        game->RunFrames(3);
        // The stored index is read whether or not the switch is on; the switch decides only
        // whether its scene is loaded.
        EXPECT_EQ(GameBehaviour::tournamentIndex, 3);
        // Tournament scenes begin at build number 16, so index 3 is scene 19.
        EXPECT_EQ(SceneManager::GetSceneByBuildIndex(19).IsValid(), row.wantTournamentScene);
        if (row.wantTournamentScene) {
            EXPECT_EQ(GameBehaviour::currentStage.buildIndex(), 19);
            EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 19);
        }
    }
}

TEST_F(StartupTest, APendingHardLevelWaitsWhileCombatIsOn) {
    const auto pending = [] { PlayerPrefs::SetInt("HardLevel.Save", 12); };
    StartWithSwitches(pending, [] { ABTest::HardLevel = true; });
    game->RunFrames(3);
    // Hard level scenes begin at build number 26 and repeat after ten, so index 12 is scene 26 + 2
    // = 28.
    EXPECT_TRUE(SceneManager::GetSceneByBuildIndex(28).IsValid());

    // The same pending level is stored again for a second run, so the combat switch is the only
    // difference between the two cases.
    StartWithSwitches(pending, [] {
        ABTest::HardLevel = true;
        ABTest::Combat = true;
    });
    game->RunFrames(3);
    EXPECT_FALSE(SceneManager::GetSceneByBuildIndex(28).IsValid());
}

TEST_F(StartupTest, TheStartRunsOncePerApplicationObject) {
    ASSERT_TRUE(RunUntilStarted());
    game->RunFrames(2);
    // Taken once the first level has loaded; a second start would load a level again and change
    // the count or add a trace.
    const int scenes = SceneManager::sceneCount();
    ApplicationBehaviourBase::This->funcStartup({}, {});
    game->RunFrames(3);
    EXPECT_EQ(Count("trace: startup"), 1);
    EXPECT_EQ(SceneManager::sceneCount(), scenes);
}

TEST_F(StartupTest, ALoaderMadeWhileTheApplicationExistsOnlyRereadsThePendingLevels) {
    ASSERT_TRUE(RunUntilStarted());
    game->RunFrames(2);
    PlayerPrefs::SetInt("Tournament.Save", 5);
    PlayerPrefs::SetInt("HardLevel.Save", 2);
    // Makes the hard level count as being played, so its index must not be replaced by the stored
    // 2. The tournament index has no such hold and takes the stored 5.
    GameBehaviour::nMode = MODE::HARD_LEVEL;
    // Counted before the late loader is made, so an equal count afterwards also means that the
    // loader's own object is gone.
    const size_t objects = game->engine().ObjectCount();
    Ref<Loader> late = &GameObject::Create("Late").AddComponent<Loader>();
    game->RunFrames(2);
    // The reference turns false once the loader is destroyed.
    EXPECT_FALSE(late);
    EXPECT_EQ(GameBehaviour::tournamentIndex, 5);
    EXPECT_EQ(GameBehaviour::hardLevelIndex, -1) << "kept while that mode runs";
    EXPECT_EQ(game->engine().ObjectCount(), objects) << "no second application object";
}

TEST_F(StartupTest, ANegativeStoredIndexStartsFromZero) {
    RestartWith([] { PlayerPrefs::SetInt("StageIndex", -7); });
    game->RunFrames(1);
    EXPECT_EQ(GameBehaviour::stageIndex, 0);
    // The bad value is replaced with a log line, not silently.
    EXPECT_EQ(game->log.Count("stored [StageIndex] is -7"), 1);
}

// A stored index of another type, or beyond what the level flow can count (its
// arithmetic would overflow), plays from 0 with a line, and the stored row survives
// the session's progress; the largest index the flow counts is taken as it is.
TEST_F(StartupTest, AStoredIndexTheFlowCannotTakeStartsFromZeroAndStaysStored) {
    struct Row {
        const char* name;
        std::function<void()> store;
        int wantIndex;
        // A part of the line is enough, as the count looks for lines containing it.
        const char* wantLine;   // "" for none
        std::function<bool()> stillStored;
    };
    const Row rows[] = {
        {"Largest", [] { PlayerPrefs::SetInt("StageIndex", 1073741823); }, 1073741823, "", [] { return true; }},
        {"OneMore", [] { PlayerPrefs::SetInt("StageIndex", 1073741824); }, 0,
         "stored [StageIndex] is 1073741824, more than the 1073741823 the level flow can count",
         [] { return PlayerPrefs::GetInt("StageIndex") == 1073741824; }},
        {"Huge", [] { PlayerPrefs::SetInt("StageIndex", 2147483647); }, 0, "stored [StageIndex] is 2147483647",
         [] { return PlayerPrefs::GetInt("StageIndex") == 2147483647; }},
        {"Text", [] { PlayerPrefs::SetString("StageIndex", "12"); }, 0,
         "stored [StageIndex] is the text \"12\", not a whole number",
         [] { return PlayerPrefs::GetString("StageIndex") == "12"; }},
        {"Float", [] { PlayerPrefs::SetFloat("StageIndex", 12.5f); }, 0,
         "stored [StageIndex] is the number 12.5, not a whole number",
         [] { return PlayerPrefs::GetFloat("StageIndex") == 12.5f; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->Restart();
        row.store();
        // Writes the value out, so the boot after the next restart reads it from the store as a
        // later session would.
        PlayerPrefs::Save();
        RestartWith([] {});
        game->RunFrames(1);
        EXPECT_EQ(GameBehaviour::stageIndex, row.wantIndex);
        // The number is one above the index, which for the largest index still stays within int.
        EXPECT_EQ(GameBehaviour::GetStageNumber(false), row.wantIndex + 1);
        // An empty text starts with its zero end mark and counts as false, so no line is expected
        // then. The else belongs to this if, because the gtest macros are written to keep a
        // following else out.
        if (*row.wantLine) EXPECT_EQ(game->log.Count(row.wantLine), 1);
        else EXPECT_FALSE(game->log.Contains("stored [StageIndex]"));
        // The session's progress is stored as the game goes; a kept row is not.
        PlayerPrefs::SetInt("StageIndex", row.wantIndex + 1);
        game->RunFrames(1);
        game->Restart();
        if (*row.wantLine) EXPECT_TRUE(row.stillStored());
        else EXPECT_EQ(PlayerPrefs::GetInt("StageIndex"), row.wantIndex + 1);
        // The log outlives the restarts, so lines of this row would otherwise be counted in the
        // next.
        game->log.Clear();
    }
}

TEST_F(StartupTest, WithAnSdkThatNeverReportsTheGameWaits) {
    RestartWith([] { PublisherSdk::Settings().readyDelaySeconds = 1.0e9f; });
    // Long enough for the three scenes to load, which does not depend on the SDK; only the start
    // does, so the loading cover stays up.
    game->RunSeconds(2.0f);
    EXPECT_THAT(game->traces, Contains("trace: scene-loaded 2 Main"));
    EXPECT_EQ(Count("trace: startup"), 0);
    EXPECT_FLOAT_EQ(LogoScreen::Instance->showTime, 9999.0f);
}

TEST_F(StartupTest, AFreshBootReportsTheSdkBeforeTheStart) {
    // Makes sure the start has happened; without its trace the comparisons below would hold for
    // nothing.
    ASSERT_TRUE(RunUntilStarted());
    EXPECT_LT(IndexOf("trace: sdk-ready variant=-1"), IndexOf("trace: startup"));
    EXPECT_LT(IndexOf("trace: scene-loaded 1 MainUI"), IndexOf("trace: startup"));
}

TEST_F(StartupTest, AnSdkReadyBeforeTheMainUiStartsTheGameOnceTheMainUiIsUp) {
    // Reverses the usual order: the SDK reports before there is a main UI to start with. The start
    // must be kept until the UI is up, and the count of one shows that it was neither lost nor run
    // twice.
    RestartWith([] { PublisherSdk::Settings().readyDelayFrames = 0; });
    ASSERT_TRUE(RunUntilStarted());
    game->RunFrames(3);
    EXPECT_LT(IndexOf("trace: sdk-ready variant=-1"), IndexOf("trace: scene-loaded 1 MainUI"));
    EXPECT_EQ(Count("trace: startup"), 1);
    EXPECT_TRUE(PlayBehaviourBase::This->uiCanvas);
}

TEST_F(StartupTest, TheLogoCoverStaysUpUntilTheFirstStageAndTheDeviceServiceHasMeasuredTheScreen) {
    ASSERT_TRUE(RunUntilStarted());
    // The start has run but the first level has not begun yet, so the cover must still be showing.
    EXPECT_TRUE(LogoScreen::Active()) << "held up past its own show time";
    game->RunSeconds(5.0f);
    // Only the beginning of the line is compared, so the values after the stage number do not
    // matter.
    EXPECT_THAT(game->traces, Contains(testing::StartsWith("trace: stage-begin 1 ")));
    EXPECT_FALSE(LogoScreen::Instance) << "the first stage removes it";
    EXPECT_TRUE(DeviceManager::StandardScreen()) << "1080 x 1920 is a standard phone screen";
    EXPECT_TRUE(CommonUI::Instance);
    // The common UI object stays, but its blind must not be left over the level.
    EXPECT_FALSE(CommonUI::Instance->blind->activeSelf());
}

// Uses a small test content with a scene other than the start-up scene, and does not boot, so that
// scene's loader is the first to run.
class LoaderElsewhereTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("startup"); }
};

TEST_F(LoaderElsewhereTest, ALoaderInAnotherSceneLoadsTheStartUpSceneInstead) {
    SceneManager::LoadScene("Elsewhere");
    game->RunFrames(3);
    // One scene means that the start-up scene replaced the other and was not added beside it.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Startup");
    // No application may come from the loader in the wrong scene.
    EXPECT_FALSE(ApplicationBehaviourBase::IsStartup());
}

}  // namespace

namespace {

// The game finds its scenes by build number from "Startup" at 0: a build list that does
// not start with it, or names it twice, says so when the run starts; one that does not
// name it at all (small test contents) says nothing.
TEST(LoaderBase, ABuildListThatDoesNotStartWithStartupOrRepeatsItSaysSo) {
    struct Row {
        const char* name;
        const char* build;
        // Parts of the expected log lines; an empty list means that nothing may be logged.
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"First", R"({"scenes": ["Startup", "Camp"]})", {}},
        {"NotNamed", R"({"scenes": ["Camp"]})", {}},
        {"Second", R"({"scenes": ["Camp", "Startup"]})", {"the build list starts with [Camp], not [Startup] (at 1)"}},
        {"Twice", R"({"scenes": ["Startup", "Camp", "Startup"]})", {"the build list names [Startup] again at 2"}},
        {"SecondAndThird", R"({"scenes": ["Camp", "Startup", "Startup"]})",
         {"starts with [Camp], not [Startup] (at 1)", "names [Startup] again at 2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before the engine, so the temporary folder is removed only after the engine
        // that uses it is gone.
        const TempContent content(row.build);
        // Making the engine is enough: the list is checked when the run starts, with no frame
        // stepped and no scene asked for.
        const TestEngine game(content.Folder());
        for (const std::string& line : row.lines) EXPECT_EQ(game.log.Count(line), 1) << line;
        // The total of the loader's lines must match as well, so a complaint that the row does not
        // list fails the test.
        EXPECT_EQ(game.log.Count("Loader: the build list"), static_cast<int>(row.lines.size()));
    }
}

}  // namespace
