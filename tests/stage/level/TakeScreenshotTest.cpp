// The developer's screenshot key: each F1 press saves the screen under the first free
// "screenshot<n>.png" of the data folder; a frame without the press writes nothing.

#include "stage/level/TakeScreenshot.h"

#include "platform/loop/Application.h"
#include "platform/loop/Screen.h"
#include "platform/render/PngFile.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own. The data path is shared by the whole process, so the
// setup remembers it and the teardown puts it back.
class TakeScreenshotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The test's name is part of the folder name, so two tests of this fixture never share a
        // folder, even when they run side by side.
        folder = fs::temp_directory_path() / ("screenshots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an earlier run would occupy numbers and shift the names the tests expect.
        fs::remove_all(folder);
        fs::create_directories(folder);
        previousFolder = Application::persistentDataPath;
        Application::persistentDataPath = folder.string();
        key = &GameObject::Create("Screenshot").AddComponent<TakeScreenshot>();
        // Lets the new component settle in before the first key arrives.
        game->RunFrames(1);
    }
    void TearDown() override {
        Application::persistentDataPath = previousFolder;
        fs::remove_all(folder);
        EngineTest::TearDown();
    }
    void Press() {
        game->input.KeyPress(KeyCode::F1);
        // The frames after the press give the component time to see it and write the file before a
        // test looks.
        game->RunFrames(2);
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The directory is walked in no defined order, so the names are sorted to compare with a fixed
    // list.
    [[nodiscard]] std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The file decodes as a PNG of the screen's size.
    static void ExpectScreenPicture(const fs::path& file) {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        std::string error;
        // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
        ASSERT_TRUE(PngFile::Decode(Read(file), 8192, width, height, rgba, error)) << file << ": " << error;
        EXPECT_EQ(width, Screen::width);
        EXPECT_EQ(height, Screen::height);
    }

    fs::path folder;
    std::string previousFolder;
    TakeScreenshot* key = nullptr;
};

TEST_F(TakeScreenshotTest, EachPressSavesTheScreenUnderTheFirstFreeNameAndSkipsAnExistingFile) {
    const std::string kept = "not a picture of ours";
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the first press.
    std::ofstream(folder / "screenshot1.png", std::ios::binary) << kept;

    Press();
    ASSERT_TRUE(fs::exists(folder / "screenshot0.png"));
    ExpectScreenPicture(folder / "screenshot0.png");
    EXPECT_EQ(fs::path(key->imagePath), folder / "screenshot0.png") << "the folder and the file, joined";
    EXPECT_EQ(key->screenshotCount, 0);

    Press();
    ASSERT_TRUE(fs::exists(folder / "screenshot2.png")) << "0 is taken by the first press, 1 was there before";
    ExpectScreenPicture(folder / "screenshot2.png");
    EXPECT_EQ(fs::path(key->imagePath), folder / "screenshot2.png");
    // The count holds the number of the last saved file, not how many were saved: two presses end
    // at 2, because 1 was skipped.
    EXPECT_EQ(key->screenshotCount, 2);
    EXPECT_EQ(Read(folder / "screenshot1.png"), kept) << "an existing file is never overwritten";
    EXPECT_EQ(Files(), (std::vector<std::string>{"screenshot0.png", "screenshot1.png", "screenshot2.png"}));
}

TEST_F(TakeScreenshotTest, OtherKeysAndAHeldKeyWriteNothingMore) {
    game->input.KeyPress(KeyCode::F2);
    game->input.KeyPress(KeyCode::Space);
    game->RunFrames(3);
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(key->imagePath.empty());

    // The key goes down once and stays down for five frames, so a check for "is held" instead of
    // "was pressed" would write several files.
    game->input.KeyDown(KeyCode::F1);
    game->RunFrames(5);
    game->input.KeyUp(KeyCode::F1);
    game->RunFrames(1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"screenshot0.png"})) << "a held key saves once";
}

TEST_F(TakeScreenshotTest, AFolderThatCannotBeWrittenLeavesThePathAsItWas) {
    // The parent folder does not exist either, so the file cannot be created. Files still lists
    // the test's own folder, which shows that nothing was written there instead.
    Application::persistentDataPath = (folder / "missing" / "deeper").string();
    Press();
    EXPECT_TRUE(key->imagePath.empty());
    EXPECT_TRUE(Files().empty());
}

}  // namespace
