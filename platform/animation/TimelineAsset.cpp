/*
 * Turns a parsed timeline document into a TimelineAsset and keeps the table of marker types that
 * content can name. The resource cache calls TimelineAsset::Read through the kind registered here;
 * a TimelineReader then reads tracks, their clips and their markers, and works out the length
 * last. Bad entries are logged and dropped one by one, so only a document that is not an object
 * yields null. Clips and markers leave the reader sorted by time, which the director relies on
 * when it picks a clip. Marker types must be registered before a timeline that uses them is read.
 */
#include "platform/animation/TimelineAsset.h"

#include "platform/content/FieldCodec.h"
#include "platform/content/ResourceCache.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

namespace {

// A local static is built on first use, so AddType works from static initializers of other source
// files, whose order is not fixed.
std::map<std::string, Marker::Factory>& MarkerTypes() {
    static std::map<std::string, Marker::Factory> types;
    return types;
}

// Reads one document. It keeps a reference to the JSON, so the document must outlive the reader;
// TimelineAsset::Read uses it as a temporary for one call.
class TimelineReader {
public:
    TimelineReader(const nlohmann::json& document, std::string file) : document(document), file(std::move(file)) {}

    std::unique_ptr<TimelineAsset> Read() {
        if (!document.is_object()) {
            Warn("a timeline is an object of its duration and tracks; nothing loaded");
            return nullptr;
        }
        auto timeline = std::make_unique<TimelineAsset>();
        const std::string fileName = std::filesystem::path(file).filename().string();
        // Cut at the first dot: "Timelines/Intro.timeline.json" gives "Intro", and
        // "Boss.v2.timeline.json" gives "Boss".
        timeline->name = fileName.substr(0, fileName.find('.'));
        if (const auto tracks = document.find("tracks"); tracks != document.end()) {
            if (tracks->is_array()) {
                for (const nlohmann::json& entry : *tracks)
                    if (auto track = ReadTrack(entry)) timeline->tracks.push_back(std::move(track));
            } else {
                Warn("[tracks] is not a list; the timeline is empty");
            }
        }
        // The fallback length is the latest clip end or marker time. Clips ending at 2.0 and 1.5
        // with a marker at 1.0 give 2.0; a timeline with no entries gives 0.
        double end = 0.0;
        for (const auto& track : timeline->tracks) {
            for (const TimelineClip& clip : track->clips) end = std::max(end, clip.end());
            for (const auto& marker : track->markers) end = std::max(end, marker->time);
        }
        timeline->durationSeconds = end;
        if (const auto duration = document.find("duration"); duration != document.end()) {
            // A given duration wins even when it is shorter than the content; the director stops
            // there, so markers beyond it do not fire. Zero is accepted, a negative number is not.
            if (duration->is_number() && duration->get<double>() >= 0.0) timeline->durationSeconds = duration->get<double>();
            else Warn("[duration] is not a number of seconds; the end of the last clip or marker is used");
        }
        return timeline;
    }

private:
    void Warn(const std::string& what) const { Log::Warning("Resources: [%s] %s", file.c_str(), what.c_str()); }

    // A missing key and a value that is not a string both read as empty, without a log line.
    static std::string Text(const nlohmann::json& entry, const char* key) {
        const auto found = entry.find(key);
        return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
    }
    // Whole numbers and fractions are both accepted; a value of another kind gives the fallback.
    static double Number(const nlohmann::json& entry, const char* key, double fallback) {
        const auto found = entry.find(key);
        return found != entry.end() && found->is_number() ? found->get<double>() : fallback;
    }

    std::unique_ptr<TrackAsset> ReadTrack(const nlohmann::json& entry) {
        if (!entry.is_object()) {
            Warn("a track that is not an object; skipped");
            return nullptr;
        }
        auto track = std::make_unique<TrackAsset>();
        track->name = Text(entry, "name");
        // The type is settled before the entries are read, because ReadClip decides by it which
        // clips are valid. A track without a type is a marker track.
        const std::string type = FieldRead::Name(entry, "type");
        if (type == "activation") track->type = TrackType::Activation;
        else if (type == "animation") track->type = TrackType::Animation;
        else if (type == "marker" || type.empty()) track->type = TrackType::Marker;
        else {
            Warn("track [" + track->name + "] has the unknown type [" + type + "]; skipped");
            return nullptr;
        }
        // A missing or non-list "clips" leaves the track without clips and logs nothing; "markers"
        // is treated the same way.
        if (const auto clips = entry.find("clips"); clips != entry.end() && clips->is_array()) {
            for (const nlohmann::json& clip : *clips) ReadClip(*track, clip);
        }
        if (const auto markers = entry.find("markers"); markers != entry.end() && markers->is_array()) {
            for (const nlohmann::json& marker : *markers) ReadMarker(*track, marker);
        }
        // Stable, so clips with the same start keep their file order and the first one listed is
        // the one the director picks.
        std::stable_sort(track->clips.begin(), track->clips.end(),
                         [](const TimelineClip& a, const TimelineClip& b) { return a.start < b.start; });
        std::stable_sort(track->markers.begin(), track->markers.end(),
                         [](const auto& a, const auto& b) { return a->time < b->time; });
        return track;
    }

