/*
 * Exercises the delayed-call queue of the Application prefab, through the static MessageQueue
 * functions and directly on the CMessageQueue behind them. The fixture builds the prefab first,
 * takes its queue, then binds two callbacks to a listener that logs label, text argument and frame
 * number, so an entry such as "A@3" checks order and timing together. Tests post calls, step
 * frames, then compare the log or the Messages list. A second fixture leaves the prefab out, so
 * the same static functions run with no queue to reach.
 */
#include "framework/messages/CMessageQueue.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/messages/MessageQueue.h"
#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Records the calls it receives as "label@frame".
class Listener : public Behaviour {
public:
    std::vector<std::string> calls;
    // Runs after the call is logged, so a test can post from inside a running call and already
    // find that call counted in calls.
    std::function<void()> inside;
    void funcA(Var wParam, Var) { Note("A", wParam); }
    void funcB(Var wParam, Var) { Note("B", wParam); }

private:
    void Note(const char* label, const Var& wParam) {
        std::string call = label;
        // Only a text argument shows in the log: "late" in frame 4 gives "B:late@4", while any
        // other argument leaves "B@4".
        if (wParam.Is<std::string>()) call.append(":").append(wParam.As<std::string>());
        call.append("@").append(std::to_string(Time::frameCount));
        calls.push_back(call);
        if (inside) inside();
    }
};

class CMessageQueueTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        // The prefab must exist before the next line, which reaches the queue through the
        // application's This.
        GameObject::Instantiate(*Resources::Load<GameObject>("Application"));
        queue = ApplicationBehaviourBase::This->MessageQueue.Get();
        listener = &GameObject::Create("Listener").AddComponent<Listener>();
        a = Callback(listener, &Listener::funcA);
        b = Callback(listener, &Listener::funcB);
    }
    // The (delay, skip) pairs in list order, so a test can check the sorting without running a
    // frame.
    std::vector<std::pair<float, int>> Keys() const {
        std::vector<std::pair<float, int>> keys;
        for (const auto& record : queue->Messages) keys.emplace_back(record->delay, record->skip);
        return keys;
    }
    CMessageQueue* queue = nullptr;
    Listener* listener = nullptr;
    Callback a, b;
};

TEST_F(CMessageQueueTest, PostsWithDelayOrSkipAreSortedByDelayThenBySkip) {
    queue->ON(a, 1.0f, 1);
    queue->ON(a, 2.0f, 1);
    // Skip 0 brings this record to the front although it was posted last with the longest delay.
    // The two records with skip 1 end as 2.0 before 1.0, so equal skips do not promise ascending
    // delays.
    queue->ON(a, 3.0f, 0);
    EXPECT_THAT(Keys(), ElementsAre(std::pair(3.0f, 0), std::pair(2.0f, 1), std::pair(1.0f, 1)));
}

TEST_F(CMessageQueueTest, AReadyCallWaitsBehindAWaitingHeadUntilAReSort) {
    MessageQueue::ON(a, 100.0f);
    MessageQueue::ON(b, Var::Box("late"), {});
    game->RunFrames(3);
    EXPECT_TRUE(listener->calls.empty()) << "only the head is tested";
    // A post with a skip re-sorts the list: the ready call comes first and runs.
    MessageQueue::Skip(a, 5);
    game->RunFrames(1);
    EXPECT_THAT(listener->calls, ElementsAre("B:late@4"));
}

TEST_F(CMessageQueueTest, SkipsCountAfterFramesAndASkipPostedFromARunningCallRunsNextFrame) {
    MessageQueue::Skip(a, 2);
    listener->inside = [&] {
        // The size test lets only the first call post. B runs this hook too, and without the test
        // it would post itself again.
        if (listener->calls.size() == 1) MessageQueue::Skip(b, 1);
    };
    game->RunFrames(5);
    // Posted outside a frame: counted down in the steps of frames 1 and 2, run in frame 3;
    // the call it posts is counted in that same step and runs in frame 4.
    EXPECT_THAT(listener->calls, ElementsAre("A@3", "B@4"));
}

TEST_F(CMessageQueueTest, ACallWithNeitherDelayNorSkipPostedFromARunningCallRunsInTheSameStep) {
    MessageQueue::ON(a);
    listener->inside = [&] {
        if (listener->calls.size() == 1) MessageQueue::ON(b);
    };
    game->RunFrames(1);
    EXPECT_THAT(listener->calls, ElementsAre("A@1", "B@1"));
}

TEST_F(CMessageQueueTest, GameDelaysStallAtTimeScaleZeroWhileRealDelaysRunCapped) {
    Time::timeScale = 0.0f;
    MessageQueue::ON(a, 0.1f);
    MessageQueue::Unscale(b, 0.1f);
    // Long frames: the real-time delay counts at most 1/30 s a frame, so 0.1 s takes three frames.
    for (int i = 0; i < 3; ++i) game->engine().Step(0.5f);
    EXPECT_TRUE(listener->calls.empty());
    // Three capped frames use up 3 x 1/30 = 0.1 s without running the call; it runs in the fourth.
    game->engine().Step(0.5f);
    EXPECT_THAT(listener->calls, ElementsAre("B@4"));
    // However many real seconds pass, the game-time delay of a does not move while the scale is 0.
    for (int i = 0; i < 50; ++i) game->engine().Step(0.5f);
    EXPECT_EQ(listener->calls.size(), 1u);
    Time::timeScale = 1.0f;
    game->RunSeconds(0.2f);
    EXPECT_EQ(listener->calls.size(), 2u);
}

