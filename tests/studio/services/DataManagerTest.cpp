/*
 * Checks a service's helpers for text, colours, images and paths, and then its loading of web
 * content by way of cached files. Loads run as routines: a test starts one, runs frames until a
 * callback or handle tells of its end, and then looks at the cached file and at the number of
 * requests the local server has counted. Several tests also check which paths count as the game's
 * own and that nothing is written elsewhere.
 */
#include "studio/services/DataManager.h"

#include "platform/content/TextFiles.h"
#include "platform/device/Device.h"
#include "platform/loop/Application.h"
#include "platform/render/PngFile.h"
#include "platform/render/Texture.h"
#include "platform/render/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/LocalHttpServer.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RawImage.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

// The values are out of order and have gaps, so the lowest one, Sun, is not the first listed. That
// tells a fallback to the lowest value from a fallback to the first.
enum class Weather { Rain = 2, Sun = 0, Snow = 5 };
// Stands outside the unnamed namespace below, because a template has to be specialised in a
// namespace that encloses it.
template <>
struct EnumNames<Weather> {
    static constexpr EnumName<Weather> values[] = {{Weather::Rain, "Rain"}, {Weather::Sun, "Sun"}, {Weather::Snow, "Snow"}};
};

namespace {

// Just the eight signature bytes; tests append to them or cut them short.
const std::string png = std::string("\x89PNG\r\n\x1a\n", 8);
// A 1 x 1 red PNG, as the platform writes one.
std::string RedPixel() {
    // The process id keeps test processes running side by side from writing over each other's
    // file.
    const std::string file = std::filesystem::temp_directory_path() / ("red-" + std::to_string(::getpid()) + ".png");
    PngFile::Write(file, 1, 1, {255, 0, 0, 255});
    std::string bytes;
    TextFiles::Read(file, bytes);
    std::filesystem::remove(file);
    return bytes;
}

class DataManagerTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("identities"); }
    void SetUp() override {
        // Comes first, because the object and the cache path below need the engine it starts.
        EngineTest::SetUp();
        GameObject::Create("Data").AddComponent<DataManager>();
        cache = Application::temporaryCachePath;
    }
    std::string cache;
    LocalHttpServer server;
    const std::string redPixel = RedPixel();
};