    void ReadClip(TrackAsset& track, const nlohmann::json& entry) {
        if (track.type == TrackType::Marker) {
            Warn("marker track [" + track.name + "] has a clip; skipped");
            return;
        }
        TimelineClip clip;
        // An entry that is not an object keeps the default duration of 0 and is rejected by the
        // duration check below.
        if (entry.is_object()) {
            // A negative start moves to 0 without shortening the clip: start -1 with duration 2
            // covers 0 to 2.
            clip.start = std::max(0.0, Number(entry, "start", 0.0));
            clip.duration = Number(entry, "duration", 0.0);
            clip.state = Text(entry, "state");
        }
        if (clip.duration <= 0.0) {
            Warn("track [" + track.name + "] has a clip without a positive duration; skipped");
            return;
        }
        // Activation clips need no state, since only their time span is used.
        if (track.type == TrackType::Animation && clip.state.empty()) {
            Warn("animation track [" + track.name + "] has a clip without a state; skipped");
            return;
        }
        track.clips.push_back(clip);
    }

    void ReadMarker(TrackAsset& track, const nlohmann::json& entry) {
        if (!entry.is_object()) {
            Warn("track [" + track.name + "] has a marker that is not an object; skipped");
            return;
        }
        const std::string type = Text(entry, "type");
        // Null here means a named type that could not be made; an absent type, or one that is not
        // a string, is a plain marker from the start.
        std::unique_ptr<Marker> marker = type.empty() ? std::make_unique<Marker>() : Marker::Create(type);
        if (!marker) {
            Warn("track [" + track.name + "] has a marker of the unknown type [" + type + "]; read as a plain marker");
            // The fallback keeps the time and command, so receivers still hear the marker, though
            // not as the named type.
            marker = std::make_unique<Marker>();
        }
        // Set after creation, so these values replace whatever the factory put in the two fields.
        // Times before 0 move to 0.
        marker->time = std::max(0.0, Number(entry, "time", 0.0));
        marker->command = Text(entry, "command");
        track.markers.push_back(std::move(marker));
    }

    const nlohmann::json& document;
    std::string file;
};

// The constant exists for its initializer, which registers the reader when the program starts.
const bool timelineKind = ResourceCache::RegisterKind(
    "timeline", [](const nlohmann::json& document, const std::string& file) -> std::unique_ptr<Object> {
        return TimelineAsset::Read(document, file);
    });

}  // namespace

// Adding a name again replaces its factory. The constant true lets a caller register from the
// initializer of a static variable.
bool Marker::AddType(const std::string& typeName, Factory factory) {
    MarkerTypes()[typeName] = std::move(factory);
    return true;
}

std::unique_ptr<Marker> Marker::Create(const std::string& typeName) {
    const auto found = MarkerTypes().find(typeName);
    // Calls the factory, so each request runs it anew; an unknown name gives null and the caller
    // chooses the fallback.
    return found == MarkerTypes().end() ? nullptr : found->second();
}

std::unique_ptr<TimelineAsset> TimelineAsset::Read(const nlohmann::json& document, const std::string& file) {
    return TimelineReader(document, file).Read();
}

// The list is a fresh copy, but the tracks stay owned by the asset and the pointers are good only
// while it lives.
std::vector<TrackAsset*> TimelineAsset::GetOutputTracks() const {
    std::vector<TrackAsset*> outputs;
    for (const auto& track : tracks) outputs.push_back(track.get());
    return outputs;
}

// Names need not be unique; the first track in file order is returned.
TrackAsset* TimelineAsset::FindTrack(const std::string& trackName) const {
    for (const auto& track : tracks)
        if (track->name == trackName) return track.get();
    return nullptr;
}
