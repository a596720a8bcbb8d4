/*
 * Records lines in memory and, while a folder is set, appends each one to a file there; it also
 * cuts one section out of a JSON settings file. Add stores the line before touching the disk, so
 * Count sees it even when the write fails. Lines added before SetFolder are not copied to the
 * file.
 */
#include "platform/sdk/SdkJournal.h"

#include "platform/content/ContentJson.h"
#include "platform/core/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

void SdkJournal::Add(const std::string& line) {
    lines.push_back(line);
    if (folder.empty()) return;
    std::ofstream out(FilePath(), std::ios::app);
    if (!out) {
        // Warns once per SetFolder call, which resets the flag; each later Add still tries to open
        // the file again.
        if (!reportedWriteFailure) Log::Warning("SDK: [%s] cannot be written, keeping the journal in memory only", FilePath().c_str());
        reportedWriteFailure = true;
        return;
    }
    out << "[frame " << Time::frameCount << "] " << line << '\n';
}

int SdkJournal::Count(const std::string& part) const {
    int count = 0;
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) ++count;
    return count;
}

void SdkJournal::SetFolder(const std::string& newFolder) {
    folder = newFolder;
    reportedWriteFailure = false;
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Warning("SDK: [%s] folder cannot be made (%s)", folder.c_str(), error.message().c_str());
}

std::string SdkJournal::FilePath() const { return folder.empty() ? std::string() : folder + "/" + fileName; }

std::string ReadSdkSettingsSection(const std::string& path, const std::string& section) {
    std::ifstream in(path);
    if (!in) return "{}";
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json root;
    if (std::string problem; !ContentJson::Parse(text.str(), root, problem)) {
        Log::Warning("SDK: [%s] %s, using default settings", path.c_str(), problem.c_str());
        return "{}";
    }
    // A missing section and a root that is not an object both end as root.end(), so one test
    // covers them.
    const auto found = root.is_object() ? root.find(section) : root.end();
    if (found == root.end() || !found->is_object()) return "{}";
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return found->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DefaultSdkSettingsPath() { return Application::streamingAssetsPath + "/sdk.json"; }
