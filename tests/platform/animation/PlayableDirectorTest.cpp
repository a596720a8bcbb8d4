/*
 * Plays timelines on a loaded stage and checks their effect on the bound objects: one switched on
 * for its clip, an animator held in a clip's state, and markers sent to receivers. MarkerRecorder
 * writes what it hears into static lists, which the tests compare with the exact order and times
 * expected; SetUp empties them before loading the scene. A hook lets a test act from inside a
 * delivery. Times in the recorded strings are hundredths of a second, so 125 means 1.25 s.
 */
#include "platform/animation/PlayableDirector.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Marker.h"
#include "platform/animation/NotificationReceiver.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Adds nothing to Marker but its type. A dynamic_cast can then tell whether the timeline reader
// created the registered class or a plain Marker.
class RecordedMarker : public Marker {};
// Registration happens while this variable is initialised, ahead of the tests, so the name is
// known by the time a timeline is read.
const bool recordedMarkerType = Marker::RegisterType<RecordedMarker>("RecordedMarker");

// Writes "object:command@time" for every marker it hears.
class MarkerRecorder : public Behaviour, public NotificationReceiver {
public:
    // Shared by the recorders on different objects, so the list also shows the order between
    // objects.
    static inline std::vector<std::string> heard;
    static inline std::vector<bool> typed;   // whether each marker was a RecordedMarker
    static inline std::function<void(PlayableDirector&, const Marker&)> hook;

    void OnNotify(PlayableDirector& origin, const Marker& notification, Var) override {
        // Rounding keeps small floating-point errors out of the text: 1.25 * 100 becomes 125 even
        // if the stored time is slightly off.
        heard.push_back(name() + ":" + notification.command + "@" +
                        std::to_string(static_cast<int>(std::lround(notification.time * 100))));
        typed.push_back(dynamic_cast<const RecordedMarker*>(&notification) != nullptr);
        // Runs after the marker is recorded, so a marker whose hook stops the director still
        // appears in the lists.
        if (hook) hook(origin, notification);
    }
};

REGISTER_COMPONENT(MarkerRecorder, Behaviour);

// Director plays Timelines/Strike (3 s): Flash is active for 0.5..1.5 s, Hero's
// animator plays Run at 1 s, markers at 0, 1, 1.25 (on Flash), 2 and 3 s. Auto
// (inactive) plays Timelines/Blink (0.5 s) whenever it is activated.
class PlayableDirectorTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("animation"); }
    void SetUp() override {
        EngineTest::SetUp();
        MarkerRecorder::heard.clear();
        MarkerRecorder::typed.clear();
        MarkerRecorder::hook = nullptr;
        SceneManager::LoadScene("Stage");
        game->RunFrames(1);
    }
    void TearDown() override {
        // Dropped before the scene is torn down, so a marker delivered during teardown cannot run
        // a finished test's hook.
        MarkerRecorder::hook = nullptr;
        EngineTest::TearDown();
    }
    static PlayableDirector& On(const std::string& objectName) {
        GameObject* object = GameObject::Find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        return *object->GetComponent<PlayableDirector>();
    }
    // Inactive at first, so found through the director's binding rather than by name.
    static GameObject& Flash() {
        // Goes from the track's name to the track, and from there to the object the director has
        // bound to it. The cast gives null if the binding is a component and not a GameObject.
        PlayableDirector& director = On("Director");
        auto* flash = dynamic_cast<GameObject*>(director.GetGenericBinding(director.playableAsset->FindTrack("Flash")));
        EXPECT_NE(flash, nullptr);
        return *flash;
    }
};

