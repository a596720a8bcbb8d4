/*
 * Feeds tab-separated ad lists to HouseAdManager and checks how they are parsed and how a card
 * rotates through the apps. Parsing fills the static boosted and normal lists, marks installed
 * apps and sets the flags that say whether there is something to show. Selection then picks an
 * entry by the stored position, the showing count and the tapped state, and copies its texts into
 * the caller's strings. Installed packages therefore have to be set before a list is parsed. A
 * local copy of the list goes through the same parsing.
 */
#include "studio/services/HouseAdManager.h"

#include "platform/device/Device.h"
#include "platform/loop/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "studio/services/PublishManager.h"
#include "platform/testing/TestEngine.h"

#include <filesystem>
#include <fstream>

namespace {

// The cells of one line, joined by TABs.
std::string Line(std::initializer_list<const char*> cells) {
    std::string line;
    bool first = true;
    for (const char* cell : cells) {
        // The first flag is needed because rows begin with an empty cell. Testing line.empty()
        // instead would drop the first TAB: {"", "a"} would give "a", not TAB and "a", and shift
        // every column.
        if (!first) line.push_back('\t');
        line.append(cell);
        first = false;
    }
    return line;
}

// Header, heading, one boosted app, the separator, two normal apps.
const std::string listText = std::string("header\thttps://cdn.example/videos\tignored\n") + "boosted\n" +
                             Line({"", "boostone", "", "", "", "b1.mp4", "Boost One", "the boosted one"}) + "\n\n" +
                             Line({"", "com.other.two", "https://store.example/two", "", "", "https://cdn.example/x/two.mp4", "Two", "second"}) + "\n" +
                             Line({"", "three", "not a link", "", "", "three.mp4", "Three"});

class HouseAdManagerTest : public EngineTest {
protected:
    void TearDown() override {
        // Device is reset as well, so that packages or a locale set by one test do not reach the
        // next.
        EngineTest::TearDown();
        Device::Reset();
    }
    // The rotation as a card sees it: one selection and one showing a call.
    int ShowOnce() {
        const int index = HouseAdManager::LoadNativeData({}, {}, storeLink, gameName, contents, haveToLoad);
        // Selecting does not count as a showing; the caller adds it. Without this line the count
        // would never reach the limit that moves the card on.
        HouseAdManager::NativeShowNum(HouseAdManager::NativeShowNum() + 1);
        return index;
    }
    std::string storeLink, gameName, contents;
    bool haveToLoad = true;
};

TEST_F(HouseAdManagerTest, TheListIsReadIntoBoostedAndNormalApps) {
    HouseAdManager::LoadNativeDatas(listText);
    EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl, "https://cdn.example/videos");
    ASSERT_EQ(HouseAdManager::NativeBoostDatas.size(), 1u);
    ASSERT_EQ(HouseAdManager::NativeNormalDatas.size(), 2u);
    const HouseAdNativeData& boosted = HouseAdManager::NativeBoostDatas[0];
    // The second cell holds "boostone", without a dot, and is completed with the studio's package
    // prefix. "com.other.two" below is already a full name and stays as it is.
    EXPECT_EQ(boosted.androidPackageName, "com.quillfern.boostone");
    // An empty link cell, like the "not a link" of the third app, is replaced by the store prefix
    // plus the package name.
    EXPECT_EQ(boosted.androidStoreLink, std::string(PublishManager::AndroidStorePrefix) + "com.quillfern.boostone");
    EXPECT_EQ(boosted.videoFileName, "b1.mp4");
    EXPECT_EQ(boosted.gameName, "Boost One");
    EXPECT_EQ(boosted.contents, "the boosted one");
    const HouseAdNativeData& two = HouseAdManager::NativeNormalDatas[0];
    EXPECT_EQ(two.androidPackageName, "com.other.two");
    EXPECT_EQ(two.androidStoreLink, "https://store.example/two");
    const HouseAdNativeData& three = HouseAdManager::NativeNormalDatas[1];
    EXPECT_EQ(three.androidStoreLink, std::string(PublishManager::AndroidStorePrefix) + "com.quillfern.three");
    // This row has seven cells, so the eighth, the contents, is missing and must read as empty
    // instead of running past the end.
    EXPECT_EQ(three.contents, "") << "a short line has empty cells";
    EXPECT_TRUE(HouseAdManager::HaveToShowNativeBoost);
    EXPECT_TRUE(HouseAdManager::HaveToShowNativeNormal);
}

