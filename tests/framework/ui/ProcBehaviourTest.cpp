/*
 * Drives scripted touches and mouse buttons through a ProcBehaviour and records what reaches the
 * TouchBehaviour listeners. SetUp creates the object that pumps the events, and the listeners all
 * append to one journal, so its order shows who was offered what and when. The tests also read the
 * finger slots of TouchInterface afterwards. UserInterface::Set works as a gate: input that
 * arrives while it is closed is not offered at that time.
 */
#include "framework/ui/ProcBehaviour.h"

#include "framework/components/UserInterface.h"
#include "framework/ui/TouchBehaviour.h"
#include "platform/loop/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Notes each offered event as label, kind and point cut to whole numbers, such as "first down
// 100,100". It can claim touch-downs through takeDown, while drags and lifts are always passed on.
class Listener : public TouchBehaviour {
public:
    std::string label;
    bool takeDown = false;
    // Not owned, and used by Note without a check, so it must be set before the first event
    // arrives.
    std::vector<std::string>* journal = nullptr;
    bool ONTOUCHDOWN(Vector2 point, const std::shared_ptr<tagTouch>&) override { return Note("down", point, takeDown); }
    bool ONDRAG(Vector2 point, const std::shared_ptr<tagTouch>&) override { return Note("drag", point, false); }
    bool ONTOUCHUP(Vector2 point, const std::shared_ptr<tagTouch>&) override { return Note("up", point, false); }

private:
    bool Note(const char* what, Vector2 point, bool take) {
        journal->push_back(label + " " + what + " " + std::to_string(static_cast<int>(point.x)) + "," +
                           std::to_string(static_cast<int>(point.y)));
        return take;
    }
};

class ProcBehaviourTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("Pump").AddComponent<ProcBehaviour>();
    }
    // Listeners are offered events in the order they are added here, which the first test relies
    // on.
    Listener& AddListener(const std::string& label, bool takeDown = false) {
        Listener& listener = GameObject::Create(label).AddComponent<Listener>();
        listener.label = label;
        listener.takeDown = takeDown;
        listener.journal = &journal;
        return listener;
    }
    std::vector<std::string> journal;
};

TEST_F(ProcBehaviourTest, ListenersAreOfferedInOrderUntilOneTakesTheEvent) {
    // Taking the touch-down keeps it from "second", but does not capture the finger: the drag and
    // the lift still reach both listeners.
    AddListener("first", true);
    AddListener("second");
    game->input.TouchDown(0, {100, 100});
    game->input.TouchMove(0, {103, 104}, ScriptedInput::When::AfterFrames(1));
    game->input.TouchUp(0, {103, 104}, ScriptedInput::When::AfterFrames(1));
    game->RunFrames(4);
    EXPECT_THAT(journal, ElementsAre("first down 100,100", "first drag 103,104", "second drag 103,104",
                                     "first up 103,104", "second up 103,104"));
    const auto slot = TouchInterface::GetTouch(0);
    // The length is the distance from the start: 3 across and 4 up from 100,100 gives 5.
    EXPECT_FLOAT_EQ(slot->length, 5.0f);
    EXPECT_FALSE(slot->is_push);
    EXPECT_EQ(slot->start, Vector2(100, 100));
}

TEST_F(ProcBehaviourTest, AFingerThatDoesNotMoveAndFingersBeyondTheSlotsAreNotOffered) {
    AddListener("only");
    game->input.TouchDown(0, {10, 10});
    game->input.TouchMove(0, {10, 10}, ScriptedInput::When::AfterFrames(1));
    // A finger number without a slot is ignored, and GetTouch answers null for it, as it does for
    // a negative number.
    game->input.TouchDown(12, {50, 50}, ScriptedInput::When::AfterFrames(1));
    game->RunFrames(4);
    EXPECT_THAT(journal, ElementsAre("only down 10,10"));
    EXPECT_EQ(TouchInterface::GetTouch(12), nullptr);
    EXPECT_EQ(TouchInterface::GetTouch(-1), nullptr);
}

TEST_F(ProcBehaviourTest, ALiftWhileTheGateIsClosedIsNotOfferedAndTheSlotStaysPressed) {
    AddListener("only");
    game->input.TouchDown(0, {10, 10});
    game->RunFrames(1);
    // The gate closes before the lift and opens only after two frames, so the lift falls wholly
    // within the closed time. Reopening does not make up for it, which is why is_push is still
    // true at the end.
    UserInterface::Set(false);
    game->input.TouchUp(0, {10, 10});
    game->RunFrames(2);
    UserInterface::Set(true);
    game->RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("only down 10,10"));
    EXPECT_TRUE(TouchInterface::GetTouch(0)->is_push);
}

TEST_F(ProcBehaviourTest, OnADesktopTheMouseButtonsStandInForFingersAndAMissedReleaseIsReported) {
    Application::platform = RuntimePlatform::WindowsPlayer;
    AddListener("only");
    game->input.hasMouse = true;
    game->input.MouseDown(0, {200, 300});
    game->input.MouseMove({210, 300}, ScriptedInput::When::AfterFrames(1));
    game->RunFrames(2);
    // Pressing gives a touch-down and a drag offer in the same frame; the drag finds the
    // point unchanged and offers nothing.
    EXPECT_THAT(journal, ElementsAre("only down 200,300", "only drag 210,300"));
    // Unlike the finger's lift in the test above, a mouse release missed behind the closed gate is
    // reported in the first frame after it opens, and the slot is freed.
    UserInterface::Set(false);
    game->input.MouseUp(0, {210, 300});
    game->RunFrames(2);
    UserInterface::Set(true);
    game->RunFrames(1);
    EXPECT_EQ(journal.back(), "only up 210,300");
    EXPECT_FALSE(TouchInterface::GetTouch(0)->is_push);
}

TEST_F(ProcBehaviourTest, ADestroyedListenerLeavesTheRegistry) {
    Listener& gone = AddListener("gone");
    AddListener("kept");
    Object::Destroy(&gone.gameObject());
    game->RunFrames(1);
    game->input.Tap({5, 5});
    game->RunFrames(3);
    EXPECT_THAT(journal, ElementsAre("kept down 5,5", "kept up 5,5"));
    // One entry is left of two, so the destroyed listener is really out of the list and not merely
    // silent.
    EXPECT_EQ(TouchBehaviour::GetList().size(), 1u);
}

}  // namespace