TEST_F(PlayableDirectorTest, DeliversEachMarkerOnceInOrderAndStopsAtTheEnd) {
    PlayableDirector& director = On("Director");
    Animator& hero = *GameObject::Find("Hero")->GetComponent<Animator>();
    int stops = 0;
    // By the time the listeners run the director has already ended the play, so isPlaying is false
    // inside the callback.
    director.stopped.Add([&](PlayableDirector& stoppedOne) {
        EXPECT_EQ(&stoppedOne, &director);
        EXPECT_FALSE(stoppedOne.isPlaying());
        ++stops;
    });
    EXPECT_DOUBLE_EQ(director.duration(), 3.0);
    director.Play();

    // The three looks fall at 0.25, 0.75 and 1.25 s: before Flash's clip, inside it before the Run
    // clip starts, and inside both.
    game->RunSeconds(0.25f);
    EXPECT_FALSE(Flash().activeSelf()) << "before its clip";
    game->RunSeconds(0.5f);
    EXPECT_TRUE(Flash().activeSelf()) << "inside its clip";
    EXPECT_NE(hero.GetCurrentAnimatorStateInfo().name, "Run");
    game->RunSeconds(0.5f);
    // The tolerance is a little more than one frame of 1/60 s, about 0.017 s.
    EXPECT_NEAR(director.time, 1.25, 0.02);
    // Held in the clip's state at the clip's own time, though its controller would leave Run at once.
    EXPECT_EQ(hero.GetCurrentAnimatorStateInfo().name, "Run");
    // The clip starts at 1 s and one loop of Run takes a second, so at 1.25 s the normalised time
    // is 0.25.
    EXPECT_NEAR(hero.GetCurrentAnimatorStateInfo().normalizedTime, director.time - 1.0, 1e-4);

    game->RunSeconds(1.0f);
    EXPECT_EQ(hero.GetCurrentAnimatorStateInfo().name, "Idle") << "its controller took over after the clip";

    // About 2.25 s have passed, so 0.75 s remain; 240 frames allow 4 s for it.
    EXPECT_TRUE(game->RunUntil([&] { return stops > 0; }, 240));
    // A further second would show a second stopped call, or a play that starts over.
    game->RunSeconds(1.0f);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(director.isPlaying());
    EXPECT_DOUBLE_EQ(director.time, 0.0);
    EXPECT_FALSE(Flash().activeSelf()) << "its clip ended before the timeline";
    // Flashed is heard by Flash because its marker sits on that track; the director's own object
    // hears the other four.
    const std::vector<std::string> want = {"Director:Begin@0", "Director:Aim@100", "Flash:Flashed@125",
                                           "Director:Shake@200", "Director:End@300"};
    EXPECT_EQ(MarkerRecorder::heard, want) << "Hero's track has no markers, so Hero hears none";
    // Lines up with the list above: the fourth entry, Shake, is the one created as the registered
    // class.
    EXPECT_EQ(MarkerRecorder::typed, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(PlayableDirectorTest, StopFromCodeNotifiesOnceAndPlayStartsAgain) {
    PlayableDirector& director = On("Director");
    int stops = 0;
    director.stopped.Add([&](PlayableDirector&) { ++stops; });
    director.Play();
    game->RunSeconds(1.1f);
    director.Play();   // already playing: goes on
    game->RunFrames(1);
    // A restart would have put the time back near 0. Going on gives 1.1 s plus one frame, about
    // 1.117 s.
    EXPECT_GT(director.time, 1.1);
    director.Stop();
    // The second call finds nothing playing, so it must not raise stopped again.
    director.Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_DOUBLE_EQ(director.time, 0.0);
    game->RunFrames(10);
    EXPECT_EQ(MarkerRecorder::heard.size(), 2u) << "Begin and Aim only";

    director.Play();
    // One frame is enough to hear the marker at time 0, which shows that the new play starts from
    // the beginning and delivers its markers afresh.
    game->RunFrames(1);
    ASSERT_EQ(MarkerRecorder::heard.size(), 3u);
    EXPECT_EQ(MarkerRecorder::heard.back(), "Director:Begin@0");
}

TEST_F(PlayableDirectorTest, AReceiverThatStopsThePlayEndsTheStepSafely) {
    PlayableDirector& director = On("Director");
    int stops = 0;
    director.stopped.Add([&](PlayableDirector&) { ++stops; });
    // This runs while the director is still delivering markers. After it returns, the step must
    // not go on to later markers or raise stopped a second time.
    MarkerRecorder::hook = [](PlayableDirector& origin, const Marker& marker) {
        if (marker.command == "Aim") {
            origin.Stop();
            Object::Destroy(&origin.gameObject());
        }
    };
    director.Play();
    // Longer than the 3 s timeline, so Shake and End would have been heard if the play had gone
    // on.
    game->RunSeconds(3.5f);
    EXPECT_EQ(MarkerRecorder::heard, (std::vector<std::string>{"Director:Begin@0", "Director:Aim@100"}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(GameObject::Find("Director"), nullptr);
}

TEST_F(PlayableDirectorTest, PlaysOnActivationAndStopsQuietlyOnDeactivation) {
    // Auto is inactive, so Find does not see it.
    GameObject* autoObject = nullptr;
    // Passing true includes inactive objects in the search; the name then picks out Auto.
    for (PlayableDirector* director : GameObject::FindObjectsOfType<PlayableDirector>(true))
        if (director->name() == "Auto") autoObject = &director->gameObject();
    ASSERT_NE(autoObject, nullptr);
    PlayableDirector& automatic = *autoObject->GetComponent<PlayableDirector>();
    int stops = 0;
    automatic.stopped.Add([&](PlayableDirector&) { ++stops; });

    game->RunSeconds(1.0f);
    EXPECT_TRUE(MarkerRecorder::heard.empty()) << "an inactive director does not play";
    // Activation alone starts the play, before a frame has run.
    autoObject->SetActive(true);
    EXPECT_TRUE(automatic.isPlaying());
    game->RunSeconds(0.3f);
    // At 0.3 s the marker at 0.25 s has been heard and the one at 0.5 s has not. Deactivation ends
    // the play without raising stopped, unlike Stop or reaching the end.
    autoObject->SetActive(false);
    EXPECT_FALSE(automatic.isPlaying());
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(MarkerRecorder::heard, (std::vector<std::string>{"Auto:Blink@25"}));

    autoObject->SetActive(true);
    game->RunSeconds(1.0f);
    // The second activation starts from 0 and does not resume at 0.3 s, so Blink is heard again
    // before Done.
    EXPECT_EQ(MarkerRecorder::heard, (std::vector<std::string>{"Auto:Blink@25", "Auto:Blink@25", "Auto:Done@50"}));
    EXPECT_EQ(stops, 1);
}

TEST_F(PlayableDirectorTest, RebindingATrackMovesItsEffectToTheNewObject) {
    PlayableDirector& director = On("Director");
    const TimelineAsset* asset = director.playableAsset.Get();
    ASSERT_NE(asset, nullptr);
    std::vector<std::string> trackNames;
    for (const TrackAsset* track : asset->GetOutputTracks()) trackNames.push_back(track->name);
    EXPECT_EQ(trackNames, (std::vector<std::string>{"Flash", "Hero", "Signals"}));

    const TrackAsset* heroTrack = asset->FindTrack("Hero");
    Animator* oldHero = GameObject::Find("Hero")->GetComponent<Animator>();
    EXPECT_EQ(director.GetGenericBinding(heroTrack), oldHero);
    // A new object whose animator shares Hero's controller, so it has the Run state that the clip
    // asks for.
    GameObject& stand = GameObject::Create("Stand");
    Animator& newHero = stand.AddComponent<Animator>();
    newHero.controller = oldHero->controller;
    director.SetGenericBinding(heroTrack, &newHero);
    EXPECT_EQ(director.GetGenericBinding(heroTrack), &newHero);

    director.Play();
    // 1.2 s lies inside the Run clip, which starts at 1 s. The old Hero is no longer bound, so it
    // stays in its own Idle.
    game->RunSeconds(1.2f);
    EXPECT_EQ(newHero.GetCurrentAnimatorStateInfo().name, "Run");
    EXPECT_EQ(oldHero->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(PlayableDirectorTest, BadTimelineContentIsLoggedAndSkipped) {
    // These lines were logged while SetUp loaded the scene, so they have to be read before the log
    // is cleared further down.
    EXPECT_TRUE(game->log.Contains("unknown type [audio]"));
    EXPECT_TRUE(game->log.Contains("animation track [Hero] has a clip without a state"));
    EXPECT_TRUE(game->log.Contains("unknown type [NoSuchMarker]"));
    PlayableDirector& odd = On("Odd");
    ASSERT_NE(odd.playableAsset.Get(), nullptr);
    // The parts that cannot be read are left out one by one; the timeline itself still loads and
    // plays.
    EXPECT_EQ(odd.playableAsset->GetOutputTracks().size(), 2u);
    odd.Play();
    game->RunSeconds(1.0f);
    EXPECT_EQ(MarkerRecorder::heard, (std::vector<std::string>{"Odd:Still@50"})) << "read as a plain marker";

    PlayableDirector& idle = On("Idle");
    game->log.Clear();
    // Asked to play twice and then run for two frames, a director without a timeline still reports
    // it once.
    idle.Play();
    idle.Play();
    game->RunFrames(2);
    EXPECT_EQ(game->log.Count("has no timeline"), 1);
    EXPECT_FALSE(idle.isPlaying());
}

}  // namespace
