/*
 * Exercises the settings view and its switches from the stored value to the effect on music and
 * vibration. The stored keys are negative, so 0 means the feature is on and 1 means it is off, and
 * the mark on a toggle shows the opposite of the stored value. One fixture opens the shipped
 * template, while the other builds a level with running music. Clicks on the shipped view go
 * through its Button, so the binding inside the template is covered along with the toggle code.
 */
#include "framework/ui/ConfigOption.h"

#include "framework/components/SoundBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/Config.h"
#include "framework/ui/ButtonPrivacyPolicy.h"
#include "framework/ui/Platform.h"
#include "framework/ui/ViewConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "stage/aim/PlayerController.h"
#include "studio/services/DeviceManager.h"
#include "tests/framework/ApplicationWithSound.h"

#include <gmock/gmock.h>

#include <map>
#include <typeinfo>

namespace {

const char* const kKeys[] = {CONFIG::NotBgsound, CONFIG::NotSound, CONFIG::NotVibration};

// The shipped "Config" template, made at the scene root of the game's content.
class ShippedSettingsTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    // Returns null both when the template cannot be made and when it lacks a ViewConfig, so the
    // tests assert on the result first.
    ViewConfig* Open() {
        Transform* made = LibraryBase::Create("Config");
        return made ? made->GetComponent<ViewConfig>() : nullptr;
    }
    // Skips empty references and returns the first toggle with the key, or null if there is none.
    static ConfigOption* Option(ViewConfig& view, const std::string& key) {
        for (const Ref<ConfigOption>& option : view.Options)
            if (option && option->ID() == key) return option.Get();
        return nullptr;
    }
    // A tap on the toggle as the UI delivers it: through the template's click binding.
    static void Click(ConfigOption& option) { option.GetComponent<Button>()->Press(); }
};

TEST_F(ShippedSettingsTest, TheTemplateHoldsExactlyTheThreeStoredSwitches) {
    ViewConfig* view = Open();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> ids;
    for (const Ref<ConfigOption>& option : view->Options) ids.push_back(option->ID());
    // Order does not matter, but an extra, missing or repeated toggle fails the check.
    EXPECT_THAT(ids, testing::UnorderedElementsAre(CONFIG::NotBgsound, CONFIG::NotSound, CONFIG::NotVibration));

    const std::map<std::string, const std::type_info*> kinds = {{CONFIG::NotBgsound, &typeid(ConfigBgsound)},
                                                                {CONFIG::NotSound, &typeid(ConfigOption)},
                                                                {CONFIG::NotVibration, &typeid(ConfigVibrate)}};
    for (const auto& [key, kind] : kinds) {
        SCOPED_TRACE(key);
        ConfigOption* option = Option(*view, key);
        ASSERT_NE(option, nullptr);
        // typeid on a polymorphic object gives its dynamic type, so a plain ConfigOption in place
        // of ConfigBgsound or ConfigVibrate is caught, and so is the reverse.
        EXPECT_EQ(typeid(*option), *kind);
        EXPECT_TRUE(option->inverse) << "the keys name the off state; the mark shows while the feature is on";
        ASSERT_TRUE(option->m_on);
        EXPECT_TRUE(option->m_on->transform().IsChildOf(option->transform()));
        // Only the change is compared, since the toggle's starting state is not the point here.
        const bool before = option->Is();
        Click(*option);
        EXPECT_NE(option->Is(), before) << "the button's click reaches the toggle";
    }
    ButtonPrivacyPolicy* privacy = view->GetComponentInChildren<ButtonPrivacyPolicy>();
    ASSERT_NE(privacy, nullptr);
    // The policy button has to find the view it sits in, not merely exist somewhere below it.
    EXPECT_EQ(privacy->View(), view);
    EXPECT_TRUE(Device::IsOpenableUrl(privacy->url)) << privacy->url;
    EXPECT_NE(view->GetComponentInChildren<ButtonClose>(), nullptr);
}

TEST_F(ShippedSettingsTest, ANewPlayerHasEverySwitchOnAndSeesEveryMark) {
    EXPECT_TRUE(Config::IsBgsound());
    EXPECT_TRUE(Config::IsSound());
    EXPECT_TRUE(Config::IsVibrate());
    ViewConfig* view = Open();
    ASSERT_NE(view, nullptr);
    for (const char* key : kKeys) {
        SCOPED_TRACE(key);
        ConfigOption* option = Option(*view, key);
        ASSERT_NE(option, nullptr);
        EXPECT_FALSE(option->Is());
        EXPECT_TRUE(option->m_on->activeSelf());
        // The default of -1 tells a key that was never written from one stored as 0, so this
        // proves that opening the view writes the value.
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << "stored at once";
    }
    EXPECT_TRUE(DeviceManager::UseVibrate());
}

