#include "platform/physics/Collider.h"

// The world's own records, for the override test below.
#define SNIPER_PLATFORM_INTERNALS
#include "platform/physics/PhysicsEntries.h"

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <functional>
#include <gmock/gmock.h>
#include <memory>

namespace {

// Writes "object:Enter:other" (Stay, Exit) for every zone callback.
class ZoneRecorder : public Behaviour {
public:
    static std::vector<std::string> journal;

protected:
    void OnZoneEnter(Collider& other) override { Note("Enter", other); }
    void OnZoneStay(Collider& other) override { Note("Stay", other); }
    void OnZoneExit(Collider& other) override { Note("Exit", other); }

private:
    void Note(const char* what, Collider& other) { journal.push_back(name() + ":" + what + ":" + other.name()); }
};
std::vector<std::string> ZoneRecorder::journal;

// Writes "object:Label" for every OnZoneStay; its subclass overrides nothing itself.
class StayRecorder : public Behaviour {
public:
    std::string label = "Stay";

protected:
    void OnZoneStay(Collider&) override { ZoneRecorder::journal.push_back(name() + ":" + label); }
};
class InheritedStay : public StayRecorder {};

// Writes "object:Entered" once per pair; Stay and Exit are the base's.
class EnterOnly : public Behaviour {
protected:
    void OnZoneEnter(Collider&) override { ZoneRecorder::journal.push_back(name() + ":Entered"); }
};

// A behaviour that is not the first base of its class.
struct Counter {
    virtual ~Counter() = default;
    int count = 0;
};
class MixedStay : public Counter, public Behaviour {
protected:
    void OnZoneStay(Collider&) override { ZoneRecorder::journal.push_back(name() + ":Mixed"); }
};

// Overrides other callbacks only.
class Ticker : public Behaviour {
protected:
    void Tick() override {}
};

class Zones : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZoneRecorder::journal.clear();
        GameObject& zone = GameObject::Create("Zone");
        auto& box = zone.AddComponent<BoxCollider>();
        box.size = {2, 2, 2};
        box.isTrigger = true;
        zone.AddComponent<ZoneRecorder>();
        GameObject& ball = GameObject::Create("Ball");
        ball.transform().SetPosition({-3, 0, 0});
        sphere = &ball.AddComponent<SphereCollider>();
        sphere->radius = 0.25f;
        ball.AddComponent<ZoneRecorder>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ZoneRecorder::journal.clear();
    }

    // How many journal lines are exactly `line`.
    static int Lines(const std::string& line) {
        return static_cast<int>(std::count(ZoneRecorder::journal.begin(), ZoneRecorder::journal.end(), line));
    }
    // The journal without the Stay lines.
    static std::vector<std::string> EntersAndExits() {
        std::vector<std::string> out;
        for (const std::string& line : ZoneRecorder::journal)
            if (line.find(":Stay:") == std::string::npos) out.push_back(line);
        return out;
    }

    SphereCollider* sphere = nullptr;
};

TEST_F(Zones, AColliderMovedThroughATriggerEntersStaysAndExitsOnce) {
    // Moved by code a little each frame: 6 m at 0.1 m a frame, three fixed steps every
    // five frames, so several steps fall inside the 2.5 m the zone and ball overlap.
    for (int frame = 0; frame < 60; ++frame) {
        sphere->transform().Translate({0.1f, 0, 0});
        game->RunFrames(1);
    }
    EXPECT_THAT(EntersAndExits(), testing::ElementsAre("Zone:Enter:Ball", "Ball:Enter:Zone", "Zone:Exit:Ball",
                                                       "Ball:Exit:Zone"));
    EXPECT_GE(Lines("Zone:Stay:Ball"), 5);
    EXPECT_EQ(Lines("Zone:Stay:Ball"), Lines("Ball:Stay:Zone"));
    // Every Stay lies between the Enter and the Exit.
    const auto& journal = ZoneRecorder::journal;
    const auto enter = std::find(journal.begin(), journal.end(), "Zone:Enter:Ball");
    const auto exit = std::find(journal.begin(), journal.end(), "Zone:Exit:Ball");
    for (auto it = journal.begin(); it != journal.end(); ++it)
        if (it->find(":Stay:") != std::string::npos) {
            EXPECT_TRUE(it > enter && it < exit) << *it;
        }
}

