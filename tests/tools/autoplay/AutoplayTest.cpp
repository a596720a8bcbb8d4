// The autoplay tool as a person would run it: a fresh data folder, the game's own
// content, levels played through touches from the stored level on.

#include "platform/prefs/PlayerPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct ToolRun {
    int code = -1;
    std::vector<std::string> lines;
    [[nodiscard]] std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }
};

ToolRun Autoplay(const std::string& arguments) {
    ToolRun run;
    const std::string command = std::string(SNIPER_AUTOPLAY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    std::string line;
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        line += buffer.data();
        if (line.ends_with('\n')) {
            line.pop_back();
            run.lines.push_back(line);
            line.clear();
        }
    }
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A data folder of its own, removed afterwards.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "autoplay_XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~DataFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    std::string path;
};

int GoldOf(const std::string& clear) {
    const size_t at = clear.find("gold=");
    return at == std::string::npos ? -1 : std::atoi(clear.c_str() + at + 5);
}

TEST(AutoplayTest, ClearsTheFirstStagesThroughTheCampAndASecondRunGoesOnFromTheStoredStage) {
    DataFolder data;
    ASSERT_FALSE(data.path.empty());
    const ToolRun first = Autoplay("--levels 3 --trace --data " + data.path);
    ASSERT_EQ(first.code, 0) << testing::PrintToString(first.lines);
    const std::vector<std::string> clears = first.Starting("trace: level-clear ");
    ASSERT_EQ(clears.size(), 3u) << testing::PrintToString(first.lines);
    for (int stage = 1; stage <= 3; ++stage) {
        EXPECT_TRUE(clears[stage - 1].starts_with("trace: level-clear " + std::to_string(stage) + " gold="))
            << clears[stage - 1];
        EXPECT_GT(GoldOf(clears[stage - 1]), 0) << "a won level pays";
    }
    EXPECT_TRUE(first.Starting("trace: level-failed").empty());
    // From the third stage on the flow passes through the camp (build scene 3).
    const auto& lines = first.lines;
    const auto clear1 = std::find(lines.begin(), lines.end(), clears[0]);
    const auto camp = std::find(clear1, lines.end(), "trace: level-load 3");
    EXPECT_NE(camp, lines.end()) << "the camp follows the second stage";
    EXPECT_NE(std::find_if(camp, lines.end(), [](const std::string& line) { return line.starts_with("trace: stage-begin 3 "); }),
              lines.end())
        << "and its exit leads to the third";
    // The two stages' gold pays for the camp's first structure, built before the exit.
    const auto built = std::find(camp, lines.end(), "trace: camp-built Camp.Put.Area01.01");
    EXPECT_NE(built, lines.end()) << testing::PrintToString(first.Starting("trace: camp"));
    EXPECT_EQ(first.Starting("trace: camp-built").size(), 1u) << "one structure a visit";
    EXPECT_LT(built, std::find_if(camp, lines.end(), [](const std::string& line) { return line.starts_with("trace: stage-begin 3 "); }));
    // A fresh game offers nothing at its start; the third stage opens the calendar,
    // whose first day is claimed, and the roulette button's free spin is taken.
    EXPECT_TRUE(first.Starting("trace: offline-offer").empty());
    EXPECT_THAT(first.lines, testing::Contains("trace: weekly-claim day=1 x1"));
    EXPECT_THAT(first.lines, testing::Contains("trace: roulette-spin free"));
    EXPECT_TRUE(first.Starting("trace: roulette-spin video").empty()) << "videos are declined";

    // A day later: the gold earned while away (the most there is), then the next day.
    char tomorrow[32];
    const std::time_t later = std::time(nullptr) + 86400;
    std::strftime(tomorrow, sizeof tomorrow, "%Y-%m-%d %H:%M:%S", std::localtime(&later));
    const ToolRun second = Autoplay("--levels 1 --trace --clock \"" + std::string(tomorrow) + "\" --data " + data.path);
    EXPECT_THAT(second.lines, testing::Contains("trace: offline-offer gold=500"));
    EXPECT_THAT(second.lines, testing::Contains("trace: offline-take gold=500"));
    EXPECT_THAT(second.lines, testing::Contains("trace: weekly-claim day=2 x1"));
    ASSERT_EQ(second.code, 0) << testing::PrintToString(second.lines);
    const std::vector<std::string> begins = second.Starting("trace: stage-begin ");
    ASSERT_FALSE(begins.empty());
    EXPECT_TRUE(begins.front().starts_with("trace: stage-begin 4 ")) << begins.front();
    const std::vector<std::string> next = second.Starting("trace: level-clear ");
    ASSERT_EQ(next.size(), 1u) << testing::PrintToString(second.lines);
    EXPECT_TRUE(next.front().starts_with("trace: level-clear 4 gold=")) << next.front();
}

