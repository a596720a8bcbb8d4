#pragma once
// EventTrigger: pointer events of its object bound in content to operations of
// components (see UiOperations.h), for elements that are not buttons:
//   {"type": "EventTrigger", "triggers": [{"eventID": "PointerDown", "callback": [call, ...]}]}
// Entries of the kinds PointerDown, PointerUp and PointerClick run;
// the other kinds are kept but never sent. Each entry runs its bound calls, then
// the handlers added to `listeners`, whether or not the called components are enabled.

#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiOperations.h"

#include <vector>

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected, Select,
    Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel
};

template <>
struct EnumNames<EventTriggerType> {
    static constexpr EnumName<EventTriggerType> values[] = {
        {EventTriggerType::PointerEnter, "PointerEnter"}, {EventTriggerType::PointerExit, "PointerExit"},
        {EventTriggerType::PointerDown, "PointerDown"}, {EventTriggerType::PointerUp, "PointerUp"},
        {EventTriggerType::PointerClick, "PointerClick"}, {EventTriggerType::Drag, "Drag"},
        {EventTriggerType::Drop, "Drop"}, {EventTriggerType::Scroll, "Scroll"},
        {EventTriggerType::UpdateSelected, "UpdateSelected"}, {EventTriggerType::Select, "Select"},
        {EventTriggerType::Deselect, "Deselect"}, {EventTriggerType::Move, "Move"},
        {EventTriggerType::InitializePotentialDrag, "InitializePotentialDrag"},
        {EventTriggerType::BeginDrag, "BeginDrag"}, {EventTriggerType::EndDrag, "EndDrag"},
        {EventTriggerType::Submit, "Submit"}, {EventTriggerType::Cancel, "Cancel"}};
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
