// The praise text of a hit: shown at the hit target, one unit above it whichever way
// the camera turns, and gone a second later.

#include "stage/aim/ShootAlert.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/data/LibraryBase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/targets/HumanBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

using HUD = InterfaceEventListener;

class ShootAlertTest : public InLevelTest {};

TEST_F(ShootAlertTest, AHitsPraiseFloatsAboveTheTargetWhileTheCameraTurnsAndGoesAfterASecond) {
    ShootAlert* alert = HUD::Alert();
    ASSERT_NE(alert, nullptr);
    // Must be hidden here, or the check after the hit would prove nothing.
    ASSERT_FALSE(alert->gameObject().activeSelf()) << "hidden until a hit";
    HumanBehaviour* human = GameObject::FindObjectOfType<HumanBehaviour>();
    ASSERT_NE(human, nullptr);
    ASSERT_NE(PlayerController::This.Get(), nullptr);

    // The hit is reported directly, without a shot. The human is boxed as a reference to its base,
    // TargetBehaviour, and not as a HumanBehaviour.
    PlayerController::This->funcHitAlert(Var::Box(Ref<TargetBehaviour>(human)), {});
    game->RunFrames(1);
    ASSERT_TRUE(alert->gameObject().activeSelf()) << "the first praise of the run is seen";
    ASSERT_NE(alert->Text(), nullptr);
    EXPECT_FALSE(alert->Text()->text.empty());

    // Taken once at the hit: the text belongs to this point in the world, and only the camera
    // moves from here on.
    const Vector3 above = human->GetPosition() + Vector3(0.0f, 1.0f, 0.0f);
    auto expectAbove = [&](const char* when) {
        // Projected anew on each call, so the expected place follows the camera's present pose.
        const Vector3 expected = LibraryBase::WorldToCanvasPoint(above);
        EXPECT_LT(glm::distance(alert->Transform()->position(), expected), 1e-3f) << when;
    };
    expectAbove("at the hit");
    CameraBehaviour* rig = FrameworkBase::Camera();
    ASSERT_NE(rig, nullptr);
    ::Transform* eye = rig->GetRawCameraTransform();
    eye->SetRotation(eye->rotation() * Rotation::Euler({0.0f, 4.0f, 0.0f}));
    // Read after the turn but before a frame has run, so the text still stands where the old view
    // put it.
    const Vector3 before = alert->Transform()->position();
    game->RunFrames(1);
    EXPECT_GT(glm::distance(alert->Transform()->position(), before), 1e-3f) << "the text moves on the screen";
    expectAbove("after the camera turned");

    // With the frames before it this comes to a little over 0.8 s, and the 0.3 s below takes it
    // past the full second.
    game->RunSeconds(0.8f);
    EXPECT_TRUE(alert->gameObject().activeSelf());
    game->RunSeconds(0.3f);
    EXPECT_FALSE(alert->gameObject().activeSelf());
}

TEST_F(ShootAlertTest, APositionResetPutsTheTextBackAndStopsTheFollowing) {
    ShootAlert* alert = HUD::Alert();
    ASSERT_NE(alert, nullptr);
    // Kept before the text is moved, as the place the reset must restore.
    const Vector2 home = alert->alertDefaultPosition;
    // Gives the text a world point to follow; showing the praise then lets the frames carry it
    // away from home.
    alert->Set(Vector3(3.0f, 0.0f, 40.0f));
    HUD::Alert("Nice!");
    game->RunFrames(2);
    // If the text had not left its place, the reset below would pass without doing anything.
    ASSERT_GT(glm::distance(alert->Transform()->anchoredPosition(), home), 1.0f);
    alert->AlertPositionReset();
    // Frames run after the reset because a follower still at work would pull the text away again.
    game->RunFrames(2);
    EXPECT_FALSE(alert->enabled());
    EXPECT_LT(glm::distance(alert->Transform()->anchoredPosition(), home), 1e-3f);
}

}  // namespace
