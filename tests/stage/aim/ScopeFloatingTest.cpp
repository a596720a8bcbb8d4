// The recoil: one degree up at its peak after 1/12 s, back to the exact pose before
// the shot after 1/3 s, and gone.

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "stage/aim/ScopeFloating.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

// Needs no game content: a bare object with the component on it is enough.
class ScopeFloatingTest : public EngineTest {};

// Degrees between two rotations.
float Apart(Quaternion a, Quaternion b) {
    // The rotation that leads from a to b, reduced to its angle. It is normalized first because
    // rounding can take the product slightly off unit length.
    return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

TEST_F(ScopeFloatingTest, TheKickPeaksAtATwelfthOfASecondAndEndsExactlyWhereItStarted) {
    GameObject& camera = GameObject::Create("Camera");
    // A tilted start shows that the kick is laid over the pose the camera had, and that the end is
    // not simply zero.
    camera.transform().SetLocalEulerAngles({12.0f, 30.0f, 0.0f});
    // Copied before the component is added, since this is the value the kick must return to.
    const Quaternion before = camera.transform().localRotation;
    camera.AddComponent<ScopeFloating>();
    const float start = Time::time;   // its first frame records the pose and kicks
    game->RunFrames(1);

    // Sampled every frame: the largest turn comes at 1/12 s and is one degree.
    float peak = 0.0f;
    float peakAt = 0.0f;
    float elapsed = Time::time - start;
    // Ends when the component has removed itself; the limit of one second stops the loop if it
    // never does.
    while (camera.GetComponent<ScopeFloating>() && elapsed < 1.0f) {
        game->RunFrames(1);
        elapsed = Time::time - start;
        const float turn = Apart(before, camera.transform().localRotation);
        // Strictly greater, so that of equal turns the earliest frame gives the time of the peak.
        if (turn > peak) {
            peak = turn;
            peakAt = elapsed;
        }
    }
    EXPECT_NEAR(peak, 1.0f, 0.02f);
    EXPECT_NEAR(peakAt, 1.0f / 12.0f, 0.01f);
    // Holds the time of the frame after which the component was gone, as the loop stops there.
    EXPECT_NEAR(elapsed, 1.0f / 3.0f, 0.03f) << "removed once it has played";
    EXPECT_EQ(camera.GetComponent<ScopeFloating>(), nullptr);
    // Compared exactly and not by angle: a small remainder left by each shot would add up over
    // many shots.
    EXPECT_EQ(static_cast<Quaternion>(camera.transform().localRotation), before) << "exactly the pose before the shot";
    EXPECT_LT(camera.transform().localEulerAngles().x, 360.0f);
}

TEST_F(ScopeFloatingTest, ADelayedKickHoldsThePoseUntilItsDelayHasRun) {
    GameObject& camera = GameObject::Create("Camera");
    const Quaternion before = camera.transform().localRotation;
    // Set before the first frame runs, so the wait is in place when the component starts.
    camera.AddComponent<ScopeFloating>().delay = 0.2f;
    game->RunFrames(1);
    game->RunSeconds(0.15f);
    EXPECT_EQ(static_cast<Quaternion>(camera.transform().localRotation), before) << "still waiting";
    // 0.15 + 0.05 uses up the delay of 0.2 s, and the twelfth of a second after it leads to the
    // peak.
    game->RunSeconds(0.05f + 1.0f / 12.0f);
    EXPECT_NEAR(Apart(before, camera.transform().localRotation), 1.0f, 0.05f) << "the kick's peak, a twelfth after the wait";
    // The whole run takes 0.2 + 1/3, about 0.53 s; by now about 0.78 s have passed.
    game->RunSeconds(0.5f);
    EXPECT_EQ(camera.GetComponent<ScopeFloating>(), nullptr);
    EXPECT_EQ(static_cast<Quaternion>(camera.transform().localRotation), before);
}

TEST_F(ScopeFloatingTest, TheKickLooksUp) {
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<ScopeFloating>();
    game->RunFrames(1);
    game->RunSeconds(1.0f / 12.0f);
    const Vector3 forward = camera.transform().forward();
    // At one degree the forward vector rises by sin(1°), about 0.017, so 0.01 tells a kick upwards
    // from a level view and from a kick down.
    EXPECT_GT(forward.y, 0.01f) << "pitch lowered: the view goes up";
}

}  // namespace
