// The cinematic shots of a level played one after another: collected at creation, the
// first shown for one frame, each release (or the check after a human's destruction)
// playing the next shot only once the current one's enemies are dead.

#include "stage/level/CinematicController.h"

#include "framework/ui/CanvasBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/messages/MessageQueue.h"
#include "framework/ui/MainUI.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/level/CinematicBehaviour.h"
#include "stage/level/LAYER.h"
#include "stage/level/StageBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "tests/framework/GameBoot.h"
#include "tests/stage/level/CinematicShots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The main UI stands in front of the level; it is put away so that a release at the
// tap point lands on the level, except where a test brings it back.
class CinematicControllerTest : public CinematicShotsTest {
protected:
    // The base set-up has to run first, because it provides the main UI that is hidden here.
    void SetUp() override {
        CinematicShotsTest::SetUp();
        ShowMainUI(false);
    }
    static void ShowMainUI(bool option) {
        // Does nothing when there is no canvas.
        if (CanvasBehaviour* canvas = MainUI::Canvas()) canvas->gameObject().SetActive(option);
    }
    // The point is the same one that the button test finds covered by the main UI, so with the UI
    // hidden nothing there can take the tap.
    void Release() {
        game->input.Tap(Vector2(540.0f, 700.0f));
        game->RunFrames(2);
    }
};

TEST_F(CinematicControllerTest, CreationCollectsEveryShotInOrderAndShowsOnlyTheFirstForOneFrame) {
    CinematicController& controller = Build({1, 2, 1});
    ASSERT_EQ(controller.Cinematics.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(controller.Get(i)->gameObject().name, "Cinematic" + std::to_string(i + 1));
    EXPECT_EQ(CinematicController::Get(), &controller);
    // Index is the position of the shot to play next, while Current is the one last played; before
    // the first call of Next they are 0 and null.
    EXPECT_EQ(controller.Index(), 0);
    EXPECT_EQ(controller.Current(), nullptr);
    EXPECT_TRUE(Shot(0).gameObject().activeSelf()) << "the first shot runs its activation once";
    EXPECT_FALSE(Shot(1).gameObject().activeSelf());
    // The first shot's activation put its scenery on the target layer; the others stay hidden.
    EXPECT_EQ(layers[0]->layer, LAYER::TARGET);
    // The enemies of a later shot are on the hidden layer from the start, so they can be neither
    // seen nor hit before their turn.
    EXPECT_EQ(Enemy(1, 1).gameObject().layer, LAYER::UNRENDER);
    EXPECT_EQ(layers[2]->layer, LAYER::UNRENDER);
    game->RunFrames(2);
    EXPECT_FALSE(Shot(0).gameObject().activeSelf()) << "deactivated again a frame later";
}

TEST_F(CinematicControllerTest, GetAnswersNoneOutsideTheList) {
    CinematicController& controller = Build({1, 1});
    struct Row {
        int index;
        bool found;
    };
    // Covers both edges of a list of two: -1 and 2 lie just outside it, 0 and 1 are its entries.
    for (const Row row : {Row{-1, false}, Row{0, true}, Row{1, true}, Row{2, false}}) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(controller.Get(row.index) != nullptr, row.found);
    }
}

TEST_F(CinematicControllerTest, AReleasePlaysTheNextShotOnlyWhenNoneOrACompleteOneIsCurrent) {
    CinematicController& controller = Build({1, 2});
    game->RunFrames(2);
    Release();
    ASSERT_EQ(controller.Current(), &Shot(0));
    EXPECT_EQ(controller.Index(), 1);
    EXPECT_TRUE(Shot(0).gameObject().activeSelf());
    EXPECT_EQ(layers[0]->layer, LAYER::TARGET);
    // The shot's only enemy is alive, so this release changes neither the current shot nor the
    // index.
    Release();
    EXPECT_EQ(controller.Current(), &Shot(0)) << "its enemy lives";
    KillShot(0);
    Release();
    ASSERT_EQ(controller.Current(), &Shot(1));
    EXPECT_EQ(controller.Index(), 2);
    EXPECT_EQ(Enemy(1, 0).gameObject().layer, LAYER::TARGET);
    Enemy(1, 0).isLife = false;
    Release();
    EXPECT_EQ(controller.Current(), &Shot(1)) << "one enemy of two still lives";
    Enemy(1, 1).isLife = false;
    // Past the last shot a release only counts on.
    Release();
    // The index goes from 2 to 3 although the list ends at entry 1. There is no shot to take over,
    // so the last one stays current.
    EXPECT_EQ(controller.Current(), &Shot(1));
    EXPECT_EQ(controller.Index(), 3);
}

