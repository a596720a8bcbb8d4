#pragma once
// VideoPlayer: plays a video file onto its object (a banner, an advert). No video is
// decoded here: the player keeps its state. Prepare() makes it ready when its `url`
// names a file that exists; Play() plays a prepared video.

#include "platform/scene/Component.h"

#include <string>

class VideoPlayer final : public Component {
public:
    std::string url;              // a local file path
    float playbackSpeed = 1.0f;

    // Readies the video at `url`: prepared when that file exists, otherwise not.
    void Prepare();
    void Play();
    void Stop();
    [[nodiscard]] bool isPrepared() const { return prepared && preparedUrl == url; }
    [[nodiscard]] bool isPlaying() const { return playing && isPrepared(); }

private:
    bool prepared = false;
    bool playing = false;
    std::string preparedUrl;
};
