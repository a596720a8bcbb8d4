#include "studio/services/DataManager.h"

#include "platform/core/Log.h"
#include "platform/render/VideoPlayer.h"

#include <cstdio>
#include <filesystem>

bool DataManager::GetDateTime(const std::string& text, std::time_t& dateTime) {
    std::string cell = text.substr(0, text.find('\n'));
    if (!cell.empty() && cell.back() == '\r') cell.pop_back();
    cell = cell.substr(0, cell.find('\t'));
    int pieces = 1;
    for (const char each : cell) pieces += each == '.' ? 1 : 0;
    int year = 0, month = 0, day = 0, hour = 0, consumed = 0;
    const bool read = pieces == 3
                          ? std::sscanf(cell.c_str(), "%2d.%2d.%2d%n", &year, &month, &day, &consumed) == 3
                          : std::sscanf(cell.c_str(), "%2d.%2d.%2d.%2d%n", &year, &month, &day, &hour, &consumed) == 4;
    if (!read || consumed != static_cast<int>(cell.size()) || month < 1 || month > 12 || day < 1 || day > 31 ||
        hour > 23)
        return false;
    std::tm local{};
    local.tm_year = 2000 + year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_isdst = -1;
    dateTime = std::mktime(&local);
    return dateTime != static_cast<std::time_t>(-1);
}

void DataManager::FindAndCreateFolder(const std::string& localPath) {
    const size_t slash = localPath.rfind('/');
    if (slash == std::string::npos || slash == 0) return;
    std::error_code error;
    std::filesystem::create_directories(localPath.substr(0, slash), error);
    if (error) Log::Warning("DataManager: folder of [%s] cannot be made: %s", localPath.c_str(), error.message().c_str());
}

Routine DataManager::LoadWebTextRoutine(std::shared_ptr<std::string> /*result*/, const std::string& /*webUrl*/) {
    return {};
}

Routine DataManager::LoadCachedWebVideoRoutine(std::string localPath, std::string webUrl, Ref<VideoPlayer> video,
                                               std::function<void()> finishLoadEvent) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(localPath, error)) {
        Log::Info("DataManager: video [%s] is not cached; nothing to play", webUrl.c_str());
        co_return;
    }
    if (video) video->url = localPath;
    if (finishLoadEvent) finishLoadEvent();
}
