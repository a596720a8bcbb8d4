#pragma once
// TempContent: a content folder made for one test (or one fuzz run) in the temporary
// folder, filled with files written by the caller and removed with it. For content
// that is better made by code than kept as files: documents thousands of levels
// deep, chains of many templates.

#include <string>
#include <string_view>

class TempContent {
public:
    // An empty folder with a build list of `buildJson`.
    explicit TempContent(std::string_view buildJson = R"({"scenes": []})");
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Writes `text` to the file at `path` below the folder ("Scenes/A.scene.json").
    void Write(const std::string& path, std::string_view text) const;
    [[nodiscard]] const std::string& Folder() const { return folder; }

private:
    std::string folder;
};
