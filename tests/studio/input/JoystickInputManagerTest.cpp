/*
 * Drives a joystick with simulated touches and checks the direction, force and callbacks it gives.
 * A press sets the centre, later moves are measured from it, and a release brings both values back
 * to zero. Two modes are covered: a centre that stays put and one that can follow the finger. Each
 * touch step is followed by at least one frame, because the stick reads its input there.
 */
#include "studio/input/JoystickInputManager.h"

#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The headless screen is 1080 pixels wide: radius 200 works over 216 pixels.
class JoystickInputManagerTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("studiomotion"); }
    JoystickInputManager& Stick(bool fixedCenter) {
        auto& stick = GameObject::Create("Joystick").AddComponent<JoystickInputManager>();
        stick.fixedCenter = fixedCenter;
        return stick;
    }
    // The frame lets the stick see the press at this position before a move replaces it; that
    // position becomes the centre.
    void Press(Vector2 at) {
        game->input.TouchDown(0, at);
        game->RunFrames(1);
    }
    void MoveTo(Vector2 at) {
        game->input.TouchMove(0, at);
        game->RunFrames(1);
    }
    // The middle of the screen's width: 1080 / 2 = 540.
    static constexpr Vector2 centre{540.0f, 960.0f};
};

TEST_F(JoystickInputManagerTest, ForceGrowsWithTheDistanceUpToTheWorkingRadiusInBothModes) {
    struct Row {
        const char* name;
        Vector2 offset;
        Vector3 direction;
        float force;
    };
    // Offsets are in screen pixels, so 108 gives 108 / 216 = 0.5. From 216 on the force stays at
    // 1, and 400 pixels reads the same as 216. The direction keeps length 1 at any distance but
    // zero.
    const Row rows[] = {{"AtTheCentre", {0, 0}, {0, 0, 0}, 0.0f},
                        {"HalfWay", {108, 0}, {1, 0, 0}, 0.5f},
                        {"JustInside", {0, 215}, {0, 1, 0}, 215.0f / 216.0f},
                        {"AtTheEdge", {-216, 0}, {-1, 0, 0}, 1.0f},
                        {"Beyond", {0, -400}, {0, -1, 0}, 1.0f}};
    for (const bool fixed : {true, false}) {
        for (const Row& row : rows) {
            // The movable centre only jumps after a frame above half force, so the
            // first frame away from the centre reads the same in both modes.
            SCOPED_TRACE(std::string(fixed ? "fixed " : "movable ") + row.name);
            // Each row gets a new stick, so a centre that jumped in one row cannot shift the next.
            JoystickInputManager& stick = Stick(fixed);
            Press(centre);
            EXPECT_EQ(stick.Direction(), Vector3(0.0f)) << "a press without movement";
            EXPECT_EQ(stick.Force(), 0.0f);
            MoveTo(centre + row.offset);
            EXPECT_NEAR(glm::length(stick.Direction() - row.direction), 0.0f, 1e-5f);
            EXPECT_NEAR(stick.Force(), row.force, 1e-5f);
            game->input.TouchUp(0, centre + row.offset);
            game->RunFrames(1);
            EXPECT_EQ(stick.Force(), 0.0f) << "released";
            EXPECT_EQ(stick.Direction(), Vector3(0.0f));
            // Removed at once, so that only one stick listens to the next row's touch.
            Object::DestroyImmediate(&stick.gameObject());
        }
    }
}

