#pragma once
// Timeline markers that carry a command, and the base of the components that hear
// them: a marker's command goes to OnEvent, and a command nobody takes is logged.

#include "framework/components/TransformBehaviour.h"
#include "platform/animation/Marker.h"
#include "platform/animation/NotificationReceiver.h"

#include <string>

// A marker placed in content as {"type": "TimelineMarker", "command": ...}.
class TimelineMarker : public Marker {};

class TimelineBehaviour : public TransformBehaviour, public NotificationReceiver {
public:
    void OnNotify(PlayableDirector& origin, const Marker& notification, Var context) override;
    // Takes a marker's command; false when the command is not this component's.
    virtual bool OnEvent(const std::string& eventId) {
        (void)eventId;
        return false;
    }
};
