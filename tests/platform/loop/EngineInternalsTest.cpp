/*
 * Reads the text of the .h and .cpp files in the game's folders and fails, listing the paths, when
 * one contains the name EngineInternals, be it in an include, a use or a comment.
 */
#include "platform/loop/EngineInternals.h"

#include "platform/content/TextFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The engine's inside is the platform's own: no source of the game, its tools or its
// executable names the header that opens it.
TEST(EngineInternals, NoGameSourceReachesTheEnginesInside) {
    const std::filesystem::path root = std::filesystem::path(SNIPER_SOURCE_ASSETS).parent_path();
    std::vector<std::string> offenders;
    int scanned = 0;
    for (const char* folder : {"studio", "framework", "stage", "modes", "meta", "tools", "app"}) {
        // A folder that does not exist is passed over, since the directory iterator would throw on
        // it.
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            std::string text;
            if (!TextFiles::Read(entry.path().string(), text)) continue;
            ++scanned;
            if (text.find("EngineInternals") != std::string::npos)
                offenders.push_back(entry.path().lexically_relative(root).string());
        }
    }
    // Without this floor a wrong root would scan nothing, find no offenders and let the test pass.
    EXPECT_GT(scanned, 100) << "the game's sources were not found under " << root;
    EXPECT_THAT(offenders, testing::IsEmpty());
}

}  // namespace
