/*
 * Drives the scale pop of objChubby frame by frame and compares the object's scale with a cosine
 * worked out by hand. The tests cover one full swing, restarts during a swing, the choice of rest
 * scale and a delayed automatic start. Results are read from the transform and from the tween's
 * own angle, so the number of frames run before a check is part of the expected value.
 */
#include "framework/tweens/objChubby.h"

#include "framework/tweens/objDefaultScale.h"
#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

class objChubbyTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("tweens"); }
    // An icon at rest scale 2 whose pop is started by hand.
    objChubby& Icon(GameObject& object) {
        object.transform().localScale = Vector3(2.0f);
        objChubby& chubby = object.AddComponent<objChubby>();
        // Must be cleared before the frame below, or the tween would start on its own.
        chubby.AutoStart = false;
        game->RunFrames(1);
        return chubby;
    }
};

TEST_F(objChubbyTest, OnePopSwingsAroundTheRestScaleOnRealTimeAndSnapsBack) {
    GameObject& object = GameObject::Create("Icon");
    objChubby& chubby = Icon(object);
    EXPECT_FALSE(chubby.IsAction());
    Time::timeScale = 0.0f;   // the pop counts real time
    chubby.ON();
    // 20 radians a second at 60 Hz: 1/3 radian a frame, so the angle passes pi on frame 10.
    for (int frame = 1; frame <= 9; ++frame) {
        game->RunFrames(1);
        SCOPED_TRACE(frame);
        // A frame shows the angle reached before it and advances afterwards: frame 1 shows cos 0,
        // a scale of 2.025, and frame 9 shows cos(8/3), about 1.978.
        const float c = std::cos((frame - 1) / 3.0f);
        EXPECT_NEAR(object.transform().localScale->x, 2.0f + 0.025f * c, 1e-5f);
        EXPECT_EQ(object.transform().localScale->z, 2.0f) << "z stays unless is3D";
    }
    // This frame takes the angle from 3 to about 3.33, past pi, so the scale returns to exactly 2
    // and the angle is held at pi.
    game->RunFrames(1);
    EXPECT_EQ(object.transform().localScale, Vector3(2.0f));
    EXPECT_FALSE(chubby.IsAction());
    EXPECT_FLOAT_EQ(chubby.time, 3.1415927f);
    Time::timeScale = 1.0f;
}

TEST_F(objChubbyTest, ARunningPopRestartsOnlyWhenForcedAndKeepsItsRestScale) {
    GameObject& object = GameObject::Create("Icon");
    objChubby& chubby = Icon(object);
    chubby.ON();
    game->RunFrames(3);
    // Three frames leave the angle near 1, well apart from the 0 that a restart would give.
    const float angle = chubby.time;
    chubby.ON(0.0f, false);
    chubby.funcON({}, Var::Box(1));
    EXPECT_EQ(chubby.time, angle) << "not forced";
    chubby.ON(0.5f, true);
    EXPECT_EQ(chubby.time, angle) << "a positive delay does nothing";
    chubby.OnClick();
    EXPECT_EQ(chubby.time, 0.0f);
    EXPECT_EQ(chubby.Scale, Vector3(2.0f)) << "recorded before the pop, not mid-swing";
    game->RunFrames(20);
    EXPECT_EQ(object.transform().localScale, Vector3(2.0f));
}

TEST_F(objChubbyTest, ARestScaleHolderWinsOverTheRecordedScale) {
    GameObject& object = GameObject::Create("Icon");
    // The holder is added at scale 3 and Icon() then sets 2, so the two candidates differ and the
    // result tells which one was used. The swing still adds 0.025, so its size does not grow with
    // the rest scale.
    object.transform().localScale = Vector3(3.0f);
    object.AddComponent<objDefaultScale>();
    objChubby& chubby = Icon(object);   // records 2 itself
    chubby.ON();
    game->RunFrames(1);
    EXPECT_NEAR(object.transform().localScale->x, 3.025f, 1e-5f) << "swings around the held rest scale";
    game->RunFrames(20);
    EXPECT_EQ(object.transform().localScale, Vector3(3.0f));
}

TEST_F(objChubbyTest, AnAutoStartWithADelayStaysHiddenAtZeroThenPops) {
    GameObject* panel = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Panel"));
    ASSERT_NE(panel, nullptr);
    GameObject& element = panel->transform().Find("Element")->gameObject();
    element.transform().localScale = Vector3(1.5f);
    // Inactive during set-up, so that the tween wakes with its delay and is3D already in place.
    element.SetActive(false);
    objChubby& chubby = element.AddComponent<objChubby>();
    chubby.delay = 1.0f;
    chubby.is3D = true;
    element.SetActive(true);
    Image* image = element.GetComponent<Image>();
    game->RunFrames(1);
    EXPECT_EQ(element.transform().localScale, Vector3(0.0f));
    EXPECT_FALSE(image->enabled());
    // With the frame above this makes about 0.967 s, just short of the delay.
    game->RunSeconds(0.95f);
    EXPECT_EQ(element.transform().localScale, Vector3(0.0f));
    EXPECT_FALSE(image->enabled());
    // At about 1.067 s the pop has turned some 1.33 radians. Past pi / 2 the cosine would be
    // negative and z would drop below 1.5.
    game->RunSeconds(0.1f);
    EXPECT_TRUE(image->enabled());
    EXPECT_GT(element.transform().localScale->z, 1.5f) << "is3D pops z too";
    // A whole swing lasts pi / 20, about 0.157 s.
    game->RunSeconds(0.2f);
    EXPECT_EQ(element.transform().localScale, Vector3(1.5f));
    EXPECT_FALSE(chubby.IsAction());
}

}  // namespace
