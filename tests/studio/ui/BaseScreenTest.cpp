/*
 * Checks that showing or hiding a screen switches its object first and runs the matching action
 * afterwards, and that both work with no action set.
 */
#include "studio/ui/BaseScreen.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// The least screen: BaseScreen's own show and hide.
class PlainScreen : public BaseScreen {
public:
    void Init() override {}
    void OnClickBackButton() override {}
};

class BaseScreenTest : public EngineTest {};

TEST_F(BaseScreenTest, ShowAndHideSwitchTheObjectBeforeTheirActions) {
    GameObject& object = GameObject::Create("Screen");
    // Starts inactive, so the first Show has a real change to make.
    object.SetActive(false);
    BaseScreen& screen = object.AddComponent<PlainScreen>();
    std::vector<std::string> seen;
    // Each action notes the object's state at the moment it runs, so the recorded text reveals the
    // order: an action run before the switch would report the opposite state.
    screen.ShowAction = [&] { seen.push_back(object.activeSelf() ? "shown while active" : "shown while inactive"); };
    screen.HideAction = [&] { seen.push_back(object.activeSelf() ? "hidden while active" : "hidden while inactive"); };
    screen.Show();
    EXPECT_TRUE(object.activeSelf());
    screen.Hide();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(seen, (std::vector<std::string>{"shown while active", "hidden while inactive"}));
}

TEST_F(BaseScreenTest, EmptyActionsAreSkipped) {
    GameObject& object = GameObject::Create("Screen");
    BaseScreen& screen = object.AddComponent<PlainScreen>();
    // Calling an empty std::function throws, so the screen has to test its actions before running
    // them.
    screen.Hide();
    EXPECT_FALSE(object.activeSelf());
    screen.Show();
    EXPECT_TRUE(object.activeSelf());
}

}  // namespace
