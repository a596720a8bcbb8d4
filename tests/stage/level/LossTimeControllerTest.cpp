// The loss-time controller: its circle stays hidden, and the stage switches it on
// for normal levels and off for boss levels.

#include "stage/level/LossTimeController.h"

#include "framework/ui/StickBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "tests/stage/level/TestStages.h"

#include <gtest/gtest.h>

namespace {

class LossTimeControllerTest : public EngineTest {
protected:
    // Makes a controller with its circle on a child object, so hiding the circle leaves the
    // controller's own object active.
    LossTimeController& Make() {
        GameObject& holder = GameObject::Create("LossTime");
        GameObject& circle = GameObject::Create("Circle");
        circle.transform().SetParent(&holder.transform(), false);
        LossTimeController& controller = holder.AddComponent<LossTimeController>();
        // Assigned after the component is added, so the circle is not yet known while AddComponent
        // runs.
        controller.m_circle = &circle.AddComponent<StickBehaviour>();
        return controller;
    }
};

TEST_F(LossTimeControllerTest, TheLevelStartHidesTheCircleAndSwitchesOnOnlyWithoutAStageOrInAMinigame) {
    struct Row {
        const char* name;
        bool stage, minigame;
        bool on;
    };
    const Row rows[] = {
        {"no stage controller", false, false, true},
        {"a minigame", true, true, true},
        {"a normal level", true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LossTimeController& controller = Make();
        // The controller has its first frame before any stage exists, because a minigame present
        // in that frame would switch it off, as the last test shows.
        game->RunFrames(1);
        GameObject* stage = nullptr;
        if (row.stage) {
            stage = &GameObject::Create("Stage");
            if (row.minigame) stage->AddComponent<MinigameStage>();
            else stage->AddComponent<StageBehaviour>();
        }
        // Both states start opposite to what the level start should bring: the controller off and
        // the circle visible. A hidden circle, and a controller that is on, can then only come
        // from StageStart.
        controller.SetEnabled(false);
        controller.m_circle->gameObject().SetActive(true);
        controller.StageStart();
        EXPECT_FALSE(controller.m_circle->gameObject().activeSelf());
        EXPECT_EQ(controller.enabled(), row.on);
        // Destroyed at once, so the next row finds neither this controller nor this stage.
        Object::DestroyImmediate(&controller.gameObject());
        if (stage) Object::DestroyImmediate(stage);
    }
}

TEST_F(LossTimeControllerTest, TheSwitchesActOnTheLiveControllerAndOnNothingWithoutOne) {
    // Without a controller both switches must return quietly, and neither may create one.
    LossTimeController::Active();
    LossTimeController::Inactive();
    EXPECT_EQ(LossTimeController::Get(), nullptr);
    LossTimeController& controller = Make();
    EXPECT_EQ(LossTimeController::Get(), &controller);
    LossTimeController::Inactive();
    EXPECT_FALSE(controller.enabled());
    LossTimeController::Active();
    EXPECT_TRUE(controller.enabled());
    Object::DestroyImmediate(&controller.gameObject());
    EXPECT_EQ(LossTimeController::Get(), nullptr);
}

TEST_F(LossTimeControllerTest, AMinigameSwitchesTheControllerOffAtItsFirstFrame) {
    GameObject& stage = GameObject::Create("Stage");
    stage.AddComponent<MinigameStage>();
    // The stage is made before the controller, so it is already there in the controller's first
    // frame. StageStart called later has the opposite effect in a minigame, as the table above
    // shows.
    LossTimeController& controller = Make();
    game->RunFrames(1);
    EXPECT_FALSE(controller.enabled());
}

}  // namespace
