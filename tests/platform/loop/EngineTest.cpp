/*
 * Pins down what one engine frame does: how the clocks advance, in which order callbacks run over
 * the behaviours, and how changes made inside a callback affect the rest of that frame. Behaviours
 * count or journal their callbacks, RunFrames advances frames of 1/60 s, and Step takes a chosen
 * length where the timing matters. In a frame the fixed steps come first, then OnBegin, Tick,
 * LateTick and OnDebugGui, each run over the behaviours before the next starts. Shutdown, the
 * freeing of dead objects and the keeping of preferences over a restart are covered as well.
 */
#include "platform/loop/Engine.h"

#include "platform/loop/Application.h"
#include "platform/loop/EngineInternals.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "platform/content/TextFiles.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "tests/platform/RecordingComponents.h"

#include <gmock/gmock.h>
#include <type_traits>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

class CountingBehaviour : public Behaviour {
public:
    int fixedSteps = 0;
    int ticks = 0;
    int guiPasses = 0;
    // Not owned, and null in tests that need only the counts. When set, the vector must outlive
    // the frames that are run.
    std::vector<std::string>* order = nullptr;
    std::string label;
    void OnPhysicsStep() override { ++fixedSteps; }
    void Tick() override {
        ++ticks;
        if (order) order->push_back(label);
    }
    void OnDebugGui() override { ++guiPasses; }
};

class EngineLoopTest : public EngineTest {};

TEST_F(EngineLoopTest, FrameTimeIsScaledAndCappedAndFixedStepsFollowGameTime) {
    auto& counter = GameObject::Create("C").AddComponent<CountingBehaviour>();
    game->RunFrames(1);   // begins
    // Taken after the first frame so that only the steps of the next call are counted. Five steps
    // in 0.1 s means one for each 0.02 s of game time.
    const int before = counter.fixedSteps;
    game->engine().Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    EXPECT_EQ(counter.fixedSteps - before, 5);

    game->engine().Step(1.0f);   // a long frame is capped at 1/3 s of game time
    EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 3.0f);
    // The cap touches game time only; the unscaled delta still reports the full second.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.0f);

    Time::timeScale = 0.5f;
    game->engine().Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);

    Time::timeScale = 0.0f;
    // The values are copied before the frozen frames, since the Time members change as the engine
    // runs.
    const float gameTime = Time::time;
    const float realTime = Time::unscaledTime;
    const int steps = counter.fixedSteps;
    const int ticks = counter.ticks;
    game->RunFrames(10);
    EXPECT_EQ(counter.fixedSteps, steps) << "no fixed step at time scale 0";
    EXPECT_EQ(counter.ticks, ticks + 10) << "frames still tick";
    EXPECT_FLOAT_EQ(Time::time, gameTime);
    EXPECT_GT(Time::unscaledTime, realTime);
}

TEST_F(EngineLoopTest, BehavioursRunInCreationOrderAndTheGuiPassRunsHeadless) {
    std::vector<std::string> order;
    for (const char* label : {"first", "second", "third"}) {
        auto& behaviour = GameObject::Create(label).AddComponent<CountingBehaviour>();
        behaviour.label = label;
        behaviour.order = &order;
    }
    auto* disabled = GameObject::Find("second")->GetComponent<CountingBehaviour>();
    game->RunFrames(2);
    // Two frames of three behaviours give six entries, and the creation order repeats unchanged in
    // the second frame.
    EXPECT_THAT(order, testing::ElementsAre("first", "second", "third", "first", "second", "third"));
    EXPECT_EQ(disabled->guiPasses, 2);
    disabled->SetEnabled(false);
    game->RunFrames(1);
    EXPECT_EQ(disabled->guiPasses, 2) << "no GUI pass while disabled";
    EXPECT_EQ(disabled->ticks, 2);
}