TEST_F(JoystickInputManagerTest, TheFixedCentreTellsItsListenersEveryFrameAndZeroWhileReleased) {
    JoystickInputManager& stick = Stick(true);
    std::vector<std::string> told;
    // The values are rounded to whole numbers, hundredths for force and value, so float noise
    // cannot change the texts: a force of 0.5 is told as 50.
    stick.ChangeDirectionAction = [&](Vector3 d) { told.push_back("direction " + std::to_string(std::lround(d.x))); };
    stick.ChangeForceAction = [&](float f) { told.push_back("force " + std::to_string(std::lround(f * 100.0f))); };
    stick.ChangeValueAction = [&](Vector3 v) { told.push_back("value " + std::to_string(std::lround(v.x * 100.0f))); };
    Press(centre);
    MoveTo(centre + Vector2(108.0f, 0.0f));
    game->input.TouchUp(0, centre);
    // The first of these frames sees the release, the second has no touch at all; both must tell
    // zeros.
    game->RunFrames(2);
    const std::vector<std::string> want = {"direction 0", "force 0",  "value 0",      // the press
                                           "direction 1", "force 50", "value 50",     // half way right
                                           "direction 0", "force 0",  "value 0",      // released
                                           "direction 0", "force 0",  "value 0"};     // still released
    // Four frames with three calls each make twelve entries. Comparing from the end leaves out
    // whatever was told before the press.
    EXPECT_EQ(std::vector<std::string>(told.end() - 12, told.end()), want);
}

TEST_F(JoystickInputManagerTest, ThePadShowsAtTheCentreWhilePressedAndTheKnobTravelsTheRadius) {
    GameObject* pad = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Element"));
    GameObject* knob = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Element"));
    knob->transform().SetParent(&pad->transform(), false);
    GameObject& object = GameObject::Create("Joystick");
    // Inactive while the fields are filled in, so the stick does not start without its pad and
    // knob.
    object.SetActive(false);
    auto& stick = object.AddComponent<JoystickInputManager>();
    stick.showUI = true;
    stick.baseUI = RectTransform::Of(&pad->transform());
    stick.joystickUI = RectTransform::Of(&knob->transform());
    object.SetActive(true);
    game->RunFrames(1);
    EXPECT_FALSE(pad->activeSelf()) << "hidden while released";
    Press(centre);
    EXPECT_TRUE(pad->activeSelf());
    MoveTo(centre + Vector2(-300.0f, 0.0f));
    const Vector2 knobAt = RectTransform::Of(&knob->transform())->anchoredPosition();
    // The finger is 300 pixels away, past the 216 of the working radius, so the knob stops at the
    // full radius of 200, in the pad's own units.
    EXPECT_NEAR(knobAt.x, -200.0f, 1e-3f);
    EXPECT_NEAR(knobAt.y, 0.0f, 1e-3f);
    game->input.TouchUp(0, centre);
    game->RunFrames(1);
    EXPECT_FALSE(pad->activeSelf());
}

TEST_F(JoystickInputManagerTest, TheMovableCentreFollowsPastHalfForceAndSnapsOntoAFingerComingBack) {
    JoystickInputManager& stick = Stick(false);
    Press(centre);
    // 100 / 216 is about 0.46, just under the half at which the centre starts to move; the 130
    // pixels below give about 0.60.
    MoveTo(centre + Vector2(100.0f, 0.0f));
    EXPECT_NEAR(stick.Force(), 100.0f / 216.0f, 1e-5f);
    EXPECT_EQ(stick.touchCenter, Vector3(centre, 0.0f)) << "below half force the centre stays";
    MoveTo(centre + Vector2(130.0f, 0.0f));
    // The force is still measured from the old centre in the frame that moves the centre.
    EXPECT_NEAR(stick.Force(), 130.0f / 216.0f, 1e-5f);
    EXPECT_EQ(stick.touchCenter, Vector3(centre + Vector2(130.0f, 0.0f), 0.0f)) << "past half it jumps to the finger";

    JoystickInputManager& other = Stick(false);
    Object::DestroyImmediate(&stick.gameObject());
    // The finger is still down from the first half. Lifting it and running a frame makes the next
    // press a new touch with its own centre.
    game->input.TouchUp(0, centre);
    game->RunFrames(1);
    Press(centre);
    MoveTo(centre + Vector2(100.0f, 0.0f));
    // The finger goes from 100 back to 60 pixels. Neither distance passes half force, yet the
    // centre moves, because here the shrinking distance is what counts. Measured from the new
    // centre, the force is 0.
    MoveTo(centre + Vector2(60.0f, 0.0f));
    EXPECT_EQ(other.Force(), 0.0f) << "coming back pulls the centre onto the finger";
    EXPECT_EQ(other.touchCenter, Vector3(centre + Vector2(60.0f, 0.0f), 0.0f));
}

}  // namespace