TEST_F(CinematicControllerTest, AReleaseOnAButtonDoesNotPlayTheNextShotWhileOneOnAPlainSurfaceDoes) {
    CinematicController& controller = Build({1});
    ShowMainUI(true);
    game->RunFrames(2);
    const Vector2 point(540.0f, 700.0f);
    const std::vector<UiRaycastHit> hits = EventSystem::RaycastAll(point);
    // Also protects the front() below, which needs at least one hit.
    ASSERT_FALSE(hits.empty()) << "the start-up's UI covers the point";
    GameObject& front = *hits.front().gameObject.Get();
    // The button is added to the frontmost surface at the point, so the two taps differ in nothing
    // but this component.
    auto& button = front.AddComponent<Button>();
    game->input.Tap(point);
    game->RunFrames(2);
    EXPECT_EQ(controller.Current(), nullptr) << "the release was on a button";
    // Removed at once, so the next tap cannot still find it.
    Object::DestroyImmediate(&button);
    game->input.Tap(point);
    game->RunFrames(2);
    EXPECT_EQ(controller.Current(), &Shot(0)) << "the release was on a surface without controls";
}

TEST_F(CinematicControllerTest, TheCheckAfterAHumansDestructionPlaysTheNextShotFiveSecondsLater) {
    CinematicController& controller = Build({1, 1});
    game->RunFrames(2);
    Release();
    ASSERT_EQ(controller.Current(), &Shot(0));
    // Marked dead before it is destroyed, so the shot is complete when the delayed check arrives.
    Enemy(0, 0).isLife = false;
    Object::Destroy(&Enemy(0, 0).gameObject());
    // Together with the 0.4 s below this encloses the delay: nothing at 4.8 s, the next shot by
    // 5.2 s.
    game->RunSeconds(4.8f);
    EXPECT_EQ(controller.Current(), &Shot(0));
    game->RunSeconds(0.4f);
    EXPECT_EQ(controller.Current(), &Shot(1));
}

TEST_F(CinematicControllerTest, TheCheckDoesNothingWhileTheCurrentShotIsIncompleteOrBeforeTheFirst) {
    CinematicController& controller = Build({1, 1});
    // Calling the check directly leaves out the five-second wait, which belongs to the posted
    // message and not to the check itself.
    controller.funcCheck({}, {});
    EXPECT_EQ(controller.Index(), 0) << "no shot is current yet";
    // Next does not ask whether a shot is complete, so it can play the first one by hand.
    controller.Next();
    controller.funcCheck({}, {});
    EXPECT_EQ(controller.Current(), &Shot(0));
    KillShot(0);
    controller.funcCheck({}, {});
    EXPECT_EQ(controller.Current(), &Shot(1));
}

TEST_F(CinematicControllerTest, TheDevelopersF3PlaysTheNextShotEvenWhileEnemiesLive) {
    CinematicController& controller = Build({1, 1});
    game->input.KeyPress(KeyCode::F3);
    game->RunFrames(2);
    EXPECT_EQ(controller.Current(), &Shot(0));
    // The first shot's enemy has not been killed, so unlike a release or the check, the key skips
    // the test for a complete shot.
    game->input.KeyPress(KeyCode::F3);
    game->RunFrames(2);
    EXPECT_EQ(controller.Current(), &Shot(1));
}

TEST_F(CinematicControllerTest, StopDeactivatesTheCurrentShotAndACheckCallbackOutlivesTheController) {
    CinematicController& controller = Build({1});
    controller.Stop();   // none current: nothing
    controller.Next();
    ASSERT_TRUE(Shot(0).gameObject().activeSelf());
    controller.Stop();
    EXPECT_FALSE(Shot(0).gameObject().activeSelf());
    // A check posted by a human's destruction arrives after the level is gone.
    MessageQueue::ON(Callback(&controller, &CinematicController::funcCheck), {}, {}, 1.0f);
    Object::Destroy(&controller.gameObject());
    game->RunFrames(1);
    EXPECT_EQ(CinematicController::Get(), nullptr);
    // Runs past the time the callback is due. There is nothing left to compare; the test passes by
    // getting through this without touching the destroyed controller.
    game->RunSeconds(1.5f);
}

}  // namespace

