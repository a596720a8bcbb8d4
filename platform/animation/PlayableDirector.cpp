/*
 * Plays a timeline step by step: Advance moves the playhead, ApplyTracks sets the bound objects to
 * the new time, NotifyMarkers then reports the markers passed, and reaching the end raises
 * `stopped`. Callbacks run inside a step and may stop, restart or destroy the director, so Play,
 * Stop, deactivation and the regular end raise playCount, and a step gives up once the count
 * differs from the one it began with. Bindings are looked up by track name at each use, so a
 * rebinding counts from the next lookup.
 */
#include "platform/animation/PlayableDirector.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/NotificationReceiver.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

void TimelineBinding::Describe(RecordFields<TimelineBinding>& fields) {
    fields.Add("track", &TimelineBinding::track).Add("target", &TimelineBinding::target);
}

// Registration does not depend on playing: Advance returns at once while the director is idle.
void PlayableDirector::EngineCreated() {
    AnimationSystem::Get().AddDirector(*this);
    Behaviour::EngineCreated();
}

void PlayableDirector::OnActivated() {
    if (!playOnAwake || !playableAsset) return;
    time = 0.0;
    // Play() may have been called before activation; without clearing the flag, Play() below would
    // take its "already playing" exit and not count a new play.
    playing = false;
    Play();
}

void PlayableDirector::OnDeactivated() {
    if (!playing) return;
    playing = false;
    // The count tells a step in progress that its play is over even if the same callback activates
    // the director again and `playing` is true once more.
    ++playCount;
    time = 0.0;
}

double PlayableDirector::duration() const {
    // During a play the length is that of the asset being played, even if playableAsset has been
    // replaced since.
    const TimelineAsset* asset = playing ? playingAsset.Get() : playableAsset.Get();
    return asset ? asset->duration() : 0.0;
}

void PlayableDirector::Play() {
    if (!playableAsset) {
        if (!warnedNoAsset) Log::Warning("PlayableDirector: [%s] has no timeline to play", name().c_str());
        warnedNoAsset = true;
        return;
    }
    if (playing && playingAsset.Get() == playableAsset.Get()) return;
    // Only a swap of assets in mid-play rewinds. An idle director keeps `time`, so a caller can
    // set the playhead first and then call Play().
    if (playing) time = 0.0;
    playingAsset = playableAsset;
    playing = true;
    ++playCount;
}

void PlayableDirector::Stop() {
    if (!playing) return;
    playing = false;
    // State is settled before `stopped` is raised, so a handler that calls Play() starts a fresh
    // play from 0 that nothing here overwrites.
    ++playCount;
    time = 0.0;
    stopped.Invoke(*this);
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    if (!track) return nullptr;
    // The first entry with the name decides, even when its target is null; SetGenericBinding
    // changes that same first entry, so duplicates further on have no effect.
    for (const TimelineBinding& binding : bindings)
        if (binding.track == track->name) return binding.target.Get();
    return nullptr;
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value) {
    if (!track) return;
    for (TimelineBinding& binding : bindings) {
        if (binding.track != track->name) continue;
        // A null value leaves the entry in place with an empty target, which reads back as
        // unbound.
        binding.target = Ref<Object>(value);
        return;
    }
    bindings.push_back({.track = track->name, .target = Ref<Object>(value)});
}

GameObject* PlayableDirector::BoundObject(const TrackAsset& track) const {
    Object* bound = GetGenericBinding(&track);
    // dynamic_cast of null gives null, so an unbound track and a target that is neither a game
    // object nor a component both end as null.
    if (auto* object = dynamic_cast<GameObject*>(bound)) return object;
    if (auto* component = dynamic_cast<Component*>(bound)) return &component->gameObject();
    return nullptr;
}

void PlayableDirector::Advance(float seconds) {
    if (!playing) return;
    TimelineAsset* asset = playingAsset.Get();
    if (!asset) {
        // The asset was unloaded under the play.
        playing = false;
        time = 0.0;
        return;
    }
    const int play = playCount;
    // Held for the step: a callback that plays another asset must not let this one be unloaded under the loops.
    const Ref<TimelineAsset> keep = playingAsset;
    const double end = asset->duration();
    // `time` is public and may have been set past the end; clamping keeps the marker window from
    // running backwards. With a length of 3.0, a step of 0.2 from 2.9 gives to = 3.0 and atEnd.
    const double from = std::min(time, end);
    const double to = std::min(from + std::max(0.0, static_cast<double>(seconds)), end);
    const bool atEnd = to >= end;
    // Stored before any callback runs, so receivers and activated objects read the new playhead.
    time = to;
    ApplyTracks(*asset, to, atEnd);
    if (!IsAlive() || !playing || playCount != play) return;
    if (!NotifyMarkers(*asset, from, to, atEnd)) return;
    if (!atEnd) return;
    // As in Stop(), the play is closed before the event, so a handler may start the next one.
    playing = false;
    ++playCount;
    time = 0.0;
    stopped.Invoke(*this);
}

