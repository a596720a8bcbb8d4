/*
 * Drives the field of view and zoom tweens on a test engine and compares them with an easing curve
 * computed here. The fixture builds a rig with two cameras below it; the rig hands out both
 * tweens, ON starts one and the frames move it until IsAction turns false. Start value, callback
 * and delay are set before ON, since they apply to the run it starts. The end counter and the time
 * scale are global, so the fixture resets the one before each test and the other after it.
 */
#include "framework/components/FieldOfViewBehaviour.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/components/ZoomBehaviour.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

float Curve(float progress, float power) { return std::sin(std::pow(progress, power) * 3.1415927f / 2.0f); }

// A plain function serves as callback and cannot reach the fixture, so the count lives at
// namespace scope.
int ends = 0;
void CountEnd(Var, Var) { ++ends; }

class CameraTweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ends = 0;
        GameObject& root = GameObject::Create("Rig");
        for (const char* name : {"Eye", "Scope"}) {
            GameObject& eye = GameObject::Create(name);
            eye.transform().SetParent(&root.transform(), false);
            eye.transform().localPosition = {0.0f, 0.0f, -5.0f};
            cameras.push_back(&eye.AddComponent<Camera>());
        }
        rig = &root.AddComponent<CameraBehaviour>();
    }
    void TearDown() override {
        // The time scale is static and outlives the test; left at 0 it would pause the next one.
        Time::timeScale = 1.0f;
        EngineTest::TearDown();
    }
    CameraBehaviour* rig = nullptr;
    std::vector<Camera*> cameras;
};

struct FieldCase {
    const char* name;
    float from;
    float to;
    float fTime;
    float firstFrame;   // the field of view after one 60 Hz frame
    int frames;         // frames until it ends: a quarter of fTime
};
// The run starts at progress 0.5 at speed 2 / fTime, so one frame reaches 0.5 + 2 / (60 fTime).
const FieldCase fieldCases[] = {
    {"ScopeInFromSixty", 60.0f, 18.0f, 1.0f, 60.0f - 42.0f * Curve(0.5f + 1.0f / 30.0f, 2.0f), 15},
    {"ScopeOut", 18.0f, 60.0f, 1.0f, 18.0f + 42.0f * Curve(0.5f + 1.0f / 30.0f, 2.0f), 15},
    {"SlowerZoom", 60.0f, 30.0f, 2.0f, 60.0f - 30.0f * Curve(0.5f + 1.0f / 60.0f, 2.0f), 30},
};

void PrintTo(const FieldCase& row, std::ostream* os) { *os << row.name; }

class FieldOfViewRun : public CameraTweenTest, public testing::WithParamInterface<FieldCase> {};

TEST_P(FieldOfViewRun, StartsHalfWayAtTwiceTheRateAndEndsExactlyWithOneCallback) {
    const FieldCase& row = GetParam();
    FieldOfViewBehaviour& fov = rig->FieldOfView();
    fov.Set(row.from);
    fov.SetCallback(Callback(&CountEnd));
    ASSERT_TRUE(fov.ON(row.to, row.fTime));
    game->RunFrames(1);
    EXPECT_NEAR(cameras[0]->fieldOfView, row.firstFrame, 0.01f);
    EXPECT_EQ(cameras[1]->fieldOfView, cameras[0]->fieldOfView) << "every camera below";
    int frames = 1;
    while (fov.IsAction() && frames < 100) {
        // IsInAction tells a narrowing run from a widening one: true for 60 to 18, false for 18 to
        // 60.
        EXPECT_EQ(fov.IsInAction(), row.to < row.from);
        game->RunFrames(1);
        ++frames;
    }
    // The remaining half at 2 / fTime per second takes fTime / 4: 15 frames for 1 s, 30 for 2 s.
    // Summing float steps can miss the end by a frame, hence the slack of 1.
    EXPECT_NEAR(frames, row.frames, 1);
    EXPECT_EQ(cameras[0]->fieldOfView, row.to);
    EXPECT_EQ(cameras[1]->fieldOfView, row.to);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fov.ON(row.to, 1.0f)) << "already there";
    EXPECT_FALSE(fov.IsAction());
}