TEST_F(DataManagerTest, ListsNamesAndDatesAreCutOutOfText) {
    EXPECT_EQ(DataManager::StringToIntList(""), std::vector<int>{});
    EXPECT_EQ(DataManager::StringToIntList("5,12,0"), (std::vector<int>{5, 12, 0}));
    LogCapture log;
    // Two pieces are skipped, the "x" and the empty one after the last comma, which makes the two
    // log lines counted below.
    EXPECT_EQ(DataManager::StringToIntList("3,x,4,"), (std::vector<int>{3, 4})) << "a stored record damaged outside";
    EXPECT_EQ(log.Count("is not a whole number; skipped"), 2);

    // The name is what follows the last '/', or the whole text if there is none; an address that
    // ends in '/' gives an empty name.
    EXPECT_EQ(DataManager::GetFileNameFromUrl("https://cdn.example.com/img/banner.png"), "banner.png");
    EXPECT_EQ(DataManager::GetFileNameFromUrl("banner.png"), "banner.png");
    EXPECT_EQ(DataManager::GetFileNameFromUrl("https://cdn.example.com/"), "");

    struct Row {
        std::string text;
        bool valid;
        int year = 0, month = 0, day = 0, hour = 0;
    };
    // Fields have two digits each, as year, month, day and an optional hour, with 21 read as 2021;
    // what follows a tab is ignored. Dates must exist: 29 February passes in 2024 but not in 2023,
    // and hour 24 is refused.
    const Row rows[] = {
        {"21.03.05", true, 2021, 3, 5, 0},
        {"21.03.05.14\tlater cells\r\nlater lines", true, 2021, 3, 5, 14},
        {"24.02.29", true, 2024, 2, 29, 0},
        {"23.02.29", false},
        {"21.3.5", false},
        {"21.13.05", false},
        {"21.03.05.24", false},
        {"21-03-05", false},
        {"", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const std::optional<std::tm> date = DataManager::GetDateTime(row.text);
        ASSERT_EQ(date.has_value(), row.valid);
        if (!date) continue;
        // tm_year counts from 1900 and tm_mon from 0, hence the additions.
        EXPECT_EQ(date->tm_year + 1900, row.year);
        EXPECT_EQ(date->tm_mon + 1, row.month);
        EXPECT_EQ(date->tm_mday, row.day);
        EXPECT_EQ(date->tm_hour, row.hour);
        EXPECT_EQ(date->tm_min, 0);
    }

    // Spaces around the name and the case of its letters do not matter.
    EXPECT_EQ(DataManager::GetEnumFromString<Weather>("  sNoW "), Weather::Snow);
    EXPECT_EQ(DataManager::GetEnumFromString<Weather>("rain"), Weather::Rain);
    EXPECT_EQ(DataManager::GetEnumFromString<Weather>("hail"), Weather::Sun) << "no match: the lowest value";
}

TEST_F(DataManagerTest, ShippedTextsAreReadOrReportedMissingOrEmpty) {
    LogCapture log;
    EXPECT_EQ(DataManager::GetStringFromLocalText("hello"), "hello");
    EXPECT_EQ(DataManager::GetStringFromLocalText("empty"), "");
    EXPECT_TRUE(log.Contains("empty : 내용 없음."));
    // A missing file gives the same empty text as an empty one; only the log tells them apart.
    EXPECT_EQ(DataManager::GetStringFromLocalText("absent"), "");
    EXPECT_TRUE(log.Contains("absent : 파일 없음."));
}

TEST_F(DataManagerTest, ColoursLoseValueAndTakeFullAlpha) {
    // The colour channels may differ by rounding, but alpha must match exactly, because it is set
    // to 1 and not calculated.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f && a.a == b.a;
    };
    EXPECT_TRUE(near(DataManager::ConvertColorValueInHalf({1, 0, 0, 0.5f}), {0.5f, 0, 0, 1}));
    EXPECT_TRUE(near(DataManager::ConvertColorValueInHalf({0.2f, 0.6f, 0.4f, 1}), {0.1f, 0.3f, 0.2f, 1}));
    // The channels are multiplied by 1 - ratio: 0 leaves them as they are and 1 gives black. A
    // ratio of -1 doubles them, so 0.5 becomes 1 and 1 becomes 2.
    EXPECT_TRUE(near(DataManager::ReduceColorValueByRatio({0.3f, 0.6f, 0.9f, 0.2f}, 0.0f), {0.3f, 0.6f, 0.9f, 1}));
    EXPECT_TRUE(near(DataManager::ReduceColorValueByRatio({0.3f, 0.6f, 0.9f, 1}, 1.0f), {0, 0, 0, 1}));
    // Not clamped: a value above 1 stays above 1.
    EXPECT_TRUE(near(DataManager::ReduceColorValueByRatio({1, 0.5f, 0, 1}, -1.0f), {2, 1, 0, 1}));
}

TEST_F(DataManagerTest, OnlyPngAndJfifSignaturesPassAsImages) {
    LogCapture log;
    // Only the leading bytes are looked at, so a signature followed by other text passes.
    EXPECT_TRUE(DataManager::CheckPngFile(png + "rest"));
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end.
    EXPECT_TRUE(DataManager::CheckPngFile(std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11)));
    // The literal is split after \x10, because the E of Exif is a hex digit and would be read as
    // part of the escape.
    EXPECT_FALSE(DataManager::CheckPngFile(std::string("\xFF\xD8\xFF\xE1\x00\x10" "Exif", 10))) << "EXIF JPEG";
    EXPECT_FALSE(DataManager::CheckPngFile(png.substr(0, 7))) << "shorter than the signature";
    EXPECT_EQ(log.Count("Texture cannot be loaded"), 2);
}

