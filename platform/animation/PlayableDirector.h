#pragma once
// PlayableDirector: plays a TimelineAsset on the scene. Tracks are bound to
// objects by track name (content: "bindings"; code: SetGenericBinding), so a
// binding also serves another asset with a track of that name.
//
// The animation system advances a playing director once a frame, in the frame's
// animation step after the animators, by the frame's game time, while it is
// enabled and its object active. Each step moves the playhead from `time` on;
// every marker in [old time, new time) (up to and including the end on the last
// step) notifies the receivers of its track's bound object once, in time order
// across tracks; activation and animation tracks apply at the new time. At the
// end the director stops: `time` returns to 0 and `stopped` is raised.
//
// With `playOnAwake` it plays from the start whenever it becomes enabled and
// active; it stops, without the stopped notification, whenever it stops being
// so. Stop() from code stops and raises `stopped` when it was playing. Activation
// tracks leave their objects as the last step set them.

#include "platform/animation/TimelineAsset.h"
#include "platform/content/FieldCodec.h"
#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

struct TimelineBinding {
    std::string track;    // the track's name
    Ref<Object> target;   // a game object, or a component (its object; an animation track its Animator)

    static void Describe(RecordFields<TimelineBinding>& fields);
};

class PlayableDirector : public Behaviour {
public:
    Ref<TimelineAsset> playableAsset;        // set in content ({"asset": "Timelines/..."}); may be empty
    bool playOnAwake = true;
    std::vector<TimelineBinding> bindings;   // set in content
    double time = 0.0;                       // the playhead, seconds

    // Plays from `time`; a director already playing its asset goes on, one whose
    // asset was replaced starts the new one from 0. Without an asset: a log line.
    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const { return playing; }
    [[nodiscard]] double duration() const;

    // The object bound to the track (by its name); null when none.
    [[nodiscard]] Object* GetGenericBinding(const TrackAsset* track) const;
    // Binds the track (by its name) to `value`; null clears the binding.
    void SetGenericBinding(const TrackAsset* track, Object* value);

    // Raised when the timeline reaches its end or Stop() ends a play.
    Event<PlayableDirector&> stopped;

    // The animation system's step: advances by `seconds` of game time.
    void Advance(float seconds);

protected:
    void EngineCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ApplyTracks(TimelineAsset& asset, double to, bool atEnd);
    // Notifies the markers in [from, to) (to included at the end); false when the play ended meanwhile.
    bool NotifyMarkers(TimelineAsset& asset, double from, double to, bool atEnd);
    [[nodiscard]] GameObject* BoundObject(const TrackAsset& track) const;

    Ref<TimelineAsset> playingAsset;   // the asset of the current play
    bool playing = false;
    int playCount = 0;                 // tells a restarted play from the one a callback interrupted
    bool warnedNoAsset = false;
};