// The game reads the engine's clocks, frame count and screen size but cannot assign
// them; the time scale and the sleep timeout are its own to set.
static_assert(!std::is_assignable_v<decltype((Time::time)), float>);
// The doubled parentheses matter: decltype((x)) yields an lvalue reference, so the assertion asks
// whether x can be assigned. With single ones a plain float would be tested as an rvalue, which is
// not assignable either, and the assertion would hold even for a writable clock.
static_assert(!std::is_assignable_v<decltype((Time::deltaTime)), float>);
static_assert(!std::is_assignable_v<decltype((Time::frameCount)), long long>);
static_assert(!std::is_assignable_v<decltype((Screen::width)), int>);
static_assert(!std::is_assignable_v<decltype((Screen::dpi)), float>);
static_assert(std::is_assignable_v<decltype((Time::timeScale)), float>);
static_assert(std::is_assignable_v<decltype((Screen::sleepTimeout)), int>);

TEST_F(EngineLoopTest, HeadlessDefaultsAreAnAndroidPortraitScreen) {
    EXPECT_EQ(Application::platform, RuntimePlatform::Android);
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Screen::width, 1080);
    EXPECT_EQ(Screen::height, 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // Zero and negative sizes are raised to 1, so the width and height stay positive.
    game->SetScreen(0, -5);
    EXPECT_EQ(Screen::width, 1);
    EXPECT_EQ(Screen::height, 1);
    game->SetScreen(1280, 720);
    // The orientation follows the size: 1280 by 720 is wider than high and reads as landscape.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(EngineLoopTest, ShutdownTellsActiveBehavioursTheAppQuits) {
    Recorder::Clear();
    GameObject::Create("Q").AddComponent<Recorder>().label = "Q";
    // Drops what creating the component wrote, so the journal holds only the callbacks of the
    // shutdown. The journal is static and shared between tests, which is why it is also cleared at
    // the start and the end.
    Recorder::journal.clear();
    game->engine().Shutdown();
    EXPECT_THAT(Recorder::journal, testing::ElementsAre("Q:OnAppQuit", "Q:OnDeactivated", "Q:OnDestroyed"));
    Recorder::Clear();
}

TEST_F(EngineLoopTest, DeadObjectsAreFreedOnceNoHandleHoldsThem) {
    GameObject& kept = GameObject::Create("Kept");
    GameObject& dropped = GameObject::Create("Dropped");
    // The one difference between the two objects: this handle keeps the memory of the first after
    // its destruction, so one of the two dead objects remains in the graveyard.
    Ref<GameObject> handle = &kept;
    Object::Destroy(&kept);
    Object::Destroy(&dropped);
    game->RunFrames(1);
    EXPECT_EQ(game->engine().GraveyardSize(), 1u);
    // Raw still gives the address of a dead object, and reading through it is valid only because
    // the handle holds the memory.
    EXPECT_EQ(handle.Raw()->name, "Kept") << "a dead object's memory stays while a handle holds it";
    handle.Reset();
    // Letting go of the last handle is followed by a frame, in which the engine frees the object.
    game->RunFrames(1);
    EXPECT_EQ(game->engine().GraveyardSize(), 0u);
}

// Writes "label:Callback" for the frame's callbacks; `act` runs once, inside its Tick.
class StepRecorder : public Behaviour {
public:
    std::string label;
    std::vector<std::string>* journal = nullptr;
    std::function<void()> act;

    void OnBegin() override { Note("OnBegin"); }
    void Tick() override {
        Note("Tick");
        if (!act) return;
        // The callback is moved out and the member emptied before the call, so it cannot run again
        // in a later Tick. The explicit null is needed because a moved-from std::function has no
        // specified content.
        const auto once = std::move(act);
        act = nullptr;
        once();
    }
    void LateTick() override { Note("LateTick"); }
    void OnPhysicsStep() override { Note("OnPhysicsStep"); }
    void OnDebugGui() override { Note("OnDebugGui"); }

private:
    // Dereferences journal without a check, so it must be set before the first callback arrives.
    void Note(const char* callback) { journal->push_back(label + ":" + callback); }
};

// A behaviour with no per-frame callback, one with a tick, and one that inherits it.
class Idle : public Behaviour {};
class Ticker : public Behaviour {
public:
    int ticks = 0;
    void Tick() override { ++ticks; }
};
// Has no Tick of its own; it must still be ticked through the override of its base.
class InheritedTicker : public Ticker {};
// The reverse case: the base has no Tick, and the class adds one. What the engine learns about
// Idle must not be applied to it.
class IdleThenTicker : public Idle {
public:
    int ticks = 0;
    void Tick() override { ++ticks; }
};