TEST_F(ShippedSettingsTest, OpeningShowsTheStoredSwitchesAndHandsVibrationToTheDevice) {
    struct Row {
        const char* name;
        int bgsound, sound, vibration;   // stored values: 1 = switched off
    };
    for (const Row row : {Row{"music and vibration off", 1, 0, 1}, Row{"sound off", 0, 1, 0}}) {
        SCOPED_TRACE(row.name);
        // The values must be stored before Open(), because the toggles read them while the view is
        // being made.
        PlayerPrefs::SetInt(CONFIG::NotBgsound, row.bgsound);
        PlayerPrefs::SetInt(CONFIG::NotSound, row.sound);
        PlayerPrefs::SetInt(CONFIG::NotVibration, row.vibration);
        // With vibration stored as 1 the device is first told to vibrate, and opening the view
        // must turn that off. Starting from the matching value would let a view that does nothing
        // pass.
        DeviceManager::UseVibrate(row.vibration != 0);   // the opposite of the switch
        ViewConfig* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Option(*view, CONFIG::NotBgsound)->m_on->activeSelf(), row.bgsound == 0);
        EXPECT_EQ(Option(*view, CONFIG::NotSound)->m_on->activeSelf(), row.sound == 0);
        EXPECT_EQ(Option(*view, CONFIG::NotVibration)->m_on->activeSelf(), row.vibration == 0);
        EXPECT_EQ(DeviceManager::UseVibrate(), row.vibration == 0);
        // The view is removed and a frame is run before the next row opens its own.
        LibraryBase::Destroy(&view->gameObject());
        game->RunFrames(1);
    }
}

TEST_F(ShippedSettingsTest, SwitchingVibrationOffActsAtTheClick) {
    ViewConfig* view = Open();
    ASSERT_NE(view, nullptr);
    ConfigOption* vibration = Option(*view, CONFIG::NotVibration);
    ASSERT_NE(vibration, nullptr);
    // Counts are compared with this starting size, so vibrations recorded earlier do not matter.
    const size_t vibrations = Device::Vibrations().size();

    Click(*vibration);
    EXPECT_EQ(PlayerPrefs::GetInt(CONFIG::NotVibration), 1);
    EXPECT_FALSE(vibration->m_on->activeSelf());
    EXPECT_FALSE(DeviceManager::UseVibrate()) << "without waiting for the view to close";
    // Both routes must be silent while the switch is off: this one takes seconds, the next takes
    // milliseconds.
    Platform::Vibrate(0.3f);
    DeviceManager::Vibrate(300);
    EXPECT_EQ(Device::Vibrations().size(), vibrations);

    Click(*vibration);
    EXPECT_EQ(PlayerPrefs::GetInt(CONFIG::NotVibration), 0);
    EXPECT_TRUE(vibration->m_on->activeSelf());
    EXPECT_TRUE(DeviceManager::UseVibrate());
    Platform::Vibrate(0.3f);
    ASSERT_EQ(Device::Vibrations().size(), vibrations + 1);
    // 0.3 seconds arrive at the device as 300 milliseconds.
    EXPECT_EQ(Device::Vibrations().back(), 300);
}

// A component created before the view on the same object that asks for the view's
// transform runs the view's set-up early; the view's own creation then runs it again.
class EarlyGetter : public Behaviour {
public:
    Ref<ViewConfig> view;

protected:
    void OnCreated() override { view->Transform(); }
};

TEST_F(ShippedSettingsTest, ASetUpRunTwiceListsEveryToggleOnce) {
    GameObject& panel = GameObject::Create("Settings");
    // While the panel is inactive its components are not created yet. Otherwise OnCreated() of the
    // first one would run inside AddComponent, before its view reference is set.
    panel.SetActive(false);
    for (const char* key : {CONFIG::NotSound, CONFIG::NotVibration}) {
        // Each toggle's object is named after the key it stands for.
        GameObject& toggle = GameObject::Create(key);
        toggle.transform().SetParent(&panel.transform(), false);
        toggle.AddComponent<ConfigOption>();
    }
    // Must be added before the view, because the order of components decides whose creation runs
    // first and so whether the set-up really runs twice.
    EarlyGetter& early = panel.AddComponent<EarlyGetter>();
    ViewConfig& view = panel.AddComponent<ViewConfig>();
    early.view = &view;
    panel.SetActive(true);
    // A second run that appended without checking would give 4.
    EXPECT_EQ(view.Options.size(), 2u);
}

// A level: the play controller with its background music below it.
class LevelMusicTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        GameObject& player = GameObject::Create("Player");
        // The player stays inactive until the music object is complete, so the controller wakes
        // with the source, its clip and the autoDestroy setting already in place.
        player.SetActive(false);
        GameObject& musicObject = GameObject::Create("Music");
        musicObject.transform().SetParent(&player.transform(), false);
        source = &musicObject.AddComponent<AudioSource>();
        source->clip = clip;
        source->loop = true;
        musicObject.AddComponent<BgsoundBehaviour>().autoDestroy = false;
        player.AddComponent<PlayerController>();
        player.SetActive(true);
        game->RunFrames(1);
    }
    AudioSource* source = nullptr;
};

TEST_F(LevelMusicTest, TheMusicSwitchPausesTheLevelMusicAtTheClickAndPlaysItAtTheNext) {
    ASSERT_TRUE(source->isPlaying());
    ConfigBgsound& toggle = GameObject::Create(CONFIG::NotBgsound).AddComponent<ConfigBgsound>();
    EXPECT_TRUE(source->isPlaying()) << "opening the settings leaves the music on";

    // A click stores the switch and pauses the source in the same call, with no frame between the
    // click and the check.
    toggle.OnClick();
    EXPECT_FALSE(Config::IsBgsound());
    EXPECT_FALSE(source->isPlaying());
    // A few more frames make sure that nothing in the level starts the music again while it is
    // switched off.
    game->RunFrames(3);
    EXPECT_FALSE(source->isPlaying());

    toggle.OnClick();
    EXPECT_TRUE(Config::IsBgsound());
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
