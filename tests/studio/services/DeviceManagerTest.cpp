/*
 * Checks how a DeviceManager component measures the screen, finds the country and stores it, and
 * how the static accessors answer from those measures and from PlayerPrefs. The work happens
 * inside AddComponent, so each test sets screen size, density, locale or stored values on the
 * simulated device first and reads the statics straight afterwards. A service that finds another
 * one already running switches its own object off. The accessors also answer with no service at
 * all, from defaults or as zero.
 */
#include "studio/services/DeviceManager.h"

#include "platform/device/Device.h"
#include "platform/loop/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class DeviceManagerTest : public EngineTest {};

TEST_F(DeviceManagerTest, TheScreenIsClassedByItsLongSideOverItsShortSide) {
    struct Row {
        int width, height;
        bool ipad, tab, standard, galaxy;
    };
    // The classes are half-open ranges of the ratio: below 1.45 ipad, from 1.45 tab, from 1.7
    // standard, from 1.9 galaxy. For example 1600 / 1000 = 1.6 is tab and 2340 / 1080 = 2.17 is
    // galaxy.
    const Row rows[] = {
        {1920, 1080, false, false, true, false},   // 1.778
        {1080, 1920, false, false, true, false},   // portrait, same ratio
        {2048, 1536, true, false, false, false},   // 4:3
        {1600, 1000, false, true, false, false},   // 16:10
        {1080, 2340, false, false, false, true},   // 19.5:9 portrait
        {1450, 1000, false, true, false, false},   // exactly 1.45: the higher class
        {1700, 1000, false, false, true, false},   // exactly 1.7
        {1900, 1000, false, false, false, true},   // exactly 1.9
    };
    EXPECT_FALSE(DeviceManager::IpadScreen() || DeviceManager::GalaxyTabScreen() || DeviceManager::StandardScreen() ||
                 DeviceManager::GalaxyScreen())
        << "nothing is classed before the service has measured";
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height);
        // The old engine is destroyed before the next one is built; the assignment alone would
        // construct the new one while the old still lives. Each row needs a fresh engine because a
        // second service in the same run would stand down.
        game.reset();
        game = std::make_unique<TestEngine>(TestContent("empty"));
        game->SetScreen(row.width, row.height);
        GameObject::Create("Device").AddComponent<DeviceManager>();
        EXPECT_EQ(DeviceManager::IpadScreen(), row.ipad);
        EXPECT_EQ(DeviceManager::GalaxyTabScreen(), row.tab);
        EXPECT_EQ(DeviceManager::StandardScreen(), row.standard);
        EXPECT_EQ(DeviceManager::GalaxyScreen(), row.galaxy);
    }
}

TEST_F(DeviceManagerTest, MeasuresOnceStoresTheCountryAndPulsesTheResolutionFlag) {
    Device::SetLocale("fr_FR");
    // Zero density is the edge case for the diagonal, which must come out as 0 and not as a
    // division by zero.
    game->SetScreenDpi(0.0f);
    GameObject::Create("Device").AddComponent<DeviceManager>();
    EXPECT_EQ(DeviceManager::CountryName(), "France");
    EXPECT_EQ(DeviceManager::DiagonalInches, 0.0f) << "no density, no diagonal";
    EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::NeverSleep);
    // The flag has to be read before a frame runs, since the first frame clears it again.
    EXPECT_TRUE(DeviceManager::ResolutionChanged);
    game->RunFrames(1);
    EXPECT_FALSE(DeviceManager::ResolutionChanged);

    // A second service deactivates itself; the country is written by the first only.
    Device::SetLocale("de_DE");
    GameObject& second = GameObject::Create("Second");
    second.AddComponent<DeviceManager>();
    EXPECT_FALSE(second.activeSelf());
    EXPECT_EQ(DeviceManager::CountryName(), "France");
}

TEST_F(DeviceManagerTest, AnUnknownCountryLeavesTheStoredOneAndSkipsThePulse) {
    // The value is written under the raw key and read back through CountryName(), which ties the
    // accessor to that key.
    PlayerPrefs::SetString("CountryName", "Chile");
    Device::SetLocale("xx");
    GameObject::Create("Device").AddComponent<DeviceManager>();
    EXPECT_EQ(DeviceManager::CountryName(), "Chile");
    EXPECT_FALSE(DeviceManager::ResolutionChanged);
    EXPECT_GT(DeviceManager::ScreenRatio, 0.0f) << "the measures before the lookup stand";
}

TEST_F(DeviceManagerTest, StoredSwitchesAndTexts) {
    EXPECT_EQ(DeviceManager::Name(), "Player");
    EXPECT_EQ(DeviceManager::CountryName(), "");
    EXPECT_TRUE(DeviceManager::UseVibrate());
    // A 2 tells a comparison with 1 apart from a test for nonzero.
    PlayerPrefs::SetInt("UseVibrate", 2);
    EXPECT_FALSE(DeviceManager::UseVibrate()) << "only a stored 1 is on";
    DeviceManager::Vibrate(300);
    EXPECT_TRUE(Device::Vibrations().empty());
    DeviceManager::UseVibrate(true);
    // Called without a length, so the 300 recorded below is the default. It can't stem from the
    // earlier Vibrate(300), as the list was empty after that call.
    DeviceManager::Vibrate();
    ASSERT_EQ(Device::Vibrations().size(), 1u);
    EXPECT_EQ(Device::Vibrations()[0], 300);
    // Starts at 0 so that the 33 can only have been written through the reference.
    int version = 0;
    EXPECT_TRUE(DeviceManager::GetAndroidVersionNum(version));
    EXPECT_EQ(version, 33);
    EXPECT_FALSE(IOSInstallChecker::IsPackageInstalled("app"));
}

}  // namespace

namespace {

TEST_F(DeviceManagerTest, CanvasConversionsAnswerZeroWithoutASharedCanvas) {
    // A nonzero input shows that 0 is the answer for a missing canvas and not the input passed
    // through.
    EXPECT_EQ(DeviceManager::ConvertCanvasToScreenX(100.0f), 0.0f);
    EXPECT_EQ(DeviceManager::ConvertCanvasToScreenY(100.0f), 0.0f);
    EXPECT_EQ(DeviceManager::ConvertScreenToCanvas(100.0f), 0.0f);
    EXPECT_EQ(DeviceManager::ScaleCanvasLengthReferenceToDevice(100.0f), 0.0f);
}

}  // namespace