// A trigger at rest keeps what it touches and tests only what moved; a trigger that
// moves is measured again against everything.
TEST_F(Zones, ARestingTriggerFollowsWhatMovesAndAMovedTriggerIsMeasuredAgain) {
    game->RunFrames(3);
    struct Step {
        const char* what;
        const char* object;
        Vector3 position;
        bool touching;
    };
    const Step steps[] = {
        {"wholly inside", "Ball", {0, 0, 0.5f}, true},
        {"across the face", "Ball", {1.1f, 0, 0}, true},
        {"clear of it", "Ball", {1.6f, 0, 0}, false},
        {"the trigger onto the ball", "Zone", {1.5f, 0, 0}, true},
        {"the trigger away", "Zone", {5, 0, 0}, false},
    };
    for (const Step& step : steps) {
        GameObject::Find(step.object)->transform().SetPosition(step.position);
        ZoneRecorder::journal.clear();
        game->RunFrames(4);
        EXPECT_EQ(Lines("Zone:Stay:Ball") > 0, step.touching) << step.what;
    }
}

// Steps in which nothing changes keep the pairs as they were: each stays every step, and
// a collider that comes, even without moving, is measured at once.
TEST_F(Zones, WhileNothingMovesEveryPairStaysAndANewColliderStillEnters) {
    sphere->transform().SetPosition({0, 0, 0});
    game->RunFrames(3);
    ZoneRecorder::journal.clear();
    game->RunSeconds(0.5f);   // 25 fixed steps
    EXPECT_GE(Lines("Zone:Stay:Ball"), 24);
    EXPECT_EQ(Lines("Zone:Stay:Ball"), Lines("Ball:Stay:Zone"));
    EXPECT_TRUE(EntersAndExits().empty());

    GameObject& late = GameObject::Create("Late");
    late.AddComponent<SphereCollider>().radius = 0.25f;
    late.AddComponent<ZoneRecorder>();
    game->RunFrames(3);
    EXPECT_THAT(EntersAndExits(), testing::ElementsAre("Zone:Enter:Late", "Late:Enter:Zone"));
}

TEST_F(Zones, ABodyCarriedByTheWorldIsReportedToo) {
    auto& body = sphere->gameObject().AddComponent<Rigidbody>();
    body.useGravity = false;
    body.SetVelocity({3, 0, 0});
    game->RunSeconds(3.0f);
    EXPECT_THAT(EntersAndExits(), testing::ElementsAre("Zone:Enter:Ball", "Ball:Enter:Zone", "Zone:Exit:Ball",
                                                       "Ball:Exit:Zone"));
    EXPECT_GT(sphere->transform().position().x, 3.0f);
}

TEST_F(Zones, LeavingTheWorldEndsThePairAndComingBackStartsIt) {
    sphere->transform().SetPosition({0, 0, 0});
    game->RunFrames(3);
    sphere->SetEnabled(false);
    game->RunFrames(3);
    sphere->SetEnabled(true);
    game->RunFrames(3);
    sphere->gameObject().SetActive(false);
    game->RunFrames(3);
    EXPECT_THAT(EntersAndExits(), testing::ElementsAre("Zone:Enter:Ball", "Ball:Enter:Zone", "Zone:Exit:Ball",
                                                       "Ball:Exit:Zone", "Zone:Enter:Ball", "Ball:Enter:Zone",
                                                       "Zone:Exit:Ball"));
}