void PlayableDirector::ApplyTracks(TimelineAsset& asset, double to, bool atEnd) {
    const int play = playCount;
    // Clips are half open, so of two adjoining clips just the later one covers the joint. On the
    // last step the end counts too: a clip from 1 to 3 in a timeline of 3.0 still covers 3.0, and
    // its object stays active after the play.
    auto covers = [atEnd](const TimelineClip& clip, double at) {
        return clip.start <= at && (at < clip.end() || (atEnd && at <= clip.end()));
    };
    for (TrackAsset* track : asset.GetOutputTracks()) {
        if (track->type == TrackType::Marker) continue;
        GameObject* bound = BoundObject(*track);
        if (!bound) continue;
        if (track->type == TrackType::Activation) {
            const bool active = std::any_of(track->clips.begin(), track->clips.end(),
                                            [&](const TimelineClip& clip) { return covers(clip, to); });
            // SetActive is called on a change only, not once a frame.
            if (bound->activeSelf() != active) bound->SetActive(active);
        } else {
            // A binding to an Animator is used directly; otherwise the bound object is searched
            // for one.
            Animator* animator = dynamic_cast<Animator*>(GetGenericBinding(track));
            if (!animator) animator = bound->GetComponent<Animator>();
            if (!animator) continue;
            // The clip under the playhead poses the animator at the clip's own time; its
            // controller takes over again once the playhead leaves the clip.
            const auto clip = std::find_if(track->clips.begin(), track->clips.end(),
                                           [&](const TimelineClip& candidate) { return covers(candidate, to); });
            // With overlapping clips the one that starts first wins, because the clips are sorted
            // by start.
            if (clip == track->clips.end()) continue;
            const AnimatorController* controller = animator->runtimeAnimatorController();
            const int state = controller ? controller->FindState(clip->state) : -1;
            // The animator takes a fraction of the state's length, not seconds: playhead 1.25,
            // clip start 0.5 and a state of 1.5 seconds give 0.5. An unknown state counts as one
            // second long.
            const float length = state >= 0 ? controller->states[state].lengthSeconds : 1.0f;
            animator->Play(clip->state, static_cast<float>((to - clip->start) / length));
        }
        // SetActive can run scene code that ends or restarts this play; the remaining tracks must
        // then be left alone.
        if (!IsAlive() || !playing || playCount != play) return;
    }
}

bool PlayableDirector::NotifyMarkers(TimelineAsset& asset, double from, double to, bool atEnd) {
    struct Due {
        const Marker* marker;
        const TrackAsset* track;
    };
    // Due markers are gathered before any callback runs. The raw pointers stay valid because
    // Advance holds the asset for the whole step.
    std::vector<Due> due;
    for (const TrackAsset* track : asset.GetOutputTracks())
        for (const auto& marker : track->markers)
            if (marker->time >= from && (marker->time < to || (atEnd && marker->time <= to)))
                due.push_back({marker.get(), track});
    // Tracks were gathered one after another, so their markers need merging by time; the stable
    // sort keeps track order for equal times.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.marker->time < b.marker->time; });
    const int play = playCount;
    for (const Due& entry : due) {
        // Looked up per marker, so a receiver that rebinds the track redirects its later markers
        // in this same step.
        GameObject* target = BoundObject(*entry.track);
        if (!target) target = &gameObject();
        // References rather than plain pointers: an earlier receiver may destroy a later one,
        // which then tests as empty and is passed over.
        std::vector<Ref<Component>> receivers;
        for (Component* component : target->GetComponents<Component>())
            if (dynamic_cast<NotificationReceiver*>(component)) receivers.emplace_back(component);
        for (const Ref<Component>& receiver : receivers) {
            if (!receiver) continue;
            dynamic_cast<NotificationReceiver*>(receiver.Get())->OnNotify(*this, *entry.marker, Var());
            if (!IsAlive() || !playing || playCount != play) return false;
        }
    }
    return true;
}

// Content can set these three fields; the playhead and the play state are not listed.
REGISTER_COMPONENT(PlayableDirector, Behaviour, FIELD(PlayableDirector, playableAsset),
                   FIELD(PlayableDirector, playOnAwake), FIELD(PlayableDirector, bindings));
