#pragma once
// NotificationReceiver: a component that hears the markers of a timeline. When
// the playhead of a PlayableDirector passes a marker, OnNotify runs on every
// component of the track's bound object that is a NotificationReceiver (the
// director's own object for a track without a binding), in component order,
// during the frame's animation step, whether or not the component is enabled
// (receivers test their own flags). `context` is empty.

#include "platform/core/Var.h"

class Marker;
class PlayableDirector;

class NotificationReceiver {
public:
    virtual ~NotificationReceiver() = default;
    virtual void OnNotify(PlayableDirector& origin, const Marker& notification, Var context) = 0;
};
