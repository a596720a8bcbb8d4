/*
 * Brings the game to a known point for tests: booted, started, settled, in a level, or held at its
 * main UI. The RunUntil functions step frames until a condition on the game's static state holds
 * or the frame limit runs out, and the fixtures chain them in their SetUp, asserting each wait. A
 * boot only requests the first scene, so a wait has to follow it before the game's objects are
 * used.
 */
#include "tests/framework/GameBoot.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/app/StageBase.h"
#include "framework/components/UserInterface.h"
#include "framework/services/TessellonEventListener.h"
#include "stage/level/Stage.h"
#include "stage/level/StageBehaviour.h"
#include "stage/targets/TargetBehaviour.h"
#include "framework/ui/MainUI.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "tools/autoplay/ScriptedPlayer.h"

#include <gtest/gtest.h>
#include <optional>

void BootGame(TestEngine& game) {
    game.engine().LoadFirstScene();
}

bool RunUntilStarted(TestEngine& game, int maxFrames) {
    // IsStartup() is asked first, so This is dereferenced only once it holds.
    return game.RunUntil([] { return ApplicationBehaviourBase::IsStartup() && ApplicationBehaviourBase::This->isStartup; },
                         maxFrames);
}

bool RunUntilSettled(TestEngine& game, int maxFrames) {
    return game.RunUntil([] { return !SceneChanger::Current() && GameBehaviour::currentStage.isLoaded(); }, maxFrames);
}

bool RunUntilInLevel(TestEngine& game, int maxFrames) {
    return game.RunUntil(
        [] {
            return !SceneChanger::Current() && StageBehaviour::This && !TargetBehaviour::Targets.empty() &&
                   TessellonEventListener::IsConnect() && UserInterface::Is();
        },
        maxFrames);
}

bool BootUntilMainUI(TestEngine& game, int maxFrames) {
    // Set before the boot, so the delay is in place when the SDK starts up; a billion seconds is
    // far beyond what a test steps through.
    PublisherSdk::Settings().readyDelaySeconds = 1.0e9f;
    BootGame(game);
    return game.RunUntil([] { return MainUI::Canvas() != nullptr; }, maxFrames);
}

bool LoadStageWithTargets(TestEngine& game, int targets) {
    Stage::Initialize();
    // The fewest targets that are enough, so that a small count gets a level played from
    // one position (the rows with more targets than one position takes have several).
    std::string scene;
    // Counts of 2, 5, 3 and 3 with 3 wanted: 2 is too few, 5 is taken because nothing is chosen
    // yet, the first 3 replaces it, and the second is not smaller, so the earlier stage stays.
    int fewest = 0;
    for (const auto& [number, count] : StageBase::StageTargets0)
        if (count >= targets && (scene.empty() || count < fewest)) {
            // Stage numbers count from 1 and the scene list from 0.
            scene = StageBase::StageSet0[static_cast<size_t>(number - 1)];
            fewest = count;
        }
    if (scene.empty()) return false;
    SceneManager::LoadSceneAsync(scene, LoadSceneMode::Additive);
    // The load is asynchronous, so the controller is looked up only after these frames.
    game.RunFrames(2);
    return StageBehaviour::Get() != nullptr;
}

void MainUITest::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(BootUntilMainUI(*game));
    game->RunFrames(2);
}

void InLevelTest::SetUp() {
    EngineTest::SetUp();
    BootGame(*game);
    ASSERT_TRUE(RunUntilInLevel(*game));
    PublisherSdk::Settings().rewardedSeconds = 0.1f;
}

void StageLoadedTest::SetUp() {
    EngineTest::SetUp();
    BootGame(*game);
    ASSERT_TRUE(RunUntilStarted(*game));
    ASSERT_TRUE(RunUntilSettled(*game));
}

CGame& StageLoadedTest::Game() { return *ApplicationBehaviourBase::This->Game; }

void TapWhereShown(TestEngine& game, GameObject* element) {
    // A failed ASSERT leaves this function only; the calling test goes on.
    ASSERT_NE(element, nullptr);
    const std::optional<Vector2> point = ScriptedPlayer::ScreenPointOf(*element);
    ASSERT_TRUE(point.has_value()) << element->name;
    ASSERT_TRUE(ScriptedPlayer::InFront(*element, *point)) << element->name << " is covered";
    game.input.Tap(*point);
    game.RunFrames(4);
}
