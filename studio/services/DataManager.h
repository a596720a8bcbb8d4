#pragma once
// The studio library's local and web data: dates read from table texts, the folder
// of a cached file, and web texts and videos kept in the cache.

#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>

class VideoPlayer;

class DataManager {
public:
    // Reads the first cell of the first line: "yy.MM.dd" or "yy.MM.dd.HH" (a year
    // of 20yy); false when the cell does not match its form exactly.
    static bool GetDateTime(const std::string& text, std::time_t& dateTime);
    // Makes sure the folder of a file path (everything before its last '/') exists.
    static void FindAndCreateFolder(const std::string& localPath);
    // The web text fetch: an empty stub, it gives no routine (the result stays empty).
    static Routine LoadWebTextRoutine(std::shared_ptr<std::string> result, const std::string& webUrl);
    // Points the video at the cached file; without one there is nothing to play
    // (this app downloads no videos).
    static Routine LoadCachedWebVideoRoutine(std::string localPath, std::string webUrl, Ref<VideoPlayer> video,
                                             std::function<void()> finishLoadEvent);
};
