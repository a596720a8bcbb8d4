// The scenery's spinners: a Ferris wheel about its z axis with its seats hanging
// straight down, and a platform about its y axis.

#include "stage/level/FerrisWheel_Rotation.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/FerrisWheel_SeatsPos.h"
#include "stage/level/rotatePlatform.h"

#include <glm/geometric.hpp>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class FerrisWheel_RotationTest : public EngineTest {};

TEST_F(FerrisWheel_RotationTest, TheWheelTurnsAtItsSpeedWhileItsSeatsKeepHangingStraightDown) {
    GameObject& wheel = GameObject::Create("Wheel");
    FerrisWheel_Rotation& turn = wheel.AddComponent<FerrisWheel_Rotation>();
    turn.speed = 30.0f;
    GameObject& seat = GameObject::Create("Seat");
    seat.transform().SetParent(&wheel.transform(), false);
    seat.transform().localPosition = Vector3(0.0f, 5.0f, 0.0f);
    seat.AddComponent<FerrisWheel_SeatsPos>();

    game->RunSeconds(1.0f);
    const Vector3 spoke = wheel.transform().rotation() * Vector3(0.0f, 1.0f, 0.0f);
    // The arc cosine gives the angle without its direction, so a turn either way passes. At 30
    // degrees per second, the tolerance of 0.6 degrees allows for 0.02 seconds of frame rounding.
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(spoke, Vector3(0.0f, 1.0f, 0.0f)))), 30.0f, 0.6f);
    // After 30 degrees x is about half a unit long, so its square is near 0.25; squaring again
    // leaves the direction open.
    EXPECT_GT(spoke.x * spoke.x, 0.01f) << "turned about z, in the x-y plane";
    EXPECT_NEAR(spoke.z, 0.0f, 1e-4f);
    // As a child the seat would inherit the wheel's 30 degrees, so an unchanged up axis means that
    // the turn was cancelled.
    EXPECT_LT(glm::distance(seat.transform().up(), Vector3(0.0f, 1.0f, 0.0f)), 1e-4f) << "the seat hangs upright";

    turn.SetEnabled(false);   // the final shot stops the wheels
    const Quaternion stopped = wheel.transform().rotation();
    game->RunSeconds(0.5f);
    // Left running, the wheel would have turned another 15 degrees in this half second.
    EXPECT_LT(glm::distance(Vector3(wheel.transform().rotation() * Vector3(0, 1, 0)), Vector3(stopped * Vector3(0, 1, 0))), 1e-6f);
}

TEST_F(FerrisWheel_RotationTest, APlatformSpinsAboutItsOwnUpAxis) {
    GameObject& platform = GameObject::Create("Platform");
    platform.transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));   // its up axis points along world -x
    Rotate::rotatePlatform& spin = platform.AddComponent<Rotate::rotatePlatform>();
    spin.rotateSpeed = 90.0f;
    game->RunSeconds(1.0f);
    // The platform lies on its side because a turn about world y would swing this axis away, while
    // a turn about its own up axis leaves it alone.
    EXPECT_LT(glm::distance(platform.transform().up(), Vector3(-1.0f, 0.0f, 0.0f)), 1e-4f) << "the axis stays put";
    const Vector3 facing = platform.transform().rotation() * Vector3(0.0f, 0.0f, 1.0f);
    // The facing starts along world z and a quarter turn about the x axis brings it to plus or
    // minus y, where z is zero.
    EXPECT_NEAR(std::fabs(facing.z), 0.0f, 0.03f) << "a quarter turn in a second";
}

}  // namespace
