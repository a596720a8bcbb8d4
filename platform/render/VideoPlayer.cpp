/*
 * Tracks whether a video counts as playing, based on whether its url names an existing file.
 */
#include "platform/render/VideoPlayer.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"

#include <filesystem>

void VideoPlayer::Prepare() {
    std::error_code error;
    prepared = !url.empty() && std::filesystem::is_regular_file(url, error);
    // Remembered even on failure; changing url afterwards makes the player unprepared, and so not
    // playing, until it is prepared again.
    preparedUrl = url;
    if (!prepared && reportedUrl != url) {
        reportedUrl = url;
        Log::Warning("VideoPlayer: [%s] no video file at [%s]; nothing plays", name().c_str(), url.c_str());
    }
}

void VideoPlayer::Play() {
    if (!isPrepared()) Prepare();
    playing = isPrepared();
}

void VideoPlayer::Stop() { playing = false; }

REGISTER_COMPONENT(VideoPlayer, Behaviour, FIELD(VideoPlayer, url), FIELD(VideoPlayer, playbackSpeed));