TEST_F(CMessageQueueTest, CancelMatchesArgumentsByReferenceAndIsByValue) {
    // Kept in a variable because Cancel needs this very box, while Is accepts any box with an
    // equal value.
    const Var flag = Var::Box(true);
    MessageQueue::ON(a, flag, {}, 10.0f);
    MessageQueue::ON(a, Var::Box("text"), {}, 10.0f);
    MessageQueue::ON(b, 10.0f);
    EXPECT_TRUE(MessageQueue::Is(a, Var::Box(true)));
    EXPECT_TRUE(MessageQueue::Is(a, Var::Box("text")));
    EXPECT_FALSE(MessageQueue::Is(a, Var::Box(false)));
    // The type counts as well as the value: an int 1 does not match a boxed true.
    EXPECT_FALSE(MessageQueue::Is(a, Var::Box(1)));
    MessageQueue::Cancel(a, Var::Box(true));
    EXPECT_EQ(queue->Messages.size(), 3u) << "a fresh box is another reference";
    MessageQueue::Cancel(a, flag);
    EXPECT_EQ(queue->Messages.size(), 2u);
    // Without arguments the cancel also takes the "text" record of a, and leaves the call to b
    // alone.
    MessageQueue::Cancel(a);
    ASSERT_EQ(queue->Messages.size(), 1u);
    EXPECT_EQ(queue->Messages[0]->CallBack, b);
    // The record left has no arguments, so a pair of empty values finds it and flag no longer
    // does.
    EXPECT_TRUE(queue->Is(Var(), Var()));
    EXPECT_FALSE(queue->Is(flag, Var()));
}

TEST_F(CMessageQueueTest, CallsAboutOneObjectAreCancelledByThatObject) {
    GameObject& member = GameObject::Create("Member");
    MessageQueue::ON(a, Var::Box(Ref<GameObject>(&member)), {}, 5.0f);
    MessageQueue::ON(a, Var::Box(Ref<GameObject>(listener->gameObject())), {}, 5.0f);
    // Another fresh box, yet it matches, because both boxes refer to the same object.
    MessageQueue::Cancel(a, Var::Box(Ref<GameObject>(&member)));
    ASSERT_EQ(queue->Messages.size(), 1u);
    EXPECT_EQ(queue->Messages[0]->wParam.As<Ref<GameObject>>().Get(), &listener->gameObject());
}

TEST_F(CMessageQueueTest, ARecordWithoutACallbackIsDroppedSilently) {
    // Posted on the queue itself, since the static functions refuse an empty callback.
    queue->ON(Var::Box(1), Var(), 0.0f, nullptr, 0);
    MessageQueue::ON(a);
    game->log.Clear();
    game->RunFrames(1);
    EXPECT_THAT(listener->calls, ElementsAre("A@1"));
    EXPECT_TRUE(queue->Messages.empty());
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(CMessageQueueTest, AStoredCallIsPostedWithNeitherDelayNorSkip) {
    auto stored = std::make_shared<tagCallback>(a, Var::Box("kept"));
    const auto record = MessageQueue::Skip(stored);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->delay, 0.0f);
    EXPECT_EQ(record->skip, 0);
    game->RunFrames(1);
    EXPECT_THAT(listener->calls, ElementsAre("A:kept@1"));
    EXPECT_FALSE(MessageQueue::ON(Callback(), 1.0f)) << "an empty callback posts nothing";
}

TEST_F(CMessageQueueTest, ARecordChangedAfterPostingChangesTheQueuedCall) {
    const auto record = MessageQueue::ON(a, 50.0f);
    // The returned record is the queued one, not a copy: with its delay cleared it is ready in the
    // next frame instead of after 50 s.
    record->delay = 0.0f;
    record->wParam = Var::Box("changed");
    game->RunFrames(1);
    EXPECT_THAT(listener->calls, ElementsAre("A:changed@1"));
}

class MessageQueueWithoutApplication : public EngineTest {};

TEST_F(MessageQueueWithoutApplication, EveryCallAnswersNothing) {
    Listener& listener = GameObject::Create("L").AddComponent<Listener>();
    const Callback call(&listener, &Listener::funcA);
    EXPECT_FALSE(MessageQueue::ON(call));
    EXPECT_FALSE(MessageQueue::ON(call, 1.0f));
    EXPECT_FALSE(MessageQueue::Skip(call, 1));
    EXPECT_FALSE(MessageQueue::Unscale(call, 1.0f));
    EXPECT_FALSE(MessageQueue::Is(call));
    MessageQueue::Cancel(call);
    MessageQueue::Clear();
    // Stepping frames shows that the refused posts were not kept for later either.
    game->RunFrames(2);
    EXPECT_TRUE(listener.calls.empty());
}

}  // namespace
