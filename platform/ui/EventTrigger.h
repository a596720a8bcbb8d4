#pragma once
// EventTrigger: pointer events of its object bound in content to operations of
// components (see UiOperations.h), for elements that are not buttons:
//   {"type": "EventTrigger", "triggers": [{"eventID": 2, "callback": [call, ...]}]}
// Entries of the kinds PointerDown (2), PointerUp (3) and PointerClick (4) run;
// the other kinds are kept but never sent. Each entry runs its bound calls, then
// the handlers added to `listeners`, whether or not the called components are enabled.

#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiOperations.h"

#include <vector>

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected, Select,
    Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel
};

struct EventTriggerEntry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    std::vector<UiCall> callback;            // bound in content
    Event<PointerEventData&> listeners;      // added in code

    static void Describe(RecordFields<EventTriggerEntry>& fields);
};

class EventTrigger : public Behaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    std::vector<EventTriggerEntry> triggers;

    void OnPointerDown(PointerEventData& eventData) override { Run(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Run(EventTriggerType::PointerClick, eventData); }

private:
    void Run(EventTriggerType kind, PointerEventData& eventData);
};
