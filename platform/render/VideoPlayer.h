#pragma once
// VideoPlayer: plays a video file named by its url on its object. Nothing is
// decoded: the player keeps its state (prepared once asked to play or prepare a
// url whose file exists, playing, playback speed) for the code that drives it.

#include "platform/scene/Behaviour.h"

#include <string>

class VideoPlayer : public Behaviour {
public:
    std::string url;              // a local file path
    float playbackSpeed = 1.0f;

    // Prepares the url: prepared when the file exists, else not (after one log line a url).
    void Prepare();
    // Prepares when needed and plays once prepared.
    void Play();
    void Stop();
    [[nodiscard]] bool isPrepared() const { return prepared && preparedUrl == url; }
    [[nodiscard]] bool isPlaying() const { return playing && isPrepared(); }

private:
    bool prepared = false;
    bool playing = false;
    std::string preparedUrl;
    std::string reportedUrl;
};
