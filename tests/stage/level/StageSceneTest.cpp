// The level's intro and outro, from the game's stage-scene template: the intro's parts
// shown in turn with its callbacks in order, the part that removes itself after a
// second, and the outro on the fourth level of every five against the others.

#include "stage/level/StageScene.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/WeaponHelper.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "platform/animation/Marker.h"
#include "platform/animation/NotificationReceiver.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TimelineAsset.h"
#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hears the same markers as the stage scene, with the time each arrived.
class IntroSpy : public Behaviour, public NotificationReceiver {
public:
    // Adds to both lists at once, so the same index in heard and times belongs to the same marker.
    void OnNotify(PlayableDirector&, const Marker& notification, Var) override {
        heard.push_back(notification.command);
        times.push_back(Time::time);
    }
    std::vector<std::string> heard;
    std::vector<float> times;
};

// Boots the game with its real content up to the main UI before each test. A failed boot is a
// fatal failure in SetUp, so the test body does not run.
class StageSceneTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(BootUntilMainUI(*game));
    }
    StageScene& Create() {
        ::Transform* made = LibraryBase::Create("Prefabs/Stage/StageScene");
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return a reference.
        EXPECT_NE(made, nullptr);
        return *made->gameObject().GetComponent<StageScene>();
    }
};

// The checks follow the intro's clock from creation: at 1 s the first part still plays, the first
// marker comes at about 1.5 s, at 2 s the second part has replaced the first, and by 3.5 s all
// four markers have been heard.
TEST_F(StageSceneTest, TheIntroShowsItsPartsInTurnAndCallsItsCallbacksInOrder) {
    StageScene& scene = Create();
    EXPECT_EQ(StageScene::Get(), &scene);
    ASSERT_TRUE(scene.in_take1 && scene.in_take2 && scene.in_take3 && scene.out_take);
    EXPECT_FALSE(scene.in_take2->activeSelf()) << "hidden at creation";
    EXPECT_FALSE(scene.out_take->activeSelf());
    // Added before any frame runs, so that it misses no marker, and to the scene's own object,
    // which also carries the scene's director.
    auto& spy = scene.gameObject().AddComponent<IntroSpy>();
    const float start = Time::time;
    game->RunSeconds(1.0f);
    EXPECT_TRUE(StageScene::IsPlay()) << "the first part plays";
    EXPECT_FALSE(scene.in_take2->activeSelf());
    game->RunSeconds(1.0f);
    EXPECT_FALSE(StageScene::IsPlay()) << "the second callback took the first part away";
    EXPECT_TRUE(scene.in_take2->activeSelf());
    game->RunSeconds(1.5f);
    EXPECT_THAT(spy.heard, testing::ElementsAre("funcTake2", "funcWeaponHandEquip", "funcCoverActionStart", "funcTake3"));
    // Strictly later, so two callbacks that arrive in the same frame fail here even if their order
    // is right.
    for (size_t i = 1; i < spy.times.size(); ++i) EXPECT_GT(spy.times[i], spy.times[i - 1]) << i;
    ASSERT_FALSE(spy.times.empty());
    // Markers are heard on a frame, not at an exact time, hence the tolerance.
    EXPECT_NEAR(spy.times.front() - start, 1.5f, 0.05f);
    EXPECT_TRUE(scene.in_take2->activeSelf()) << "the second part stays until the outro takes it away";
    EXPECT_FALSE(game->log.Contains("is not a stage-scene callback"));
}

TEST_F(StageSceneTest, TheThirdPartRemovesItselfOneSecondAfterItFirstRuns) {
    StageScene& scene = Create();
    GameObject& third = scene.in_take3->gameObject();
    // The two runs stop on either side of one second, at 0.9 s and 1.15 s, so removal both too
    // early and too late is caught.
    game->RunSeconds(0.9f);
    EXPECT_TRUE(third.activeSelf());
    game->RunSeconds(0.25f);
    EXPECT_FALSE(third.activeSelf());
}

