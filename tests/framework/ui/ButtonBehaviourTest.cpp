/*
 * Clicks buttons directly through OnClick() and checks both the action and the logged sound. A
 * click passes two conditions, the shared UserInterface gate and the button's own IsAllow(), and a
 * refusal by either leaves the action undone. Closing a view shuts that gate for a while, which is
 * seen through a second button that has nothing to do with the view.
 */
#include "framework/ui/ButtonBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/components/SoundComponent.h"
#include "framework/components/UserInterface.h"
#include "framework/messages/CSound.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "tests/framework/ApplicationWithSound.h"

#include <gtest/gtest.h>

namespace {

// Counts the clicks that get through to ONCLICK(), with a switch for the button's own permission,
// so that a test can tell a refused click from an accepted one.
class CountingButton : public ButtonBehaviour {
public:
    int actions = 0;
    bool allow = true;
    bool ONCLICK() override {
        ++actions;
        return true;
    }
    bool IsAllow() override { return allow; }
};

class ButtonBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("audio"); }
    void SetUp() override {
        EngineTest::SetUp();
        MakeApplicationWithSound();
        GameObject& sounds = GameObject::Create("Sounds");
        GameObject& click = GameObject::Create("Button");
        click.transform().SetParent(&sounds.transform(), false);
        click.AddComponent<SoundComponent>().clip = Resources::Load<AudioClip>("Sounds/tick");
        // Added once the child with the clip is in place below it.
        sounds.AddComponent<SoundController>();
        GameObject& viewObject = GameObject::Create("View");
        view = &viewObject.AddComponent<ViewBehaviour>();
        GameObject& closeObject = GameObject::Create("Close");
        closeObject.transform().SetParent(&viewObject.transform(), false);
        close = &closeObject.AddComponent<ButtonClose>();
        button = &GameObject::Create("Counting").AddComponent<CountingButton>();
        // One frame lets the new components start. The log is cleared after it, so the tests count
        // sounds from zero.
        game->RunFrames(1);
        AudioLog::Clear();
    }
    ViewBehaviour* view = nullptr;
    ButtonClose* close = nullptr;
    CountingButton* button = nullptr;
};

TEST_F(ButtonBehaviourTest, AClickSoundsAndActsOnlyWhileTheGateAndTheButtonAllowIt) {
    button->OnClick();
    EXPECT_EQ(button->actions, 1);
    EXPECT_EQ(AudioLog::Entries().size(), 1u);
    button->allow = false;
    button->OnClick();
    EXPECT_EQ(button->actions, 1);
    EXPECT_EQ(AudioLog::Entries().size(), 1u) << "no sound either";
    button->allow = true;
    // The button allows the click again here, so only the shared gate can stop it. The gate is
    // static state and is opened again at the end.
    UserInterface::Set(false);
    button->OnClick();
    EXPECT_EQ(button->actions, 1);
    UserInterface::Set(true);
}

TEST_F(ButtonBehaviourTest, ClosingAViewBlocksEveryClickForHalfASecond) {
    // A Ref turns false once its object is destroyed. The raw pointers view and close dangle from
    // that point and must not be used after the next frame.
    Ref<GameObject> viewObject = &view->gameObject();
    EXPECT_EQ(close->View(), view);
    close->OnClick();
    // Sent in the same frame as the close, so the block has to take effect at once and not when
    // the view disappears.
    button->OnClick();
    EXPECT_EQ(button->actions, 0);
    EXPECT_EQ(AudioLog::Entries().size(), 1u) << "only the close button's own click sounded";
    game->RunFrames(1);
    EXPECT_FALSE(viewObject);
    // Together with the frame above this is slightly longer than the half second of the block.
    game->RunSeconds(0.5f);
    button->OnClick();
    EXPECT_EQ(button->actions, 1);
}

}  // namespace
