#include "platform/render/VideoPlayer.h"

#include "platform/content/ComponentRegistry.h"

#include <filesystem>

void VideoPlayer::Prepare() {
    std::error_code error;
    prepared = !url.empty() && std::filesystem::is_regular_file(url, error);
    preparedUrl = url;
}

void VideoPlayer::Play() {
    if (!isPrepared()) Prepare();
    playing = isPrepared();
}

void VideoPlayer::Stop() { playing = false; }

REGISTER_COMPONENT(VideoPlayer, Component, FIELD(VideoPlayer, url), FIELD(VideoPlayer, playbackSpeed));
