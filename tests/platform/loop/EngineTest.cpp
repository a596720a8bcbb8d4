#include "platform/loop/Engine.h"

#include "platform/loop/Application.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "platform/content/TextFiles.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "tests/platform/RecordingComponents.h"

#include <gmock/gmock.h>
#include <type_traits>

namespace {

class CountingBehaviour : public Behaviour {
public:
    int fixedSteps = 0;
    int ticks = 0;
    int guiPasses = 0;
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
    const int before = counter.fixedSteps;
    game->engine().Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    EXPECT_EQ(counter.fixedSteps - before, 5);

    game->engine().Step(1.0f);   // a long frame is capped at 1/3 s of game time
    EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.0f);

    Time::timeScale = 0.5f;
    game->engine().Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);

    Time::timeScale = 0.0f;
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
    game->SetScreen(0, -5);
    EXPECT_EQ(Screen::width, 1);
    EXPECT_EQ(Screen::height, 1);
    game->SetScreen(1280, 720);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(EngineLoopTest, ShutdownTellsActiveBehavioursTheAppQuits) {
    Recorder::Clear();
    GameObject::Create("Q").AddComponent<Recorder>().label = "Q";
    Recorder::journal.clear();
    game->engine().Shutdown();
    EXPECT_THAT(Recorder::journal, testing::ElementsAre("Q:OnAppQuit", "Q:OnDeactivated", "Q:OnDestroyed"));
    Recorder::Clear();
}

TEST_F(EngineLoopTest, DeadObjectsAreFreedOnceNoHandleHoldsThem) {
    GameObject& kept = GameObject::Create("Kept");
    GameObject& dropped = GameObject::Create("Dropped");
    Ref<GameObject> handle = &kept;
    Object::Destroy(&kept);
    Object::Destroy(&dropped);
    game->RunFrames(1);
    EXPECT_EQ(game->engine().GraveyardSize(), 1u);
    EXPECT_EQ(handle.Raw()->name, "Kept") << "a dead object's memory stays while a handle holds it";
    handle.Reset();
    game->RunFrames(1);
    EXPECT_EQ(game->engine().GraveyardSize(), 0u);
}

}  // namespace

namespace {

class PrefsWriter : public Behaviour {
public:
    void Tick() override { PlayerPrefs::SetInt("Frames", PlayerPrefs::GetInt("Frames") + 1); }
};

TEST_F(EngineLoopTest, PreferencesAreCommittedEachFrameAndSurviveARestart) {
    GameObject::Create("W").AddComponent<PrefsWriter>();
    game->RunFrames(3);
    EXPECT_EQ(PlayerPrefs::GetInt("Frames"), 3) << "begins and ticks in its first frame";
    PlayerPrefs::SetString("Name", "Sam");
    game->Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Frames"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Sam");
    EXPECT_EQ(PlayerPrefs::GetFloat("Name", 1.5f), 1.5f);
}

TEST_F(EngineLoopTest, AForeignPreferenceFileIsSetAsideAtStart) {
    game->engine().Shutdown();
    TextFiles::Write(game->PrefsPath(), "this is not a database at all, just words");
    game->log.Clear();
    game->Restart();
    EXPECT_EQ(game->log.Count("moved aside"), 1);
    EXPECT_TRUE(TextFiles::Exists(game->PrefsPath() + ".bad"));
    PlayerPrefs::SetInt("After", 1);
    game->Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("After"), 1);
}

}  // namespace