struct MidStepCase {
    const char* name;
    // Run inside B's Tick on the second frame; the behaviours are A, B, C and D in
    // creation order, all begun in the first frame.
    std::function<void(std::map<std::string, StepRecorder*>&)> act;
    std::vector<std::string> secondFrame;   // the Tick and OnBegin lines of the frame
    // Shows whether the change lasts. A behaviour disabled after its turn still appears in the
    // second frame and is gone only from this one.
    std::vector<std::string> thirdFrame;
};

StepRecorder& Add(GameObject& object, const std::string& label, std::vector<std::string>& journal) {
    auto& made = object.AddComponent<StepRecorder>();
    // Filling the fields after AddComponent is early enough because OnBegin does not run inside it
    // but in a later frame.
    made.label = label;
    made.journal = &journal;
    return made;
}

void Disable(StepRecorder* behaviour) { behaviour->SetEnabled(false); }
void Enable(StepRecorder* behaviour) { behaviour->SetEnabled(true); }

// B makes each change, so A has already ticked and C and D are still to come. Disabling C removes
// it from the current frame, while disabling A shows only in the next. Destroy leaves C alive
// until the frame ends, so it ticks once more; DestroyImmediate does not. E, made during Tick,
// begins at the start of the next frame, ahead of all its ticks.
const MidStepCase midStepCases[] = {
    {"LaterDisabledStopsAtOnce", [](auto& all) { Disable(all["C"]); }, {"A", "B", "D"}, {"A", "B", "D"}},
    {"EarlierDisabledStopsNextFrame", [](auto& all) { Disable(all["A"]); }, {"A", "B", "C", "D"}, {"B", "C", "D"}},
    {"LaterDeactivatedStopsAtOnce", [](auto& all) { all["C"]->gameObject().SetActive(false); }, {"A", "B", "D"},
     {"A", "B", "D"}},
    {"LaterDestroyedAtOnceStopsAtOnce", [](auto& all) { Object::DestroyImmediate(&all["C"]->gameObject()); },
     {"A", "B", "D"}, {"A", "B", "D"}},
    {"LaterDestroyedAtTheFrameEndTicksThisFrame", [](auto& all) { Object::Destroy(&all["C"]->gameObject()); },
     {"A", "B", "C", "D"}, {"A", "B", "D"}},
    {"SelfDisabledAndEnabledTicksOnce",
     [](auto& all) {
         // B leaves the list and returns at the position where the walk stands; it must not be
         // ticked a second time.
         Disable(all["B"]);
         Enable(all["B"]);
     },
     {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
    {"LaterDisabledAndEnabledStillTicks",
     [](auto& all) {
         // C has not been reached yet, so leaving and returning must not cost it this frame's
         // tick.
         Disable(all["C"]);
         Enable(all["C"]);
     },
     {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
    {"CreatedBeginsNextFrame",
     [](auto& all) { Add(GameObject::Create("E"), "E", *all["A"]->journal); },
     {"A", "B", "C", "D"}, {"E:OnBegin", "A", "B", "C", "D", "E"}},
};

class EngineMidStep : public EngineTest, public testing::WithParamInterface<MidStepCase> {};

// Frame lists changed inside a step run what a scan of every behaviour in creation
// order, testing each as it is reached, would run.
TEST_P(EngineMidStep, ChangesInsideTickTakeEffectInCreationOrder) {
    std::vector<std::string> journal;
    std::map<std::string, StepRecorder*> all;
    for (const char* label : {"A", "B", "C", "D"}) all[label] = &Add(GameObject::Create(label), label, journal);
    game->RunFrames(1);
    // Set after the first frame, so that the change falls in the second, when all four have begun.
    all["B"]->act = [&] { GetParam().act(all); };
    const auto frameLines = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : journal) {
            // The 5 is the length of ":Tick", so "A:Tick" becomes "A". The colon in the test keeps
            // LateTick lines out, as these end in "Tick" too.
            if (line.ends_with(":Tick")) lines.push_back(line.substr(0, line.size() - 5));
            if (line.ends_with(":OnBegin")) lines.push_back(line);
        }
        journal.clear();
        return lines;
    };
    // Removes the lines of the first frame; without it the four OnBegin lines would be counted as
    // part of the second.
    journal.clear();
    game->RunFrames(1);
    EXPECT_EQ(frameLines(), GetParam().secondFrame);
    game->RunFrames(1);
    EXPECT_EQ(frameLines(), GetParam().thirdFrame);
}

INSTANTIATE_TEST_SUITE_P(Table, EngineMidStep, testing::ValuesIn(midStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineLoopTest, BehavioursEnabledAfterTheirCreationBeginInCreationOrderAndTickInTheSameFrame) {
    std::vector<std::string> journal;
    StepRecorder& first = Add(GameObject::Create("1"), "1", journal);
    StepRecorder& second = Add(GameObject::Create("2"), "2", journal);
    GameObject& hidden = GameObject::Create("3");
    // Two ways of being held back are mixed here: this object is inactive, while the other two
    // behaviours are disabled on active objects.
    hidden.SetActive(false);
    Add(hidden, "3", journal);
    second.SetEnabled(false);
    first.SetEnabled(false);
    game->RunFrames(1);
    EXPECT_TRUE(journal.empty()) << "nothing begins while disabled or inactive";
    // Enabled in the other order: they still begin in creation order.
    hidden.SetActive(true);
    second.SetEnabled(true);
    first.SetEnabled(true);
    game->RunFrames(1);
    // Fixed steps come before the frame's beginnings: none for them in this frame.
    EXPECT_THAT(journal, testing::ElementsAre("1:OnBegin", "2:OnBegin", "3:OnBegin", "1:Tick", "2:Tick", "3:Tick",
                                              "1:LateTick", "2:LateTick", "3:LateTick", "1:OnDebugGui", "2:OnDebugGui",
                                              "3:OnDebugGui"));
}

TEST_F(EngineLoopTest, ABehaviourDisabledDuringTickMissesTheRestOfTheFrame) {
    std::vector<std::string> journal;
    StepRecorder& early = Add(GameObject::Create("early"), "early", journal);
    StepRecorder& late = Add(GameObject::Create("late"), "late", journal);
    game->RunFrames(1);
    journal.clear();
    // Late was created after early, so its Tick is still to come when it is disabled. Only its
    // fixed step, run before the ticks, appears in the journal.
    early.act = [&] { late.SetEnabled(false); };
    game->engine().Step(0.02f);   // one fixed step, before the Tick
    EXPECT_THAT(journal, testing::ElementsAre("early:OnPhysicsStep", "late:OnPhysicsStep", "early:Tick",
                                              "early:LateTick", "early:OnDebugGui"));
}

TEST_F(EngineLoopTest, TheCallbackListsHoldOnlyTheBehavioursWithWorkInThem) {
    GameObject& host = GameObject::Create("Host");
    for (int i = 0; i < 50; ++i) host.AddComponent<Idle>();
    host.AddComponent<Ticker>();
    auto& paused = host.AddComponent<Ticker>();
    auto& waiting = host.AddComponent<Ticker>();
    waiting.SetEnabled(false);
    // The 50 Idle and two enabled Ticker components make 52; the third Ticker is disabled and not
    // counted.
    EXPECT_EQ(EngineInternals::CallbackListCounts().beginning, 52u) << "every enabled behaviour begins once";
    // Each class is seen once to lack LateTick, OnPhysicsStep and OnDebugGui (Idle also
    // Tick); from then on no behaviour of it is listed for them. The second frame
    // holds the first fixed step.
    game->RunFrames(2);
    EngineInternals::ListCounts counts = EngineInternals::CallbackListCounts();
    EXPECT_EQ(counts.beginning, 0u) << "the disabled one waits outside every list";
    EXPECT_EQ(counts.ticking, 2u);
    EXPECT_EQ(counts.lateTicking + counts.physicsStepping + counts.debugGuiDrawing, 0u);

    // Disabling takes a behaviour off the ticking list at once, without a frame in between.
    paused.SetEnabled(false);
    EXPECT_EQ(EngineInternals::CallbackListCounts().ticking, 1u);
    host.AddComponent<Idle>();
    paused.SetEnabled(true);
    // This one has never begun, so enabling it puts it among the beginners and not yet on the
    // ticking list. The one before it has begun and goes straight back to ticking.
    waiting.SetEnabled(true);
    counts = EngineInternals::CallbackListCounts();
    EXPECT_EQ(counts.beginning, 2u) << "the new one and the one enabled at last";
    EXPECT_EQ(counts.ticking, 2u) << "a begun one comes back at once";
    game->RunFrames(1);
    counts = EngineInternals::CallbackListCounts();
    EXPECT_EQ(counts.ticking, 3u);
    EXPECT_EQ(counts.lateTicking + counts.physicsStepping + counts.debugGuiDrawing, 0u);
    Object::DestroyImmediate(&host);
    // Destroying the host empties the list immediately. An entry left behind would point to a dead
    // behaviour in the next frame.
    EXPECT_EQ(EngineInternals::CallbackListCounts().ticking, 0u);
}

TEST_F(EngineLoopTest, OnlyClassesThatOverrideACallbackRunIt) {
    GameObject& host = GameObject::Create("Host");
    // Placed before the other components so that the engine meets the class without a Tick first,
    // and then the class derived from it that has one.
    host.AddComponent<Idle>();
    auto& ticker = host.AddComponent<Ticker>();
    auto& inherited = host.AddComponent<InheritedTicker>();
    auto& derived = host.AddComponent<IdleThenTicker>();
    game->RunFrames(2);
    // A class whose base was found to have no Tick still ticks with its own.
    host.AddComponent<Idle>();
    auto& later = host.AddComponent<IdleThenTicker>();
    game->RunFrames(1);
    EXPECT_EQ(ticker.ticks, 3);
    EXPECT_EQ(inherited.ticks, 3) << "an override inherited from a base counts";
    EXPECT_EQ(derived.ticks, 3);
    // Added after two frames, so it ticks only in the third, while the others have three ticks.
    EXPECT_EQ(later.ticks, 1);
}

}  // namespace

namespace {

class PrefsWriter : public Behaviour {
public:
    // Reads the stored number and adds one, so the result equals the frames ticked only if each
    // frame sees the value of the one before. A missing key counts as 0.
    void Tick() override { PlayerPrefs::SetInt("Frames", PlayerPrefs::GetInt("Frames") + 1); }
};

TEST_F(EngineLoopTest, PreferencesAreCommittedEachFrameAndSurviveARestart) {
    GameObject::Create("W").AddComponent<PrefsWriter>();
    game->RunFrames(3);
    EXPECT_EQ(PlayerPrefs::GetInt("Frames"), 3) << "begins and ticks in its first frame";
    // Written outside a frame, after the last one has run; the restart must keep it too.
    PlayerPrefs::SetString("Name", "Sam");
    game->Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Frames"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Sam");
    // The key exists but holds a string, so asking for a float yields the given default and not a
    // converted value.
    EXPECT_EQ(PlayerPrefs::GetFloat("Name", 1.5f), 1.5f);
}

TEST_F(EngineLoopTest, AForeignPreferenceFileIsSetAsideAtStart) {
    game->engine().Shutdown();
    // Written between shutdown and restart, so that the next start finds text where it expects its
    // database.
    TextFiles::Write(game->PrefsPath(), "this is not a database at all, just words");
    // Cleared so that the count below covers only messages of the restart.
    game->log.Clear();
    game->Restart();
    EXPECT_EQ(game->log.Count("moved aside"), 1);
    EXPECT_TRUE(TextFiles::Exists(game->PrefsPath() + ".bad"));
    // Setting the bad file aside is not enough: the new one must take a value and keep it over
    // another restart.
    PlayerPrefs::SetInt("After", 1);
    game->Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("After"), 1);
}

}  // namespace
