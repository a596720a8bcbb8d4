#pragma once
// SdkJournal: what a simulated SDK was told and what it answered, one line each,
// kept in memory for tests and appended to `<folder>/<file name>` when a folder is set.

#include <string>
#include <vector>

class SdkJournal {
public:
    explicit SdkJournal(std::string fileName) : fileName(std::move(fileName)) {}

    void Add(const std::string& line);
    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines; }
    // Lines containing `part`.
    [[nodiscard]] int Count(const std::string& part) const;
    void Clear() { lines.clear(); }
    // Creates the folder when missing; an empty folder stops the file.
    void SetFolder(const std::string& folder);
    // The log file, empty while no folder is set.
    [[nodiscard]] std::string FilePath() const;

private:
    std::string fileName;
    std::string folder;
    std::vector<std::string> lines;
    bool reportedWriteFailure = false;
};

// The JSON object `section` of the SDK settings file at `path` as text ("{}" when the
// file is missing, unreadable or has no such object; bad JSON is logged once per read).
std::string ReadSdkSettingsSection(const std::string& path, const std::string& section);
// `<streaming assets>/sdk.json`.
std::string DefaultSdkSettingsPath();
