/*
 * Checks the platform queries, the streaming asset path, the network test and the vibration calls.
 * State such as Application::platform, the device's reachability or the NotVibration preference is
 * written first, then Platform is called and its answer, or the durations recorded by the device,
 * are compared. The vibration record grows during a test, so its size and last entry tell whether
 * a call got through.
 */
#include "framework/ui/Platform.h"

#include "platform/device/Device.h"
#include "platform/loop/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class PlatformTest : public EngineTest {};

TEST_F(PlatformTest, EachRuntimeAnswersItsIdentity) {
    // One platform and the answers expected for it. In the rows runtime is the opposite of editor,
    // smart is the opposite of desktop, and the last column is true only where runtime is true and
    // desktop false, so a desktop player is a runtime but fails it.
    struct Row {
        const char* name;
        RuntimePlatform platform;
        bool editor, windows, android, ios, desktop, smart, runtime, runtimeAndNotDesktop;
    };
    const Row rows[] = {
        {"android", RuntimePlatform::Android, false, false, true, false, false, true, true, true},
        {"iphone", RuntimePlatform::IPhonePlayer, false, false, false, true, false, true, true, true},
        {"windows player", RuntimePlatform::WindowsPlayer, false, true, false, false, true, false, true, false},
        {"windows editor", RuntimePlatform::WindowsEditor, true, true, false, false, true, false, false, false},
        {"mac editor", RuntimePlatform::OSXEditor, true, false, false, false, true, false, false, false},
        // Our desktop window stands in for the Windows player, so the mouse works as a finger.
        {"desktop window", RuntimePlatform::LinuxPlayer, false, true, false, false, true, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The queries follow this value at the next call, so the rows need no restart between
        // them.
        Application::platform = row.platform;
        EXPECT_EQ(Platform::IsEditor(), row.editor);
        EXPECT_EQ(Platform::IsWindows(), row.windows);
        EXPECT_EQ(Platform::IsAndroid(), row.android);
        EXPECT_EQ(Platform::IsIOS(), row.ios);
        EXPECT_EQ(Platform::IsDesktop(), row.desktop);
        EXPECT_EQ(Platform::IsSmart(), row.smart);
        EXPECT_EQ(Platform::IsRuntime(), row.runtime);
        EXPECT_EQ(Platform::IsRuntimeAndNotDesktop(), row.runtimeAndNotDesktop);
    }
}

TEST_F(PlatformTest, AStreamingAssetPathIsBelowTheStreamingAssetsFolder) {
    EXPECT_EQ(Platform::GetStreamingAssetPath("Assets.xml"), Application::streamingAssetsPath + "/Assets.xml");
}

TEST_F(PlatformTest, TheInternetIsThereOverEitherNetwork) {
    const std::pair<NetworkReachability, bool> rows[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const auto& [reachability, expected] : rows) {
        Device::SetReachability(reachability);
        EXPECT_EQ(Platform::IsInternet(), expected) << static_cast<int>(reachability);
    }
}

TEST_F(PlatformTest, VibrationAsksForWholeMillisecondsWhileItIsSwitchedOn) {
    // Without an argument the length is a tenth of a second, recorded as 100 ms.
    Platform::Vibrate();
    Platform::Vibrate(0.25f);
    Platform::Vibrate(0.0125f);   // 12.5 ms: cut to 12
    EXPECT_EQ(Device::Vibrations(), (std::vector<long>{100, 250, 12}));

    // The preference is inverted: 1 switches vibration off and 0 switches it on. With 1 stored,
    // neither the direct call nor the message form adds to the three entries above.
    PlayerPrefs::SetInt("NotVibration", 1);
    Platform::Vibrate();
    Platform::funcVibrate(Var::Box(0.3f), {});
    EXPECT_EQ(Device::Vibrations().size(), 3u) << "switched off in the settings";

    PlayerPrefs::SetInt("NotVibration", 0);
    Platform::Vibrate(0.5f);
    EXPECT_EQ(Device::Vibrations().back(), 500);
}

TEST_F(PlatformTest, TheMessageFormTakesAFloatOfSecondsAndOtherwiseVibratesATenth) {
    struct Row {
        const char* name;
        Var wParam;
        long milliseconds;
    };
    // Only a boxed float is read as seconds, so 0.3f gives 300; the integer 3 is not taken as
    // three seconds but falls back to 100, like the text and the empty Var.
    const Row rows[] = {
        {"float", Var::Box(0.3f), 300},
        {"integer", Var::Box(3), 100},
        {"text", Var::Box("0.3"), 100},
        {"none", Var(), 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The second argument must have no effect: if it were used, 2000 would be recorded.
        Platform::funcVibrate(row.wParam, Var::Box(2.0f));
        ASSERT_FALSE(Device::Vibrations().empty());
        EXPECT_EQ(Device::Vibrations().back(), row.milliseconds);
    }
    // Four rows, four entries. The checks of the last entry could not show a missing call among
    // the three rows that all expect 100.
    EXPECT_EQ(Device::Vibrations().size(), 4u);
}

}  // namespace
