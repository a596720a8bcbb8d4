/*
 * Drives the settings screen inside a booted game: the mute toggle, the page links, the ways to
 * close it and the labelled button it uses. SetUp boots to the main UI first, because the screen
 * is placed under CommonUI's transform, then shows it and runs two frames. Press invokes a
 * button's click handlers directly, while the backdrop test sends taps through the input and so
 * depends on what lies on top.
 */
#include "studio/ui/SettingsScreen.h"

#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "studio/services/PublishManager.h"
#include "studio/services/SoundManager.h"
#include "studio/ui/CommonUI.h"
#include "studio/ui/SettingsButton.h"
#include "tests/framework/GameBoot.h"
#include "tests/studio/ui/StudioScreens.h"

namespace {

class SettingsScreenTest : public StudioScreenTest {
protected:
    void SetUp() override {
        StudioScreenTest::SetUp();
        ASSERT_TRUE(BootUntilMainUI(*game));
        ASSERT_TRUE(CommonUI::Instance);
        root = &Make("SettingsScreen", &CommonUI::Instance->transform());
        screen = root->GetComponent<SettingsScreen>();
        screen->Show();
        game->RunFrames(2);
    }
    GameObject* root = nullptr;
    SettingsScreen* screen = nullptr;
};

TEST_F(SettingsScreenTest, TheSoundButtonSwitchesTheMusicMuteAndItsIcon) {
    Image& icon = *screen->SoundImage;
    Press(*root, "Sound");
    EXPECT_TRUE(SoundManager::MuteLoop());
    ASSERT_NE(icon.sprite.Get(), nullptr);
    EXPECT_EQ(icon.sprite->name, "SoundOff");
    // The button mutes the loop alone; one-shot sounds keep their own setting.
    EXPECT_FALSE(SoundManager::MuteOneShot());
    Press(*root, "Sound");
    EXPECT_FALSE(SoundManager::MuteLoop());
    EXPECT_EQ(icon.sprite->name, "SoundOn");
}

TEST_F(SettingsScreenTest, ATapOnTheBackdropClosesItAndATapOnThePanelDoesNot) {
    const Vector2 centre(540.0f, 960.0f), corner(40.0f, 40.0f);
    // The middle is tapped first, since the corner tap closes the screen. Frames run after each
    // tap so that its effect can be read.
    game->input.Tap(centre);
    game->RunFrames(3);
    EXPECT_TRUE(root->activeSelf()) << "the panel is on top in the middle";
    game->input.Tap(corner);
    game->RunFrames(3);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(SettingsScreenTest, ThePageButtonsOpenTheStudiosPages) {
    // Clears the recorded URLs, so the whole list can be compared, order included.
    Device::Reset();
    Press(*root, "Facebook");
    Press(*root, "Instagram");
    Press(*root, "Twitter");
    EXPECT_EQ(Device::OpenedUrls(), (std::vector<std::string>{PublishManager::FacebookPage, PublishManager::InstagramPage,
                                                              PublishManager::TwitterPage}));
    EXPECT_TRUE(root->activeSelf());
    Press(*root, "Back");
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(SettingsScreenTest, ALabelledButtonTakesItsTextIconAndEveryClickHandler) {
    SettingsButton& button = *Below(*root, "Facebook").GetComponent<SettingsButton>();
    int clicks = 0;
    Sprite* on = screen->SoundOn.Get();
    button.Init("Share", on, [&] { ++clicks; }, Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    // A repeated Init adds its handler to those already there instead of replacing them, so one
    // press counts 2 clicks.
    button.Init("Share", on, [&] { ++clicks; }, Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    EXPECT_EQ(button.nameText->text, "Share");
    // The first colour goes to the icon, the second to the text.
    EXPECT_EQ(button.nameText->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(button.iconImage->color, (Color{1, 0, 0, 1}));
    Device::Reset();
    Press(*root, "Facebook");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Device::OpenedUrls().size(), 1u) << "the screen's own handler stays";
    button.SetIcon(screen->SoundOff);
    EXPECT_EQ(button.iconImage->sprite->name, "SoundOff");
    // SetIcon swaps the sprite and keeps the tint given to Init.
    EXPECT_EQ(button.iconImage->color, (Color{1, 0, 0, 1}));
}

}  // namespace