INSTANTIATE_TEST_SUITE_P(Table, FieldOfViewRun, testing::ValuesIn(fieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CapCase {
    const char* name;
    bool zoom;
    float timeScale;
};
const CapCase capCases[] = {
    {"FieldOfView", false, 1.0f},
    {"FieldOfViewPaused", false, 0.0f},
    {"Zoom", true, 1.0f},
    {"ZoomPaused", true, 0.0f},
};

void PrintTo(const CapCase& row, std::ostream* os) { *os << row.name; }

class CameraTweenCap : public CameraTweenTest, public testing::WithParamInterface<CapCase> {};

// A long frame advances the per-frame clock by at most a thirtieth of a second's worth;
// with the game paused no physics step runs, so that is all the tween moves.
TEST_P(CameraTweenCap, ALongFrameCountsAtMostAThirtiethOfASecond) {
    const CapCase& row = GetParam();
    Time::timeScale = row.timeScale;
    CameraTweenBehaviour* tween = nullptr;
    if (row.zoom) {
        // Both tweens progress at 0.25 a second, zoom at 1 / 4 and field of view at 2 / 8, so one
        // expected value serves all the rows.
        ASSERT_TRUE(rig->Zoom().ON(10.0f, 4.0f, 2.0f));
        tween = &rig->Zoom();
    } else {
        ASSERT_TRUE(rig->FieldOfView().ON(20.0f, 8.0f));
        tween = &rig->FieldOfView();
    }
    game->RunFrames(1);
    const float before = tween->fLerpUpdate;
    const float lerpBefore = tween->GetLerpValue();
    // Uncapped, 0.2 s would add 0.05; capped at 1/30 s it adds about 0.0083.
    game->engine().Step(0.2f);
    EXPECT_NEAR(tween->fLerpUpdate - before, 0.25f / 30.0f, 1e-6f);
    if (row.timeScale == 0.0f) {
        EXPECT_NEAR(tween->GetLerpValue() - lerpBefore, 0.25f / 30.0f, 1e-6f);
        EXPECT_NEAR(tween->Get(), tween->fStart + (tween->fValue - tween->fStart) * Curve(tween->GetLerpValue(), 2.0f), 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CameraTweenCap, testing::ValuesIn(capCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTweenTest, ADelayHoldsForPhysicsStepsAndNeverEndsWhileTheGameIsPaused) {
    FieldOfViewBehaviour& fov = rig->FieldOfView();
    fov.Delay(0.5f);
    fov.ON(20.0f, 1.0f);
    game->RunSeconds(0.45f);
    EXPECT_EQ(cameras[0]->fieldOfView, 60.0f);
    game->RunSeconds(0.15f);
    EXPECT_LT(cameras[0]->fieldOfView, 60.0f);
    EXPECT_TRUE(game->RunUntil([&] { return !fov.IsAction(); }, 60));

    fov.Set(60.0f);
    Time::timeScale = 0.0f;
    fov.Delay(0.1f);
    fov.ON(20.0f, 1.0f);
    // Two seconds of frames are far more than the 0.1 s delay, yet without physics steps it never
    // runs down and the tween stays pending at 60.
    game->RunSeconds(2.0f);
    EXPECT_EQ(cameras[0]->fieldOfView, 60.0f);
    EXPECT_TRUE(fov.IsAction());
}

TEST_F(CameraTweenTest, ANegativeTimeKeepsTheRateSoTheTweenStillEnds) {
    FieldOfViewBehaviour& fov = rig->FieldOfView();
    ASSERT_TRUE(fov.ON(30.0f, -1.0f));
    EXPECT_TRUE(game->RunUntil([&] { return !fov.IsAction(); }, 60));
    EXPECT_EQ(cameras[0]->fieldOfView, 30.0f);
    EXPECT_TRUE(fov.ON(45.0f, 0.0f));
    EXPECT_EQ(cameras[1]->fieldOfView, 45.0f);
    EXPECT_FALSE(fov.IsAction()) << "a time of 0 sets it at once";
}

TEST_F(CameraTweenTest, ZoomMovesTheFirstCameraLinearlyByDefaultAndLandsOnItsTarget) {
    ZoomBehaviour& zoom = rig->Zoom();
    zoom.SetCallback(Callback(&CountEnd));
    EXPECT_FALSE(zoom.ON(5.0f, 1.0f));
    ASSERT_TRUE(zoom.ON(9.0f, 0.1f));
    game->RunFrames(1);
    EXPECT_FLOAT_EQ(zoom.GetDefault(), 5.0f);
    EXPECT_NEAR(zoom.Get(), 5.0f + 4.0f * zoom.GetLerpValue(), 1e-4f) << "power 0 is linear";
    game->RunFrames(10);
    EXPECT_FALSE(zoom.IsAction());
    EXPECT_EQ(zoom.Get(), 9.0f);
    EXPECT_EQ(cameras[1]->transform().localPosition->z, -5.0f) << "only the first camera moves";
    EXPECT_EQ(ends, 1);

    // 7 progress a second on the eased curve: the last step overshoots progress 1,
    // where the bare power curve would already have turned back.
    ASSERT_TRUE(zoom.ON(2.0f, 1.0f / 7.0f, 2.0f));
    EXPECT_TRUE(game->RunUntil([&] { return !zoom.IsAction(); }, 30));
    // Squared, a progress of 1.05 is 1.1025, and the sine of that many quarter turns is about
    // 0.987, short of the target; landing on 2 exactly needs the end value to be set rather than
    // computed.
    EXPECT_GT(zoom.GetLerpValue(), 1.01f);
    EXPECT_EQ(zoom.Get(), 2.0f);
}

}  // namespace
