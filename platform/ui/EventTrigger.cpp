/*
 * Names an entry's content fields and runs the entries of one event kind in list order.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/content/ComponentRegistry.h"

void EventTriggerEntry::Describe(RecordFields<EventTriggerEntry>& fields) {
    fields.Add("eventID", &EventTriggerEntry::eventID).Add("callback", &EventTriggerEntry::callback);
}

void EventTrigger::Run(EventTriggerType kind, PointerEventData& eventData) {
    // Copied: a call may replace the entries or end this component.
    const std::vector<EventTriggerEntry> snapshot = triggers;
    for (const EventTriggerEntry& entry : snapshot) {
        if (entry.eventID != kind) continue;
        // Bound calls come before code listeners within each entry, so a second matching entry
        // starts only after the first one's listeners.
        UiOperations::InvokeAll(entry.callback, &eventData);
        entry.listeners.Invoke(eventData);
    }
}

REGISTER_COMPONENT(EventTrigger, Behaviour, FIELD(EventTrigger, triggers));
