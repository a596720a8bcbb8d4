#pragma once
// TimelineAsset: a timed sequence of tracks, loaded from "<path>.timeline.json"
// and named after its file:
//
//   { "duration": 3.0,
//     "tracks": [ {"name": "Strike", "type": "activation", "clips": [{"start": 0, "duration": 2}]},
//                 {"name": "Hero", "type": "animation", "clips": [{"start": 0.5, "duration": 1, "state": "Run"}]},
//                 {"name": "Signals", "type": "marker",
//                  "markers": [{"time": 1.0, "type": "TimelineMarker", "command": "Shake"}]} ] }
//
// Every track may carry markers. A director binds tracks to objects by name
// (PlayableDirector::SetGenericBinding). An activation track keeps its bound
// object active while the playhead is inside one of its clips and inactive
// outside them; while the playhead is inside a clip of an animation track, its
// bound Animator is held in the clip's state at the clip's own time (the
// controller's transitions resume after the clip); a marker track only carries
// markers. Without
// "duration" the timeline lasts until its last clip or marker ends. Bad entries
// (an unknown track type or one given by number, a clip without a positive duration, an animation clip
// without a state) are logged with the file and skipped.

#include "platform/animation/Marker.h"
#include "platform/core/Object.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

enum class TrackType { Activation, Animation, Marker };

struct TimelineClip {
    double start = 0.0;      // seconds
    double duration = 0.0;   // seconds, positive
    std::string state;       // animation tracks: the state the bound animator plays
    [[nodiscard]] double end() const { return start + duration; }
};

class TrackAsset {
public:
    std::string name;
    TrackType type = TrackType::Marker;
    std::vector<TimelineClip> clips;              // in time order
    std::vector<std::unique_ptr<Marker>> markers; // in time order
};

class TimelineAsset final : public Object {
public:
    [[nodiscard]] std::string GetName() const override { return name; }

    // Builds a timeline from its parsed file; null (after a log line) when it is not an object.
    [[nodiscard]] static std::unique_ptr<TimelineAsset> Read(const nlohmann::json& document, const std::string& file);

    [[nodiscard]] double duration() const { return durationSeconds; }
    // The tracks that drive bound objects or carry markers, in file order.
    [[nodiscard]] std::vector<TrackAsset*> GetOutputTracks() const;
    [[nodiscard]] TrackAsset* FindTrack(const std::string& trackName) const;

    std::string name;
    double durationSeconds = 0.0;
    std::vector<std::unique_ptr<TrackAsset>> tracks;
};