TEST_F(HouseAdManagerTest, LineEndsShortTextsAndRepeatedParsesReadTheSame) {
    struct Case {
        const char* name;
        std::string text;
        size_t wantBoost, wantNormal;
    };
    std::string crlf;
    for (const char each : listText) crlf += each == '\n' ? std::string("\r\n") : std::string(1, each);
    // An empty line ends the boosted block. Without one every row after the heading is boosted (1,
    // 0), and directly after the heading it leaves that block empty (0, 1).
    const Case cases[] = {
        {"Plain", listText, 1, 2},
        {"TrailingLineFeed", listText + "\n", 1, 2},
        {"CarriageReturns", crlf + "\r\n", 1, 2},
        {"Empty", "", 0, 0},
        {"HeaderOnly", "header", 0, 0},
        {"NoSeparator", "h\thttps://v\nboosted\n" + Line({"", "one", "", "", "", "v.mp4", "One"}), 1, 0},
        {"EmptyBoostedBlock", "h\thttps://v\nboosted\n\n" + Line({"", "one", "", "", "", "v.mp4", "One"}), 0, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        HouseAdManager::LoadNativeDatas(row.text);
        // The second parse must replace the lists. If it appended, "Plain" would end with 2 and 4
        // entries, not 1 and 2.
        HouseAdManager::LoadNativeDatas(row.text);
        EXPECT_EQ(HouseAdManager::NativeBoostDatas.size(), row.wantBoost);
        EXPECT_EQ(HouseAdManager::NativeNormalDatas.size(), row.wantNormal);
        // No package is installed here, so the flag depends on the number of entries alone.
        EXPECT_EQ(HouseAdManager::HaveToShowNativeBoost, row.wantBoost > 0);
    }
}

TEST_F(HouseAdManagerTest, InstalledAppsDoNotCountAsSomethingToShow) {
    Device::SetInstalledPackages({"com.quillfern.boostone", "com.other.two", "com.quillfern.three"});
    HouseAdManager::LoadNativeDatas(listText);
    // Installed apps stay in the list and are only marked, which keeps the indexes stable for the
    // rotation.
    EXPECT_TRUE(HouseAdManager::NativeBoostDatas[0].installed);
    EXPECT_FALSE(HouseAdManager::HaveToShowNativeBoost);
    EXPECT_FALSE(HouseAdManager::HaveToShowNativeNormal);
}

TEST_F(HouseAdManagerTest, TheCardMovesOnAfterThreeShowingsOrSixOnceTapped) {
    // The empty line right after the heading leaves no boosted apps, so the selection works on the
    // three normal ones.
    HouseAdManager::LoadNativeDatas("h\thttps://v\nb\n\n" + Line({"", "a", "", "", "", "a.mp4", "A"}) + "\n" +
                                    Line({"", "b", "", "", "", "b.mp4", "B"}) + "\n" + Line({"", "c", "", "", "", "c.mp4", "C"}));
    ASSERT_FALSE(HouseAdManager::HaveToShowNativeBoost);
    std::vector<int> untapped;
    for (int i = 0; i < 10; ++i) untapped.push_back(ShowOnce());
    // Each app gets three showings, and after the last app the position wraps. The tenth call is
    // thus the first showing of the new round for A.
    EXPECT_EQ(untapped, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 0}));
    EXPECT_EQ(gameName, "A");

    // A has been shown once at this point. The tap raises its limit to six, which leaves five more
    // showings before B comes.
    HouseAdManager::NativeClicked(true);
    std::vector<int> tapped;
    for (int i = 0; i < 7; ++i) tapped.push_back(ShowOnce());
    EXPECT_EQ(tapped, (std::vector<int>{0, 0, 0, 0, 0, 1, 1})) << "six showings in all once tapped";
    // Moving on to B clears the tapped state, so B has the ordinary limit of three again.
    EXPECT_FALSE(HouseAdManager::NativeClicked());
}

