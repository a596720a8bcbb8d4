/*
 * Writes files to a temporary folder and checks that reading returns their exact bytes, or fails
 * without touching the caller's string.
 */
#include "platform/content/TextFiles.h"
#include "platform/testing/TempContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(TextFiles, AWholeFileReadsBackByteForByteWhateverItsSize) {
    const TempContent folder;
    // The length is passed because the text contains a zero byte; without it the string would stop
    // after "nul".
    std::string binary("line one\r\nnul\0inside\n", 21);
    // Sizes around the first read's room and far past it.
    const std::string sizes[] = {"", "x", std::string(4095, 'a'), std::string(4096, 'b'), std::string(4097, 'c'),
                                 std::string(200000, 'd'), binary};
    int index = 0;
    for (const std::string& content : sizes) {
        const std::string name = "file" + std::to_string(index++) + ".txt";
        folder.Write(name, content);
        // Old text in the target exposes a read that appends, or that skips the assignment for an
        // empty file.
        std::string read = "left over from before";
        ASSERT_TRUE(TextFiles::Read(folder.Folder() + "/" + name, read)) << name;
        EXPECT_EQ(read, content) << name;
    }
}

TEST(TextFiles, AMissingFileOrAFolderDoesNotReadAndLeavesTheTextAlone) {
    const TempContent folder;
    std::filesystem::create_directories(folder.Folder() + "/inner");
    for (const std::string& path : {folder.Folder() + "/missing.txt", folder.Folder() + "/inner", std::string()}) {
        std::string text = "kept";
        EXPECT_FALSE(TextFiles::Read(path, text)) << path;
        EXPECT_EQ(text, "kept") << path;
    }
}

}  // namespace