TEST_F(Zones, ADestroyedColliderEndsItsPairsWithoutAnExit) {
    sphere->transform().SetPosition({0, 0, 0});
    game->RunFrames(3);
    Object::Destroy(&sphere->gameObject());
    game->RunFrames(5);
    EXPECT_THAT(EntersAndExits(), testing::ElementsAre("Zone:Enter:Ball", "Ball:Enter:Zone"));
    // A zone callback that destroys what it touches at once leaves nothing dangling.
    GameObject& other = GameObject::Create("Other");
    other.AddComponent<SphereCollider>();
    struct Eraser : Behaviour {
        void OnZoneEnter(Collider& touched) override { Object::DestroyImmediate(&touched.gameObject()); }
    };
    GameObject::Find("Zone")->AddComponent<Eraser>();
    game->RunFrames(5);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));
}

TEST_F(Zones, CollidersOfOneObjectNeverPair) {
    sphere->gameObject().AddComponent<BoxCollider>().isTrigger = true;
    game->RunFrames(5);
    EXPECT_TRUE(ZoneRecorder::journal.empty());
}

TEST(ZoneCallbacks, AClassCountsAsTakingACallbackWhenItOrABaseOverridesIt) {
#if !defined(__GNUC__) || defined(__clang__)
    GTEST_SKIP() << "this compiler gives no way to tell; every behaviour is told everything";
#endif
    struct Row {
        const char* name;
        std::function<std::unique_ptr<Behaviour>()> make;
        uint8_t want;
    };
    const Row rows[] = {
        {"all three", [] { return std::make_unique<ZoneRecorder>(); }, zoneEnterBit | zoneStayBit | zoneExitBit},
        {"stay", [] { return std::make_unique<StayRecorder>(); }, zoneStayBit},
        {"stay, inherited", [] { return std::make_unique<InheritedStay>(); }, zoneStayBit},
        {"stay, second base", [] { return std::make_unique<MixedStay>(); }, zoneStayBit},
        {"enter", [] { return std::make_unique<EnterOnly>(); }, zoneEnterBit},
        {"none, other callbacks", [] { return std::make_unique<Ticker>(); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<Behaviour> behaviour = row.make();
        EXPECT_EQ(OverriddenZoneCallbacks(*behaviour), row.want);
    }
}

TEST_F(Zones, StayReachesTheBehavioursThatTakeItAsTheyComeAndGo) {
    GameObject& zone = *GameObject::Find("Zone");
    auto& inherited = zone.AddComponent<InheritedStay>();
    auto& mixed = zone.AddComponent<MixedStay>();
    zone.AddComponent<EnterOnly>();
    zone.AddComponent<Ticker>();
    sphere->transform().SetPosition({0, 0, 0});
    game->RunFrames(4);
    EXPECT_EQ(Lines("Zone:Entered"), 1);
    EXPECT_EQ(Lines("Zone:Stay"), Lines("Zone:Stay:Ball")) << "an inherited override is told each step";
    EXPECT_GE(Lines("Zone:Stay"), 1);
    EXPECT_EQ(Lines("Zone:Mixed"), Lines("Zone:Stay"));

    // A behaviour added to a resting pair is told from then on; a destroyed or
    // disabled one is not.
    auto& late = sphere->gameObject().AddComponent<StayRecorder>();
    late.label = "Late";
    Object::DestroyImmediate(&inherited);
    mixed.SetEnabled(false);
    ZoneRecorder::journal.clear();
    game->RunFrames(4);
    EXPECT_GE(Lines("Ball:Late"), 1);
    EXPECT_EQ(Lines("Ball:Late"), Lines("Ball:Stay:Zone"));
    EXPECT_EQ(Lines("Zone:Stay"), 0);
    EXPECT_EQ(Lines("Zone:Mixed"), 0);
    EXPECT_EQ(Lines("Zone:Entered"), 0);

    // A trigger moved off its resting pair and back tells it again.
    zone.transform().SetPosition({10, 0, 0});
    game->RunFrames(4);
    zone.transform().SetPosition({0, 0, 0});
    ZoneRecorder::journal.clear();
    game->RunFrames(4);
    EXPECT_EQ(Lines("Zone:Entered"), 1);
    EXPECT_GE(Lines("Ball:Late"), 1);
}

}  // namespace
