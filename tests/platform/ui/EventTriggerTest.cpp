#include "platform/ui/EventTrigger.h"

#include "tests/platform/ui/UiTestSupport.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Triggers: "Pad" carries an event trigger whose entries call the disabled
// TriggerTarget of "Listener": OnPress on down, OnRelease(Pad) on up, and on click
// an unknown operation, then OnPress through the object itself.
class EventTriggerTest : public UiTest {};

TEST_F(EventTriggerTest, EntriesCallTheirOperationsOnADisabledComponent) {
    Load("Triggers");
    PressAt({540, 960});
    EXPECT_THAT(UiJournal(), ElementsAre("press"));
    ReleaseAt({540, 960});
    EXPECT_THAT(UiJournal(), ElementsAre("press", "release:Pad", "press"));
}

TEST_F(EventTriggerTest, AnUnknownOperationIsLoggedOnceAndSkipped) {
    Load("Triggers");
    TapAt({540, 960});
    TapAt({540, 960});
    EXPECT_EQ(game->log.Count("[TriggerTarget] has no operation [NoSuchOperation]"), 1);
    EXPECT_EQ(std::count(UiJournal().begin(), UiJournal().end(), "press"), 4);
}

TEST_F(EventTriggerTest, CodeListenersRunAfterTheBoundCalls) {
    Load("Triggers");
    auto& trigger = Get<EventTrigger>("Pad");
    ASSERT_EQ(trigger.triggers.size(), 3u);
    trigger.triggers[0].listeners.Add([](PointerEventData& data) {
        UiJournal().push_back("listener at " + std::to_string(static_cast<int>(data.position.x)));
    });
    PressAt({540, 960});
    EXPECT_THAT(UiJournal(), ElementsAre("press", "listener at 540"));
}

}  // namespace
