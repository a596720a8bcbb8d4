/*
 * Checks the three ways to rotate: a spin at a constant speed, a turn to given angles, and a
 * static turn of another object on a handle the caller owns. They end differently, since a spin
 * stops wherever it happens to be while both turns land on their target. Time is advanced by hand
 * so that values halfway and at the end can be checked.
 */
#include "studio/animation/SimpleRotateAnimation.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class SimpleRotateAnimationTest : public EngineTest {};

TEST_F(SimpleRotateAnimationTest, ASpinStopsAfterItsDurationWhereverItIsAndWithoutOneNeverEnds) {
    struct Row {
        const char* name;
        float animTime;
        // How often the end action is expected to fire. A duration of zero means an endless spin,
        // so that row expects none.
        int ends;
    };
    for (const Row& row : {Row{"TwoSeconds", 2.0f, 1}, Row{"Endless", 0.0f, 0}}) {
        SCOPED_TRACE(row.name);
        GameObject& object = GameObject::Create("Spinner");
        auto& spin = object.AddComponent<SimpleRotateAnimation>();
        spin.RotateSpeeds = Vector3(0.0f, 25.0f, 0.0f);
        spin.AnimTime = row.animTime;
        int ended = 0;
        spin.StartAnimation(false, [&] { ++ended; });
        // The waits bracket the 2 s duration: nothing may have ended at 1.9 s, and by 2.2 s the
        // timed spin must have.
        game->RunSeconds(1.9f);
        EXPECT_EQ(ended, 0);
        game->RunSeconds(0.3f);
        EXPECT_EQ(ended, row.ends);
        if (row.ends) {
            // 25 degrees per second for 2 s make 50. The spin stops on the frame that reaches its
            // duration without snapping to an angle, so one frame at 60 per second, 25 / 60 of a
            // degree, is allowed as error.
            EXPECT_NEAR(object.transform().localEulerAngles().y, 50.0f, 25.0f / 60.0f + 1e-3f);
        }
        EXPECT_EQ(spin.Animating, row.ends == 0);
    }
}

TEST_F(SimpleRotateAnimationTest, ATurnRunsAxisByAxisFromItsInitialAnglesWithoutWrapping) {
    GameObject& object = GameObject::Create("Turner");
    object.transform().SetLocalEulerAngles(Vector3(0.0f, 350.0f, 0.0f));
    auto& turn = object.AddComponent<SimpleRotateAnimation>();
    turn.AnimTime = 1.0f;
    turn.StartAnimation(Vector3(0.0f, 10.0f, 0.0f));
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    // The angles are blended as plain numbers: halfway between 350 and 10 is 180. The shortest way
    // would pass through 0 instead.
    EXPECT_NEAR(object.transform().localEulerAngles().y, 180.0f, 1e-2f) << "the long way round";
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    EXPECT_NEAR(object.transform().localEulerAngles().y, 10.0f, 1e-3f);
    turn.StartAnimation(Vector3(0.0f, 10.0f, 0.0f));
    // Starting again puts the object back to 350 at once, although it stood at 10.
    EXPECT_NEAR(object.transform().localEulerAngles().y, 350.0f, 1e-3f) << "a second turn starts again from initAngles";
}

TEST_F(SimpleRotateAnimationTest, TheStaticTurnBlendsOnTheCallersSlotAndASecondStartReplacesIt) {
    GameObject& host = GameObject::Create("Host");
    auto& executor = host.AddComponent<SimpleRotateAnimation>();
    GameObject& target = GameObject::Create("Target");
    RoutineHandle slot;
    std::vector<std::string> ends;
    SimpleRotateAnimation::StartRotate(executor, &target.transform(), slot, Rotation::Euler({0, 90, 0}), 1.0f,
                                       std::nullopt, [&] { ends.push_back("first"); });
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    // A normalised blend runs at an uneven speed, but at one half it meets the even one, so 45
    // degrees is right here and would not be matched as closely at other points.
    EXPECT_NEAR(target.transform().localEulerAngles().y, 45.0f, 0.5f) << "halfway on a normalised blend";
    // Uses the same slot while the first turn still has 0.5 s to go. The 1 s wait below is long
    // enough for the first one to finish too, so its missing entry shows that it was dropped
    // together with its end action.
    SimpleRotateAnimation::StartRotate(executor, &target.transform(), slot, Rotation::Euler({0, 0, 0}), 0.5f,
                                       std::nullopt, [&] { ends.push_back("second"); });
    game->RunSeconds(1.0f);
    EXPECT_EQ(ends, std::vector<std::string>{"second"});
    EXPECT_EQ(target.transform().localRotation, Rotation::Euler({0, 0, 0}));
}

}  // namespace
