/*
 * Passes the command of a timeline marker to OnEvent(), which derived components override, and
 * logs a command that was refused.
 */
#include "stage/powerups/TimelineBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace {
const bool markerType [[maybe_unused]] = Marker::RegisterType<TimelineMarker>("TimelineMarker");
}

void TimelineBehaviour::OnNotify(PlayableDirector&, const Marker& notification, Var) {
    const auto* marker = dynamic_cast<const TimelineMarker*>(&notification);
    // Markers of other types leave here silently; the log below is for refused commands only.
    if (!marker || OnEvent(marker->command)) return;
    Log::Info("%s: the timeline command \"%s\" is not taken here", gameObject().name.c_str(), marker->command.c_str());
}

REGISTER_COMPONENT(TimelineBehaviour, TransformBehaviour);
