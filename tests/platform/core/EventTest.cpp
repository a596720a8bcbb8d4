/*
 * Checks on one event that handlers run in the order added and may change the list during a call.
 */
#include "platform/core/Event.h"

#include <gmock/gmock.h>

namespace {

TEST(Event, CallsHandlersInOrderAndChangesTakeEffectFromTheNextCall) {
    Event<int> event;
    std::vector<std::string> calls;
    int second = 0;
    event.Add([&](int value) { calls.push_back("first " + std::to_string(value)); });
    second = event.Add([&](int value) {
        calls.push_back("second " + std::to_string(value));
        // Removing itself and adding another leaves the running call alone, so "late" first
        // appears with 2.
        event.Remove(second);
        event.Add([&](int late) { calls.push_back("late " + std::to_string(late)); });
    });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(calls, testing::ElementsAre("first 1", "second 1", "first 2", "late 2"));
    EXPECT_EQ(event.Count(), 2);
    event.Clear();
    event.Invoke(3);
    EXPECT_EQ(calls.size(), 4u);
}

}  // namespace