TEST_F(StageSceneTest, TheOutroPlaysOnTheFirstPartOnTheFourthLevelOfEveryFiveAndIsItsOwnObjectOtherwise) {
    StageScene& scene = Create();
    // Lets the intro get past its last marker first, so that none of its callbacks shows or hides
    // a part during the loop below.
    game->RunSeconds(3.5f);
    GameObject& first = *scene.in_take1.Get();
    PlayableDirector* player = first.GetComponentInChildren<PlayableDirector>(true);
    ASSERT_NE(player, nullptr);
    // The outro replaces the timeline on the first part's player, so the original is kept here to
    // be put back after each level.
    const TimelineAsset* arrival = player->playableAsset.Get();
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        // Indexes count from zero, so the fourth level of each five leaves remainder 3: in this
        // loop, indexes 3 and 8.
        const bool onFirstPart = index % 5 == 3;
        GameBehaviour::stageIndex = index;
        ASSERT_EQ(GameBehaviour::GetCombineLevelIndex(true), index);
        // Shown again on each pass, so that finding it hidden afterwards proves this OutTake call
        // hid it.
        scene.in_take2->SetActive(true);
        StageScene::OutTake();
        EXPECT_FALSE(scene.in_take2->activeSelf());
        EXPECT_EQ(scene.out_take->activeSelf(), !onFirstPart);
        EXPECT_EQ(first.activeSelf(), onFirstPart);
        if (onFirstPart) {
            EXPECT_EQ(player->playableAsset.Get(), scene.outro_playable_asset.Get());
            EXPECT_TRUE(player->isPlaying());
        }
        StageScene::OutTakeEnd();
        EXPECT_FALSE(scene.out_take->activeSelf());
        // Undoes what the outro did to the first part. Without it, index 4 would find the part
        // still active after index 3, and index 8 would start with the outro timeline already in
        // place.
        first.SetActive(false);
        player->playableAsset = const_cast<TimelineAsset*>(arrival);
    }
}

// A second scene neither takes over the published pointer nor clears it when destroyed. Only the
// end of the first one empties it, and the static calls must then cope with having no scene. A
// frame runs after each Destroy before the result is checked.
TEST_F(StageSceneTest, TheFirstStageSceneStaysPublishedUntilItGoes) {
    StageScene& first = Create();
    StageScene& second = Create();
    EXPECT_EQ(StageScene::Get(), &first);
    Object::Destroy(&second.gameObject());
    game->RunFrames(1);
    EXPECT_EQ(StageScene::Get(), &first);
    Object::Destroy(&first.gameObject());
    game->RunFrames(1);
    EXPECT_EQ(StageScene::Get(), nullptr);
    StageScene::OutTake();   // none: nothing
    EXPECT_FALSE(StageScene::IsPlay());
}

TEST_F(StageSceneTest, AnIntroMarkerThatNamesNoCallbackIsLogged) {
    StageScene& scene = Create();
    // The marker goes straight to OnNotify, so no timeline has to contain a wrong name. The
    // director is found only because the call needs one as an argument.
    Marker stray;
    stray.command = "funcTake9";
    PlayableDirector* director = scene.gameObject().GetComponent<PlayableDirector>();
    ASSERT_NE(director, nullptr);
    scene.OnNotify(*director, stray, {});
    EXPECT_TRUE(game->log.Contains("funcTake9"));
}

}  // namespace

namespace {

// A desert level with shooting positions: its stage scene's intro plays over the avatar
// standing at the first position.
class StageSceneLevelTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(BootUntilMainUI(*game));
        // Set before the level is loaded, so the load already runs with the switch on.
        ABTest::KvSnife = true;
        ASSERT_TRUE(LoadStageWithTargets(*game, 5));
        // Zero for RunTo, placed two sixtieths of a second before the moment the load returned.
        start = Time::time - 2.0f / 60.0f;
        ASSERT_NE(StageScene::Get(), nullptr);
        avatar = PlayerCharacterBehaviour::Get();
        ASSERT_NE(avatar, nullptr);
        ASSERT_NE(avatar->Animator(), nullptr);
    }
    // Runs until `seconds` after the level's load.
    void RunTo(float seconds) { game->RunSeconds(seconds - (Time::time - start)); }
    // Passing true includes inactive mounts, which the test needs because it switches some off and
    // still has to find them.
    std::vector<WeaponHelper*> Mounts() const { return avatar->gameObject().GetComponentsInChildren<WeaponHelper>(true); }
    float start = 0.0f;
    PlayerCharacterBehaviour* avatar = nullptr;
};