TEST(AutoplayTest, WrongArgumentsAreRefusedWithTheUsage) {
    for (const char* arguments : {"", "--levels", "--levels x", "--levels -1", "--levels 1 --frames 10", "--levels 1 --bogus",
                                  "--levels 1 --clock", "--levels 1 --clock tomorrow"}) {
        const ToolRun run = Autoplay(arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_THAT(run.lines, testing::Contains(testing::StartsWith("usage: autoplay"))) << arguments;
    }
}

// From stored levels further on (one is lost, and skipped, on the way), every level is
// played to its end, cleared or failed: the player never stalls after a view.
struct FurtherStart {
    const char* name;
    int stageIndex;
    int levels;
};
void PrintTo(const FurtherStart& start, std::ostream* out) { *out << start.name; }
const FurtherStart furtherStarts[] = {
    {"FromStage21", 20, 4}, {"FromStage51", 50, 4}, {"FromStage91", 90, 4}, {"FromStage28", 27, 2}};

class AutoplayFurtherOn : public testing::TestWithParam<FurtherStart> {};

TEST_P(AutoplayFurtherOn, PlaysEveryLevelToItsEnd) {
    const FurtherStart& start = GetParam();
    DataFolder data;
    ASSERT_FALSE(data.path.empty());
    ASSERT_TRUE(PlayerPrefs::Open(data.path + "/prefs.sqlite"));
    PlayerPrefs::SetInt("StageIndex", start.stageIndex);
    PlayerPrefs::Close();
    const ToolRun run = Autoplay("--levels " + std::to_string(start.levels) + " --trace --data " + data.path);
    EXPECT_EQ(run.code, 0) << testing::PrintToString(run.lines);
    const size_t ended = run.Starting("trace: level-clear ").size() + run.Starting("trace: level-failed ").size();
    EXPECT_EQ(ended, static_cast<size_t>(start.levels)) << testing::PrintToString(run.lines);
    const std::vector<std::string> begins = run.Starting("trace: stage-begin ");
    ASSERT_FALSE(begins.empty());
    EXPECT_TRUE(begins.front().starts_with("trace: stage-begin " + std::to_string(start.stageIndex + 1) + " "))
        << begins.front();
}

INSTANTIATE_TEST_SUITE_P(Stored, AutoplayFurtherOn, testing::ValuesIn(furtherStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// Asked to take the challenges, the player opens the challenge view from the HUD
// button and plays; back on the stage the same button, still on the HUD from the level
// before, is pressed again once the level has settled, so both challenges are won.
TEST(AutoplayTest, AskedForChallengesItWinsOneChallengeALevel) {
    DataFolder data;
    ASSERT_FALSE(data.path.empty());
    ASSERT_TRUE(PlayerPrefs::Open(data.path + "/prefs.sqlite"));
    PlayerPrefs::SetInt("StageIndex", 7);   // the challenges open after the sixth stage
    PlayerPrefs::Close();
    const ToolRun run = Autoplay("--challenge --levels 2 --trace --data " + data.path);
    ASSERT_EQ(run.code, 0) << testing::PrintToString(run.lines);
    EXPECT_EQ(run.Starting("trace: challenge play").size(), 2u) << testing::PrintToString(run.lines);
    EXPECT_EQ(run.Starting("trace: level-clear ").size(), 2u);
    ASSERT_TRUE(PlayerPrefs::Open(data.path + "/prefs.sqlite"));
    EXPECT_EQ(PlayerPrefs::GetInt("ChallengeIndex", 0), 2);
    PlayerPrefs::Close();
}

// On the ninth level of a fresh game the second soldier fights from a copy that stands
// beyond one drag's reach of the view: the player lifts at the screen's edge and turns on
// with the next press, and clears the level before the bullets run out.
TEST(AutoplayTest, TurnsOnToATargetBeyondOneDrag) {
    DataFolder data;
    ASSERT_FALSE(data.path.empty());
    const ToolRun run = Autoplay("--levels 9 --trace --data " + data.path);
    EXPECT_EQ(run.code, 0) << testing::PrintToString(run.lines);
    EXPECT_TRUE(run.Starting("trace: level-failed ").empty()) << testing::PrintToString(run.lines);
    EXPECT_THAT(run.lines, testing::Contains(testing::StartsWith("trace: level-clear 9 ")))
        << testing::PrintToString(run.lines);
}

// Asked to visit the shop, on a level past the second sniper rifle's unlock level: with
// videos watched it unlocks that rifle for its video on the first level and equips a
// skin on the next; without videos it only equips skins.
TEST(AutoplayTest, AskedToVisitTheShopItUnlocksAReachedRifleForItsVideoOrEquipsASkin) {
    struct Row {
        const char* options;
        bool unlocks;
    };
    const Row rows[] = {{"--shop --watch-ads", true}, {"--shop", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.options);
        DataFolder data;
        ASSERT_FALSE(data.path.empty());
        ASSERT_TRUE(PlayerPrefs::Open(data.path + "/prefs.sqlite"));
        PlayerPrefs::SetInt("StageIndex", 5);   // level 6; Sniper_Rifle_2 unlocks at 5
        PlayerPrefs::Close();
        const ToolRun run = Autoplay(std::string("--levels 2 --trace ") + row.options + " --data " + data.path);
        ASSERT_EQ(run.code, 0) << testing::PrintToString(run.lines);
        const std::vector<std::string> unlocks = run.Starting("trace: shop-unlock ");
        const std::vector<std::string> equips = run.Starting("trace: shop-equip ");
        ASSERT_TRUE(PlayerPrefs::Open(data.path + "/prefs.sqlite"));
        if (row.unlocks) {
            EXPECT_THAT(unlocks, testing::ElementsAre("trace: shop-unlock Sniper_Rifle_2"));
            EXPECT_EQ(PlayerPrefs::GetInt("Assets.Purchase.Sniper_Rifle_2", 0), 1);
            EXPECT_EQ(PlayerPrefs::GetString("rifle", ""), "Sniper_Rifle_2");
        } else {
            EXPECT_TRUE(unlocks.empty()) << testing::PrintToString(unlocks);
            EXPECT_EQ(PlayerPrefs::GetInt("Assets.Purchase.Sniper_Rifle_2", 0), 0);
        }
        ASSERT_FALSE(equips.empty()) << testing::PrintToString(run.lines);
        EXPECT_EQ(equips.front(), "trace: shop-equip Desert") << "the skin after the default one";
        EXPECT_EQ(PlayerPrefs::GetString("Character", ""), equips.back().substr(std::string("trace: shop-equip ").size()));
        PlayerPrefs::Close();
    }
}

// Every minigame kind, started at its level, is played to its end and won: the player
// shoots what scores, and the reward pays the score.
struct MinigameStart {
    const char* scene;
    int stage;
};
void PrintTo(const MinigameStart& start, std::ostream* out) { *out << start.scene; }
const MinigameStart minigameStarts[] = {{"Mini_Shrink01", 5},        {"Mini_TargetBoard01", 10},
                                        {"Mini_Mole01", 15},         {"Mini_ConveyorBelt01", 20},
                                        {"Mini_Roulette01", 25},     {"Mini_DanceBalloon01", 30}};

class AutoplayMinigame : public testing::TestWithParam<MinigameStart> {};

TEST_P(AutoplayMinigame, ShootsWhatScoresUntilTheLevelIsWon) {
    const MinigameStart& start = GetParam();
    DataFolder data;
    ASSERT_FALSE(data.path.empty());
    ASSERT_TRUE(PlayerPrefs::Open(data.path + "/prefs.sqlite"));
    PlayerPrefs::SetInt("StageIndex", start.stage - 1);
    PlayerPrefs::Close();
    const ToolRun run = Autoplay("--levels 1 --trace --data " + data.path);
    ASSERT_EQ(run.code, 0) << testing::PrintToString(run.lines);
    EXPECT_THAT(run.lines, testing::Contains("trace: level-load " + std::string(start.scene)));
    const std::vector<std::string> clears = run.Starting("trace: level-clear ");
    ASSERT_EQ(clears.size(), 1u) << testing::PrintToString(run.lines);
    EXPECT_TRUE(clears.front().starts_with("trace: level-clear " + std::to_string(start.stage) + " gold="))
        << clears.front();
    EXPECT_GT(GoldOf(clears.front()), 0) << "the score is the reward";
    EXPECT_TRUE(run.Starting("trace: level-failed").empty());
    EXPECT_FALSE(run.Starting("trace: shot hit=").empty());
}

INSTANTIATE_TEST_SUITE_P(Stored, AutoplayMinigame, testing::ValuesIn(minigameStarts),
                         [](const auto& info) { return std::string(info.param.scene); });

// The same seed plays the same game: two runs on fresh stores trace the same lines,
// shot by shot.
TEST(AutoplayTest, TheSameSeedPlaysTheSameGame) {
    DataFolder firstData;
    DataFolder secondData;
    ASSERT_FALSE(firstData.path.empty() || secondData.path.empty());
    const ToolRun first = Autoplay("--levels 3 --trace --seed 7 --data " + firstData.path);
    const ToolRun second = Autoplay("--levels 3 --trace --seed 7 --data " + secondData.path);
    ASSERT_EQ(first.code, 0) << testing::PrintToString(first.lines);
    ASSERT_EQ(second.code, 0) << testing::PrintToString(second.lines);
    EXPECT_FALSE(first.Starting("trace: shot ").empty());
    EXPECT_EQ(first.Starting("trace: "), second.Starting("trace: "));
}

// Two runs on one data folder at once: the second finds the store in use, says so
// and stops with an error, touching nothing; the first plays on and stores its
// progress whole.
TEST(AutoplayTest, ASecondRunOnTheSameStoreRefusesAndTheFirstKeepsItsProgress) {
    DataFolder data;
    ASSERT_FALSE(data.path.empty());
    const std::string store = data.path + "/prefs.sqlite";
    ToolRun first;
    std::thread running([&] { first = Autoplay("--levels 6 --trace --data " + data.path); });
    // The first run holds the store's lock from its start to its end; it plays long
    // enough for the second to start while it still runs.
    bool held = false;
    for (int tries = 0; tries < 600 && !held; ++tries) {
        const int probe = ::open((store + ".lock").c_str(), O_RDWR | O_CLOEXEC);
        if (probe >= 0) {
            held = ::flock(probe, LOCK_EX | LOCK_NB) != 0;
            ::close(probe);
        }
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const ToolRun second = held ? Autoplay("--levels 1 --trace --data " + data.path) : ToolRun{};
    running.join();
    ASSERT_TRUE(held) << "the first run never held the store";

    EXPECT_EQ(second.code, 1) << testing::PrintToString(second.lines);
    EXPECT_THAT(second.lines, testing::Contains(testing::HasSubstr("is in use by another running game")));
    EXPECT_TRUE(second.Starting("trace: stage-begin").empty()) << "the second run plays nothing";

    ASSERT_EQ(first.code, 0) << testing::PrintToString(first.lines);
    const std::vector<std::string> clears = first.Starting("trace: level-clear ");
    ASSERT_EQ(clears.size(), 6u) << testing::PrintToString(first.lines);
    ASSERT_TRUE(PlayerPrefs::Open(store));
    EXPECT_EQ(PlayerPrefs::GetInt("StageIndex"), 6);
    EXPECT_GT(PlayerPrefs::GetInt("Gold"), 0);
    PlayerPrefs::Close();
    // A third run, after both, goes on from the first one's progress.
    const ToolRun third = Autoplay("--levels 1 --trace --data " + data.path);
    ASSERT_EQ(third.code, 0) << testing::PrintToString(third.lines);
    const std::vector<std::string> begins = third.Starting("trace: stage-begin ");
    ASSERT_FALSE(begins.empty());
    EXPECT_TRUE(begins.front().starts_with("trace: stage-begin 7 ")) << begins.front();
}

}  // namespace