namespace {

// A generated stage of a theme told in cinematic shots: "Stage86_Train", five targets
// over two shots.
class CinematicLevelTest : public StageLoadedTest {
protected:
    void SetUp() override {
        StageLoadedTest::SetUp();
        // The index starts at zero and the stage names at one, so 85 leads to "Stage86_Train".
        GameBehaviour::stageIndex = 85;
        Game().StageLoad();
        ASSERT_TRUE(RunUntilSettled(*game));
        ASSERT_EQ(GameBehaviour::currentStage.name(), "Stage86_Train");
        // The first shot is shown for a frame at creation; these frames let that pass before a
        // test looks at the shots.
        game->RunFrames(3);
        shots = CinematicController::Get();
        ASSERT_NE(shots, nullptr);
        ASSERT_EQ(shots->Cinematics.size(), 2u);
    }
    static void Kill(const CinematicBehaviour& shot) {
        // Goes through the human's own death handling instead of only clearing isLife, since the
        // level's success is checked afterwards.
        for (const Ref<HumanBehaviour>& enemy : shot.EnemyGroup) enemy->funcDead();
    }
    CinematicController* shots = nullptr;
};

TEST_F(CinematicLevelTest, EveryHumanIsAnEnemyOfOneShotAndOnlyTheFirstShotsAreInSight) {
    std::vector<const HumanBehaviour*> enemies;
    for (int i = 0; i < 2; ++i) {
        const CinematicBehaviour* shot = shots->Get(i);
        ASSERT_NE(shot->gameObject().GetComponent<PlayableDirector>(), nullptr);
        ASSERT_TRUE(shot->layer);
        EXPECT_FALSE(shot->EnemyGroup.empty());
        for (const Ref<HumanBehaviour>& enemy : shot->EnemyGroup) {
            enemies.push_back(enemy.Get());
            // The enemies have to sit below the shot's layer transform, since the shot moves its
            // scenery between the hidden and the target layer.
            EXPECT_TRUE(enemy->transform().IsChildOf(*shot->layer)) << enemy->gameObject().name;
            EXPECT_EQ(enemy->gameObject().layer, i == 0 ? LAYER::TARGET : LAYER::UNRENDER) << enemy->gameObject().name;
        }
    }
    std::vector<const HumanBehaviour*> humans;
    for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans) humans.push_back(human.Get());
    // The order is free but the number of times each human appears is not: one that belongs to two
    // shots, or to none, makes this fail.
    EXPECT_THAT(enemies, testing::UnorderedElementsAreArray(humans));
    EXPECT_EQ(humans.size(), 5u);
    // The stage camera does not draw what is hidden.
    const Camera* eye = Camera::main();
    ASSERT_NE(eye, nullptr);
    // The mask has one bit for each layer: layer 8, for example, is 1 << 8 = 256. A zero result
    // means the camera skips that layer.
    EXPECT_EQ(eye->cullingMask & (1 << LAYER::UNRENDER), 0);
    EXPECT_NE(eye->cullingMask & (1 << LAYER::TARGET), 0);
}

TEST_F(CinematicLevelTest, TheLevelIsWonOnlyOnceTheLastShotsEnemiesAreDown) {
    game->input.Tap(Vector2(540.0f, 700.0f));
    game->RunFrames(3);
    ASSERT_EQ(shots->Current(), shots->Get(0)) << "the first release plays the first shot";
    Kill(*shots->Get(0));
    game->RunFrames(2);
    // Humans of a shot that has not played yet already count as targets, so killing everyone in
    // sight is not enough to win.
    EXPECT_FALSE(StageBehaviour::Get()->IsSuccess()) << "the second shot's enemies still live, out of sight";
    // One second is well short of the five-second check, so it is the tap below that plays the
    // second shot.
    game->RunSeconds(1.0f);
    game->input.Tap(Vector2(540.0f, 700.0f));
    game->RunFrames(3);
    ASSERT_EQ(shots->Current(), shots->Get(1));
    for (const Ref<HumanBehaviour>& enemy : shots->Get(1)->EnemyGroup)
        EXPECT_EQ(enemy->gameObject().layer, LAYER::TARGET) << "in sight and within reach once its shot plays";
    Kill(*shots->Get(1));
    game->RunFrames(2);
    EXPECT_TRUE(StageBehaviour::Get()->IsSuccess());
}

}  // namespace
