/*
 * Checks that a ViewBehaviour counts scaled time from its creation and that Release destroys its
 * object.
 */
#include "framework/ui/ViewBehaviour.h"

#include "platform/loop/Time.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class ViewBehaviourTest : public EngineTest {};

TEST_F(ViewBehaviourTest, CountsGameTimeSinceItOpenedAndReleasesItsObject) {
    // This second passes before the view exists and must not be counted.
    game->RunSeconds(1.0f);
    ViewBehaviour& view = GameObject::Create("View").AddComponent<ViewBehaviour>();
    game->RunSeconds(2.0f);
    Time::timeScale = 0.5f;
    game->RunSeconds(2.0f);
    // Two seconds at full speed and two at half speed make 2 + 1 = 3.
    EXPECT_NEAR(view.Since(), 3.0f, 0.02f) << "scaled time";
    Ref<GameObject> object = &view.gameObject();
    EXPECT_TRUE(view.Release());
    EXPECT_TRUE(object) << "destroyed at the end of the frame";
    game->RunFrames(1);
    EXPECT_FALSE(object);
}

}  // namespace
