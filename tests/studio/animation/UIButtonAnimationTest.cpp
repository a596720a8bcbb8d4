/*
 * Drives a button's press feedback by calling the pointer handlers directly and stepping frames
 * between them. The press starts a shrink of scale and shadow distance that advances per frame,
 * the release puts the resting look back, and the vibration comes with one or the other.
 * StayClicked and ReleaseClicked form a second pair that holds the pressed look regardless of the
 * pointer. The tests share one prefab instance from SetUp, so a test that needs several animations
 * destroys the previous one before adding the next.
 */
#include "studio/animation/UIButtonAnimation.h"

#include "platform/content/Resources.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Shadow.h"

#include <gtest/gtest.h>

namespace {

// Compares axis by axis within 1e-5, since the blended scales are float sums that need not match
// to the last bit.
void ExpectNear(Vector3 got, Vector3 want) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(got[axis], want[axis], 1e-5f) << "axis " << axis;
}

class UIButtonAnimationTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("studiomotion"); }
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Button"));
        // Three different scales tell a fixed amount taken off each axis from a multiplication:
        // 1.2 has to shrink to 1.15, where a factor of 0.95 would give 1.14.
        object->transform().localScale = Vector3(1.0f, 1.2f, 2.0f);
        shadow = object->GetComponent<Shadow>();
        outline = object->GetComponentInChildren<Outline>();
    }
    UIButtonAnimation& Animation() {
        auto& animation = object->AddComponent<UIButtonAnimation>();
        // A pressed distance of zero makes the expected shadow simply the resting distance times
        // the part not yet shrunk.
        animation.clickedShadowDist = Vector2(0.0f);
        return animation;
    }
    size_t Vibrations() const { return Device::Vibrations().size(); }
    GameObject* object = nullptr;
    Shadow* shadow = nullptr;
    Outline* outline = nullptr;
    PointerEventData pointer;
};

TEST_F(UIButtonAnimationTest, TheReactionComesWithThePressOrWithTheRelease) {
    for (const bool onDown : {true, false}) {
        SCOPED_TRACE(onDown ? "on down" : "on up");
        UIButtonAnimation& animation = Animation();
        animation.playReactionOnDown = onDown;
        // The device's list keeps growing over both rows, so only the difference from this count
        // belongs to the current press.
        const size_t before = Vibrations();
        animation.OnPointerDown(pointer);
        EXPECT_EQ(Vibrations() - before, onDown ? 1u : 0u);
        game->RunFrames(2);
        animation.OnPointerUp(pointer);
        EXPECT_EQ(Vibrations() - before, 1u);
        EXPECT_EQ(Device::Vibrations().back(), 30);
        Object::DestroyImmediate(&animation);
    }
    UIButtonAnimation& quiet = Animation();
    quiet.playVibrate = false;
    const size_t before = Vibrations();
    quiet.OnPointerDown(pointer);
    quiet.OnPointerUp(pointer);
    EXPECT_EQ(Vibrations(), before);
}

// The shrink runs over 0.1 s. A first frame of 0.05 s goes half way, so x is 1 - 0.05 * 0.5 =
// 0.975 and the shadow's x is 4 * 0.5 = 2. A first frame of 0.1 s or longer leaves the look
// untouched instead of landing on the pressed one.
TEST_F(UIButtonAnimationTest, ThePressShrinksTowardsButNeverReachesThePressedLook) {
    struct Row {
        const char* name;
        float firstFrame;   // seconds of the first frame after the press
        float shrunk;       // fraction of the way to the pressed look after it
    };
    const Row rows[] = {{"Half", 0.05f, 0.5f}, {"AlmostAll", 0.099f, 0.99f}, {"Exactly", 0.1f, 0.0f},
                        {"Long", 0.25f, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UIButtonAnimation& animation = Animation();
        animation.OnPointerDown(pointer);
        game->engine().Step(row.firstFrame);
        const Vector3 rest(1.0f, 1.2f, 2.0f);
        const Vector3 want = rest - Vector3(0.05f * row.shrunk);
        ExpectNear(object->transform().localScale, want);
        EXPECT_NEAR(shadow->effectDistance.x, 4.0f * (1.0f - row.shrunk), 1e-4f);
        EXPECT_NEAR(outline->effectDistance.y, -2.0f * (1.0f - row.shrunk), 1e-4f);
        game->RunFrames(10);
        EXPECT_LE(object->transform().localScale->x, want.x + 1e-5f);
        EXPECT_GT(object->transform().localScale->x, 0.95f + 1e-4f) << "short of the pressed scale until the release";
        animation.OnPointerUp(pointer);
        EXPECT_EQ(object->transform().localScale, rest);
        EXPECT_EQ(shadow->effectDistance, Vector2(4.0f, -4.0f));
        Object::DestroyImmediate(&animation);
    }
}

TEST_F(UIButtonAnimationTest, TheReleaseRestoresShadowsEvenWhenThePressLeavesThem) {
    UIButtonAnimation& animation = Animation();
    animation.decreaseShadow = false;
    animation.OnPointerDown(pointer);
    game->engine().Step(0.05f);
    EXPECT_EQ(shadow->effectDistance, Vector2(4.0f, -4.0f)) << "the press leaves the shadows alone";
    // Changed by hand during the press, so the release is seen to write the resting distance back
    // and not merely to leave the shadow as it was.
    shadow->effectDistance = Vector2(9.0f);
    animation.OnPointerUp(pointer);
    EXPECT_EQ(shadow->effectDistance, Vector2(4.0f, -4.0f));
}

TEST_F(UIButtonAnimationTest, HoldingKeepsThePressedColourAndScaleOnEveryAxisUntilReleased) {
    UIButtonAnimation& animation = Animation();
    Graphic& graphic = *object->GetComponent<Button>()->targetGraphic;
    animation.StayClicked();
    game->RunFrames(1);
    // Colour and scale are overwritten from outside; the next frame has to set both again, which
    // shows that the hold is applied per frame and not once.
    graphic.color = Color(0.0f, 1.0f, 0.0f, 1.0f);
    object->transform().localScale = Vector3(5.0f);
    game->RunFrames(1);
    EXPECT_EQ(graphic.color, Color(0.5f, 0.5f, 0.5f, 1.0f));
    ExpectNear(object->transform().localScale, Vector3(0.95f, 1.15f, 1.95f));
    // A pointer release does not end the hold; only ReleaseClicked below lets the look return.
    animation.OnPointerUp(pointer);
    game->RunFrames(1);
    ExpectNear(object->transform().localScale, Vector3(0.95f, 1.15f, 1.95f));
    animation.ReleaseClicked();
    game->RunFrames(2);
    EXPECT_EQ(graphic.color, Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(object->transform().localScale, Vector3(1.0f, 1.2f, 2.0f));
}

}  // namespace