// Follows the intro's callbacks by their effect on the avatar. Before each step the state is set,
// or checked, to be the opposite of what the callback should leave, so a value that was already
// right cannot pass the test.
TEST_F(StageSceneLevelTest, TheIntroLandsTheAvatarPutsTheRifleInItsHandsTakesCoverAndShowsTheSnipeScreen) {
    ASSERT_FALSE(Mounts().empty());
    RunTo(1.4f);
    EXPECT_TRUE(StageScene::IsPlay());
    EXPECT_FALSE(avatar->Animator()->Animator()->GetCurrentAnimatorStateInfo().IsName("Landing"));
    RunTo(1.6f);
    EXPECT_FALSE(StageScene::IsPlay());
    EXPECT_TRUE(avatar->Animator()->Animator()->GetCurrentAnimatorStateInfo().IsName("Landing"));
    // Every mount the wrong way round: the hand equip puts them right.
    for (WeaponHelper* mount : Mounts()) mount->gameObject().SetActive(!mount->useHandler);
    RunTo(2.1f);
    for (WeaponHelper* mount : Mounts()) EXPECT_EQ(mount->gameObject().activeSelf(), mount->useHandler);
    // Cleared between the hand equip and the cover action, so only the latter can set it again.
    avatar->Animator()->Bool("Hiding", false);
    RunTo(2.6f);
    EXPECT_TRUE(avatar->Animator()->IsBool("Hiding")) << "the avatar took cover";
    InterfaceEventListener::SnipeScreen(false);
    RunTo(2.9f);
    // Still off at 2.9 s and on at 3.1 s, which places the shooting start between the two.
    EXPECT_FALSE(InterfaceEventListener::GetSnipeScreen()->activeSelf());
    RunTo(3.1f);
    EXPECT_TRUE(InterfaceEventListener::GetSnipeScreen()->activeSelf()) << "the built-in shooting start";
}

// The two directors are bound in different ways on purpose: the intro to the old model's Animator,
// the outro to its AnimatorBehaviour. After the change both must point to the new model's
// Animator.
TEST_F(StageSceneLevelTest, AModelChangeRebindsTheIntroAndOutroTracksThatAnimatedTheOldModel) {
    StageScene& scene = *StageScene::Get();
    AnimatorBehaviour* old = avatar->Animator();
    PlayableDirector* intro = scene.in_take2->GetComponentInChildren<PlayableDirector>(true);
    PlayableDirector* outro = scene.out_take->GetComponentInChildren<PlayableDirector>(true);
    ASSERT_TRUE(intro && outro && intro->playableAsset && outro->playableAsset);
    const TrackAsset* introTrack = intro->playableAsset->GetOutputTracks().front();
    const TrackAsset* outroTrack = outro->playableAsset->GetOutputTracks().front();
    intro->SetGenericBinding(introTrack, old->Animator());
    outro->SetGenericBinding(outroTrack, old);
    const GameObject* sample = Resources::Load<GameObject>(std::string(PlayerCharacterBehaviour::kCharacterFolder) +
                                                           "Sniper");
    ASSERT_NE(sample, nullptr);
    avatar->Change(sample);
    AnimatorBehaviour* now = avatar->Animator();
    // If the change kept the old component, the binding checks below would prove nothing.
    ASSERT_NE(now, old);
    EXPECT_EQ(intro->GetGenericBinding(introTrack), now->Animator());
    EXPECT_EQ(outro->GetGenericBinding(outroTrack), now->Animator());
}

}  // namespace