TEST_F(HouseAdManagerTest, InstalledAppsAreSkippedAndAnAppJustInstalledMovesTheCardOn) {
    Device::SetInstalledPackages({"com.quillfern.b"});
    HouseAdManager::LoadNativeDatas("h\thttps://v\nb\n\n" + Line({"", "a", "", "", "", "a.mp4", "A"}) + "\n" +
                                    Line({"", "b", "", "", "", "b.mp4", "B"}) + "\n" + Line({"", "c", "", "", "", "c.mp4", "C"}));
    EXPECT_EQ(ShowOnce(), 0);
    EXPECT_EQ(ShowOnce(), 0);
    EXPECT_EQ(ShowOnce(), 0);
    // A has used up its three showings; the step to index 1 meets an installed app and goes on to
    // 2.
    EXPECT_EQ(ShowOnce(), 2) << "b is installed";
    EXPECT_EQ(gameName, "C");
    Device::SetInstalledPackages({"com.quillfern.a", "com.quillfern.b", "com.quillfern.c"});
    // The installed marks are set while parsing, so the list has to be read again after the
    // packages change.
    HouseAdManager::LoadNativeDatas("h\thttps://v\nb\n\n" + Line({"", "a", "", "", "", "a.mp4", "A"}) + "\n" +
                                    Line({"", "b", "", "", "", "b.mp4", "B"}) + "\n" + Line({"", "c", "", "", "", "c.mp4", "C"}));
    // Parsing has just cleared this flag because every app is installed. Setting it by hand
    // reaches the search that finds no free app, which must end and not circle forever.
    HouseAdManager::HaveToShowNativeNormal = true;   // as if the list still had something new
    EXPECT_EQ(ShowOnce(), 2) << "everything installed: the position stays";
    // Position 7 does not exist in the list of one entry parsed below, as can happen when a stored
    // position meets a shorter list.
    HouseAdManager::NativeIndex(7);
    Device::SetInstalledPackages({});
    HouseAdManager::LoadNativeDatas("h\thttps://v\nb\n\n" + Line({"", "a", "", "", "", "a.mp4", "A"}));
    EXPECT_EQ(ShowOnce(), 0) << "a position outside the list moves on";
}

TEST_F(HouseAdManagerTest, AVideoNameThatWouldLeaveTheCacheIsRefused) {
    // The first name climbs out by itself. The second is a link whose last part is "..", so it
    // shows that the name is checked after the link has been cut down.
    HouseAdManager::LoadNativeDatas("h\thttps://v\nb\n\n" + Line({"", "a", "", "", "", "../../escape.mp4", "A"}) + "\n" +
                                    Line({"", "b", "", "", "", "https://cdn/x/..", "B"}));
    EXPECT_EQ(ShowOnce(), 0);
    EXPECT_EQ(game->log.Count("no plain file name"), 1);
    // Only the video is refused; the card still gets its store link.
    EXPECT_EQ(storeLink, std::string(PublishManager::AndroidStorePrefix) + "com.quillfern.a");
    // Three showings use up the limit of the first app, so the next selection moves to the second
    // bad name.
    HouseAdManager::NativeShowNum(3);
    EXPECT_EQ(ShowOnce(), 1);
    EXPECT_EQ(game->log.Count("no plain file name"), 2);
}

TEST_F(HouseAdManagerTest, TheLocalCopyIsParsedWithoutTellingTheListeners) {
    int told = 0;
    HouseAdManager::LoadNativeDataEndAction.Add([&] { ++told; });
    HouseAdManager::LoadLocalNativeDataRoutine();
    EXPECT_FALSE(HouseAdManager::LoadedNativeData) << "no list file named: nothing";
    // The component supplies the file name that LocalDataPath() and the routine need.
    GameObject::Create("HouseAds").AddComponent<HouseAdManager>().nativeDataTextFile = "native_list.txt";
    HouseAdManager::LoadLocalNativeDataRoutine();
    EXPECT_FALSE(HouseAdManager::LoadedNativeData) << "no copy, nothing";
    // An ofstream does not create missing directories, so the folder has to exist before the copy
    // is written.
    std::filesystem::create_directories(Application::temporaryCachePath);
    // The stream is a temporary and closes at the end of this statement, so the whole text is on
    // disk before the routine reads it.
    std::ofstream(HouseAdManager::LocalDataPath(), std::ios::binary) << listText;
    HouseAdManager::LoadLocalNativeDataRoutine();
    EXPECT_TRUE(HouseAdManager::LoadedNativeData);
    EXPECT_EQ(HouseAdManager::NativeNormalDatas.size(), 2u);
    EXPECT_EQ(told, 0);
    // The copy lies in a real folder and would otherwise be found by a later run that expects
    // none.
    std::filesystem::remove(HouseAdManager::LocalDataPath());
}

}  // namespace
