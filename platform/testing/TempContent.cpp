/*
 * Builds a throwaway content folder, named by process id and a counter so that instances alive
 * together never share one, and deletes it at destruction.
 */
#include "platform/testing/TempContent.h"

#include "platform/content/TextFiles.h"

#include <atomic>
#include <filesystem>
#include <unistd.h>

TempContent::TempContent(std::string_view buildJson) {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path() /
                      ("sniper-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code error;
    // An earlier process with the same id may have left its folder behind.
    std::filesystem::remove_all(base, error);
    std::filesystem::create_directories(base / "Resources", error);
    std::filesystem::create_directories(base / "Scenes", error);
    folder = base.string();
    // Needs `folder` set, since Write builds its path from it.
    Write("build.json", buildJson);
}

TempContent::~TempContent() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

void TempContent::Write(const std::string& path, std::string_view text) const { TextFiles::Write(folder + "/" + path, text); }