TEST_F(DataManagerTest, FoldersAreMadeForFilesInsideTheGamesFoldersOnly) {
    namespace fs = std::filesystem;
    // The path names a file. The folder in front of it is made, but not the file itself.
    EXPECT_TRUE(DataManager::FindAndCreateFolder(cache + "/lists/list.txt"));
    EXPECT_TRUE(fs::is_directory(cache + "/lists"));
    // A folder named as its file: the folder is what lies before the last '/'.
    EXPECT_TRUE(DataManager::FindAndCreateFolder(cache + "/list/list"));
    EXPECT_TRUE(fs::is_directory(cache + "/list"));

    LogCapture log;
    // Begins with the data folder as text but leads to a folder beside it, so the path has to be
    // resolved before it is compared.
    const std::string outside = Application::persistentDataPath + "/../outside/file.txt";
    EXPECT_FALSE(DataManager::FindAndCreateFolder(outside));
    EXPECT_FALSE(fs::exists(fs::path(Application::persistentDataPath).parent_path() / "outside"));
    EXPECT_TRUE(log.Contains("lies outside the game's data folders"));
    // The first three lead to the cache folder itself or the one above it, so they name no file
    // inside.
    for (const std::string& path : {cache + "/..", cache + "/", cache + "/.", std::string("/etc/passwd"), cache + "/../../x"})
        EXPECT_FALSE(DataManager::IsCachePath(path)) << path;
    // A ".." is allowed if the result stays inside; this one resolves to b.png in the cache
    // folder.
    EXPECT_TRUE(DataManager::IsCachePath(cache + "/a/../b.png"));
}

TEST_F(DataManagerTest, CachedTextIsReadFromItsFileAndNeverFetched) {
    ASSERT_TRUE(TextFiles::Write(cache + "/apps.txt", "kept"));
    // Shared ownership lets a routine fill in the text after the call has returned. The starting
    // value would show up if nothing were stored.
    auto result = std::make_shared<std::string>("old");
    DataManager::LoadCachedWebText(result, cache + "/apps.txt", server.Url("/apps.txt"));
    game->RunFrames(2);
    EXPECT_EQ(*result, "kept");

    LogCapture log;
    DataManager::LoadCachedWebText(result, cache + "/none.txt", server.Url("/apps.txt"));
    game->RunFrames(5);
    // Without a cached file the text is emptied; the "kept" of the first load does not stay.
    EXPECT_EQ(*result, "");
    EXPECT_TRUE(log.Contains("no routine fetches the web text"));
    EXPECT_FALSE(TextFiles::Exists(cache + "/none.txt"));
    EXPECT_EQ(server.Requests("/apps.txt"), 0);
}

TEST_F(DataManagerTest, WebTextIsParsedOnceOrGivenUpAfterElevenTries) {
    server.Serve("/version", "1.2.3");
    std::vector<std::string> parsed;
    DataManager::Instance->StartRoutine(
        DataManager::LoadWebTextAndParseRoutine(server.Url("/version"), [&](const std::string& text) { parsed.push_back(text); }));
    // The server answers in real time, so the wait goes by the real clock and not by a number of
    // frames.
    ASSERT_TRUE(game->RunUntilRealTime([&] { return !parsed.empty(); }));
    EXPECT_EQ(parsed, std::vector<std::string>{"1.2.3"});

    parsed.clear();
    // The parser is never called for a failing address, so the handle is the only sign that the
    // routine has ended.
    const RoutineHandle failing = DataManager::Instance->StartRoutine(DataManager::LoadWebTextAndParseRoutine(
        server.Url("/missing"), [&](const std::string& text) { parsed.push_back(text); }));
    ASSERT_TRUE(game->RunUntilRealTime([&] { return failing.IsFinished(); }));
    EXPECT_EQ(server.Requests("/missing"), 11);
    EXPECT_TRUE(parsed.empty());

    // While the network is unreachable, nothing is asked.
    Device::SetReachability(NetworkReachability::NotReachable);
    DataManager::Instance->StartRoutine(
        DataManager::LoadWebTextAndParseRoutine(server.Url("/version"), [&](const std::string& text) { parsed.push_back(text); }));
    game->RunSeconds(3.0f);
    // The one request is from the first load. The routine started offline is still waiting and
    // goes on by itself once the network is back.
    EXPECT_EQ(server.Requests("/version"), 1);
    Device::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(game->RunUntilRealTime([&] { return !parsed.empty(); }));
}

