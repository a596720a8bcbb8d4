/*
 * Checks how the settings view closes and saves, and where its privacy button leads. Boot starts
 * the game with the SDK either ready or held back, Open shows the view, and the tests then act
 * through keys, mouse buttons or button presses. The outcome is read from the stored preferences,
 * the device's vibration switch, the list of opened pages and the record of SDK calls.
 */
#include "framework/ui/ViewConfig.h"

#include "framework/components/UserInterface.h"
#include "framework/services/Config.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/ButtonPrivacyPolicy.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "platform/device/Device.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "studio/services/DeviceManager.h"
#include "tests/framework/GameBoot.h"

#include <gmock/gmock.h>

namespace {

// The switches that closing must store. They are inverted, so the 0 expected later means switched
// on.
const char* const kKeys[] = {CONFIG::NotBgsound, CONFIG::NotSound, CONFIG::NotVibration};

// The game started up to its main UI; `ready` lets the publisher SDK report readiness.
class ViewConfigTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void Boot(bool ready) {
        // The delay is far longer than the test runs, so readiness never comes. It has to be set
        // before the game boots.
        if (!ready) PublisherSdk::Settings().readyDelaySeconds = 1.0e9f;
        BootGame(*game);
        ASSERT_TRUE(game->RunUntil([] { return MainUI::Canvas() != nullptr; }));
        if (ready) {
            // Waits for both the SDK's connection and the open input gate.
            ASSERT_TRUE(game->RunUntil([] { return TessellonEventListener::IsConnect() && UserInterface::Is(); }));
        }
    }
    // Opens the settings from the main UI and lets them begin.
    ViewConfig* Open() {
        ViewConfig::ON();
        std::vector<ViewConfig*> views = GameObject::FindObjectsOfType<ViewConfig>();
        // Null unless exactly one view exists, so a view left over from an earlier round fails the
        // caller's check as well.
        if (views.size() != 1) return nullptr;
        game->RunFrames(1);
        return views.front();
    }
};

TEST_F(ViewConfigTest, TheBackKeyTheRightButtonOrTheCloseButtonClosesTheSettingsAndSavesThem) {
    Boot(false);
    enum class Way { BackKey, RightButton, CloseButton };
    for (const Way way : {Way::BackKey, Way::RightButton, Way::CloseButton}) {
        SCOPED_TRACE(static_cast<int>(way));
        ViewConfig* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->transform().parent(), &MainUI::Canvas()->transform());
        const Ref<GameObject> object = &view->gameObject();
        // Behind the open view: the stored switches lost and the device's vibration off.
        for (const char* key : kKeys) PlayerPrefs::DeleteKey(key);
        // All that the close must restore is now wrong, so the checks after it cannot pass on
        // values left from before.
        DeviceManager::UseVibrate(false);

        // The back key and the right button close the view on release: held down for two frames,
        // they leave it open. The close button is pressed in one step and has no such stage.
        switch (way) {
        case Way::BackKey:
            game->input.KeyDown(KeyCode::Escape);
            game->RunFrames(2);
            EXPECT_TRUE(object) << "the press alone keeps the settings open";
            game->input.KeyUp(KeyCode::Escape);
            break;
        case Way::RightButton:
            game->input.MouseDown(1, {20, 20});
            game->RunFrames(2);
            EXPECT_TRUE(object);
            game->input.MouseUp(1, {20, 20});
            break;
        case Way::CloseButton:
            view->GetComponentInChildren<ButtonClose>()->GetComponent<Button>()->Press();
            break;
        }
        game->RunFrames(2);
        EXPECT_FALSE(object);
        // The default of -1 tells a key that was never written from a stored 0.
        for (const char* key : kKeys) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
        EXPECT_TRUE(DeviceManager::UseVibrate()) << "vibration applied again at the close";
        game->RunSeconds(0.6f);   // past the close button's input pause
    }
}

TEST_F(ViewConfigTest, ThePrivacyButtonOpensTheSdksPageOnceReadyAndOurWebPageBefore) {
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "SDK ready" : "SDK not ready");
        // Readiness is decided at boot, so the second round needs a new game.
        if (ready) game->Restart();
        Boot(ready);
        ViewConfig* view = Open();
        ASSERT_NE(view, nullptr);
        ButtonPrivacyPolicy* privacy = view->GetComponentInChildren<ButtonPrivacyPolicy>();
        ASSERT_NE(privacy, nullptr);
        // A copy from before the press, so that only what the press adds is compared; the SDK's
        // record is cleared for the same reason.
        const std::vector<std::string> opened = Device::OpenedUrls();
        PublisherSdk::ClearCalls();

        privacy->GetComponent<Button>()->Press();
        const bool sdkPage = testing::Value(PublisherSdk::Calls(), testing::Contains(testing::StartsWith("OpenPrivacyPolicy")));
        // The two ways exclude each other: when ready, there is an SDK call and no newly opened
        // page; before that, the button's own url is added and the SDK is not called.
        EXPECT_EQ(sdkPage, ready);
        std::vector<std::string> wantOpened = opened;
        if (!ready) wantOpened.push_back(privacy->url);
        EXPECT_EQ(Device::OpenedUrls(), wantOpened);
    }
}

}  // namespace