TEST_F(DataManagerTest, CachedImagesComeFromTheirFileOrAreDownloadedKeptAndRetried) {
    RawImage& shown = GameObject::Create("Banner").AddComponent<RawImage>();
    // Counts completed loads for the whole test: each step waits for the next number, and a value
    // that has not changed means the load is still trying.
    int finished = 0;
    const auto done = [&] { ++finished; };

    // A good cached file: no request.
    ASSERT_TRUE(TextFiles::Write(cache + "/good.png", redPixel));
    DataManager::LoadCachedWebImage(cache + "/good.png", server.Url("/good.png"), Ref<RawImage>(&shown), done);
    ASSERT_TRUE(game->RunUntilRealTime([&] { return finished == 1; }));
    ASSERT_TRUE(shown.texture);
    EXPECT_EQ(shown.texture->width(), 1);
    EXPECT_EQ(server.Requests("/good.png"), 0);

    // An EXIF JPEG in the cache is refused and fetched again; failing downloads are
    // tried again a second apart and leave the cache as it was.
    const std::string exif("\xFF\xD8\xFF\xE1\x00\x10" "Exif", 10);
    ASSERT_TRUE(TextFiles::Write(cache + "/banner.png", exif));
    LogCapture log;
    DataManager::LoadCachedWebImage(cache + "/banner.png", server.Url("/banner.png"), Ref<RawImage>(&shown), done);
    // A third request means that at least two downloads have failed by now.
    game->RunUntilRealTime([&] { return server.Requests("/banner.png") >= 3; });
    EXPECT_EQ(finished, 1);
    std::string kept;
    ASSERT_TRUE(TextFiles::Read(cache + "/banner.png", kept));
    // The refused file is still there, so neither the bad cache entry nor the server's error page
    // led to a write.
    EXPECT_EQ(kept, exif);
    EXPECT_TRUE(log.Contains("Texture cannot be loaded"));
    EXPECT_TRUE(log.Contains("HTTP 404"));
    // The load is still running. Its next try finds the picture, and only then is the cached file
    // replaced.
    server.Serve("/banner.png", redPixel);
    ASSERT_TRUE(game->RunUntilRealTime([&] { return finished == 2; }));
    ASSERT_TRUE(TextFiles::Read(cache + "/banner.png", kept));
    EXPECT_EQ(kept, redPixel);

    // A name that would leave the cache folder is shown but never written.
    server.Serve("/x/..", redPixel);
    // The name cut from this address is "..", so the whole path climbs four folders above the
    // cache.
    const std::string escaping = cache + "/" + DataManager::GetFileNameFromUrl(server.Url("/x/..")) + "/../../../escaped.png";
    DataManager::LoadCachedWebImage(escaping, server.Url("/banner.png"), Ref<RawImage>(&shown), done);
    ASSERT_TRUE(game->RunUntilRealTime([&] { return finished == 3; }));
    EXPECT_TRUE(log.Contains("lies outside the game's data folders; not written"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(escaping).lexically_normal()));
}

TEST_F(DataManagerTest, CachedVideosBecomeThePlayersSource) {
    VideoPlayer& player = GameObject::Create("Video").AddComponent<VideoPlayer>();
    server.Serve("/promo.mp4", "video bytes");
    int finished = 0;
    DataManager::LoadCachedWebVideo(cache + "/promo.mp4", server.Url("/promo.mp4"), Ref<VideoPlayer>(&player),
                                    [&] { ++finished; });
    ASSERT_TRUE(game->RunUntilRealTime([&] { return finished == 1; }));
    // The player is given the path of the cached file, not the web address.
    EXPECT_EQ(player.url, cache + "/promo.mp4");
    std::string kept;
    ASSERT_TRUE(TextFiles::Read(cache + "/promo.mp4", kept));
    EXPECT_EQ(kept, "video bytes");
    // Cached now: the second load asks nothing.
    DataManager::LoadCachedWebVideo(cache + "/promo.mp4", server.Url("/promo.mp4"), Ref<VideoPlayer>(&player),
                                    [&] { ++finished; });
    ASSERT_TRUE(game->RunUntilRealTime([&] { return finished == 2; }));
    // Still the request of the first load.
    EXPECT_EQ(server.Requests("/promo.mp4"), 1);
}

TEST_F(DataManagerTest, ASecondServiceStandsDown) {
    GameObject& second = GameObject::Create("Second");
    // SetUp has already made one service, so this one switches its own object off as it is added,
    // before any frame runs.
    second.AddComponent<DataManager>();
    EXPECT_FALSE(second.activeSelf());
    // The shared instance must not have passed to the newcomer.
    EXPECT_NE(DataManager::Instance.Get(), second.GetComponent<DataManager>());
}

}  // namespace
