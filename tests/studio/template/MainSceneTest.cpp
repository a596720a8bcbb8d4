/*
 * Plays the starter-template scene from title to game, to a win or a loss, and back to the title.
 * Most steps are taps sent through the input system, so they also check that the buttons are
 * visible, uncovered and wired. The level counter lives both in the scene object and in the stored
 * preferences, and the tests compare the two at each stage. Further tests cover the camera reset,
 * a scene object without its UI, and the preference keys.
 */
#include "studio/template/MainScene.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "studio/camera/ChasingCameraUnit.h"
#include "studio/template/FailScreen.h"
#include "studio/template/MainUI.h"
#include "studio/template/PlayScreen.h"
#include "studio/template/PlayerPrefsManager.h"
#include "studio/template/TitleScreen.h"
#include "studio/template/WinScreen.h"
#include "studio/template/World.h"
#include "tools/autoplay/ScriptedPlayer.h"

#include <gtest/gtest.h>

namespace {

// The starter-template scene of the game's content, played through taps on its buttons.
class MainSceneTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        Load();
    }
    // Called again after a restart, because the earlier scene pointer belongs to the run that has
    // ended. The frames let the scene's start code finish before anything is read.
    void Load() {
        SceneManager::LoadScene("StarterTemplate");
        game->RunFrames(3);
        scene = GameObject::FindObjectOfType<MainScene>();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(scene->ui);
    }
    // Which of title, play, win and fail are shown.
    std::string Shown() const {
        // Each name ends in a space and the hidden screens add nothing. Comparing with "title "
        // therefore also proves that the other three are off.
        const Legacy::MainUI& ui = *scene->ui;
        std::string shown;
        if (ui.TitleScreen()->gameObject().activeSelf()) shown += "title ";
        if (ui.PlayScreen()->gameObject().activeSelf()) shown += "play ";
        if (ui.WinScreen()->gameObject().activeSelf()) shown += "win ";
        if (ui.FailScreen()->gameObject().activeSelf()) shown += "fail ";
        return shown;
    }
    // Taps the named button of a screen where it shows, and lets the frame deliver it.
    void Tap(BaseScreen& screen, const std::string& button) {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on and then
        // fails on the screen it expects.
        Transform* found = screen.transform().Find(button);
        ASSERT_NE(found, nullptr) << button;
        // The point is empty when the button can't be located on the screen, and there would be
        // nowhere to tap.
        const std::optional<Vector2> point = ScriptedPlayer::ScreenPointOf(found->gameObject());
        ASSERT_TRUE(point.has_value()) << button;
        EXPECT_TRUE(ScriptedPlayer::InFront(found->gameObject(), *point)) << button << " is covered";
        game->input.Tap(*point);
        game->RunFrames(4);
    }
    MainScene* scene = nullptr;
};

TEST_F(MainSceneTest, TheLoopRunsTitlePlayWinTitlePlayAndTheCounterOutlivesARestart) {
    EXPECT_EQ(Shown(), "title ");
    EXPECT_EQ(scene->levelNum, 1) << "nothing stored yet";
    EXPECT_FALSE(scene->victoryEffect->activeSelf());
    Tap(*scene->ui->TitleScreen(), "StartButton");
    EXPECT_EQ(Shown(), "play ");
    Tap(*scene->ui->PlayScreen(), "WinButton");
    EXPECT_EQ(Shown(), "win ");
    EXPECT_TRUE(scene->victoryEffect->activeSelf());
    // The win stores the next level at once. The scene's own levelNum is compared only after the
    // return to the title, where it is read back.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelNum"), 2);
    Tap(*scene->ui->WinScreen(), "NextButton");
    EXPECT_EQ(Shown(), "title ");
    EXPECT_EQ(scene->levelNum, 2) << "read back from the store";
    EXPECT_FALSE(scene->victoryEffect->activeSelf());
    Tap(*scene->ui->TitleScreen(), "StartButton");
    EXPECT_EQ(Shown(), "play ");

    // The restart drops the running scene but not the stored preferences, so the new scene starts
    // on level 2.
    game->Restart();
    Load();
    EXPECT_EQ(Shown(), "title ");
    EXPECT_EQ(scene->levelNum, 2);
    EXPECT_EQ(PlayerPrefsManager::LevelNum(), 2);
}

TEST_F(MainSceneTest, ALossShowsTheFailScreenAndLeavesTheCounter) {
    Tap(*scene->ui->TitleScreen(), "StartButton");
    Tap(*scene->ui->PlayScreen(), "LoseButton");
    EXPECT_EQ(Shown(), "fail ");
    // The key is absent altogether: neither starting nor losing writes the counter, and the 1 seen
    // below is the default.
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelNum"));
    Tap(*scene->ui->FailScreen(), "NextButton");
    EXPECT_EQ(Shown(), "title ");
    EXPECT_EQ(scene->levelNum, 1);
}

TEST_F(MainSceneTest, BackToTitleResetsTheWorldsCameraToItsStartFraming) {
    ChasingCameraUnit& rig = *scene->world->cameraUnit;
    GameObject& hero = *GameObject::Find("Hero");
    // Gives the camera a target and another framing first, so the return to the title has
    // something to undo.
    rig.Target(&hero.transform());
    rig.ChangeValue(std::string("Play"));
    scene->StartGame();
    scene->WinGame();
    scene->BackToTitle();
    EXPECT_FALSE(rig.Target());
    EXPECT_EQ(rig.Length(), 10.0f);
    EXPECT_EQ(Shown(), "title ");
}

TEST_F(MainSceneTest, WithoutAUiHolderTheStartWiresNothing) {
    GameObject& object = GameObject::Create("Bare");
    MainScene& bare = object.AddComponent<MainScene>();
    // The 7 is a marker. Initialising would replace it with the stored level, which is 1 here.
    bare.levelNum = 7;
    game->RunFrames(3);
    EXPECT_EQ(bare.levelNum, 7) << "not initialised";
    EXPECT_EQ(Shown(), "title ");
}

TEST_F(MainSceneTest, PreferencesReadTheirDefaultsAndShareTheGoldKeyWithTheGame) {
    // Getter and setter share one name. The type of each function pointer picks the overload, so a
    // row can list the same name twice.
    struct Row {
        const char* key;
        int (*get)();
        void (*set)(int);
        int fallback;
    };
    const Row rows[] = {{"LevelNum", PlayerPrefsManager::LevelNum, PlayerPrefsManager::LevelNum, 1},
                        {"SkinNum", PlayerPrefsManager::SkinIndex, PlayerPrefsManager::SkinIndex, 0},
                        {"ItemIndex", PlayerPrefsManager::ItemIndex, PlayerPrefsManager::ItemIndex, 0},
                        {"TrailIndex", PlayerPrefsManager::TrailIndex, PlayerPrefsManager::TrailIndex, 0},
                        {"ProgressSkinIndex", PlayerPrefsManager::ProgressSkinIndex,
                         PlayerPrefsManager::ProgressSkinIndex, 1},
                        {"ProgressSkinValue", PlayerPrefsManager::ProgressSkinValue,
                         PlayerPrefsManager::ProgressSkinValue, 0},
                        {"Gold", PlayerPrefsManager::Gold, PlayerPrefsManager::Gold, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // The default must be read before the write below. The value is then read back through
        // PlayerPrefs by its literal key, which ties the accessor to the name used in storage.
        EXPECT_EQ(row.get(), row.fallback);
        row.set(41);
        EXPECT_EQ(PlayerPrefs::GetInt(row.key), 41);
    }
    ASSERT_TRUE(PlayerPrefsManager::Instance);
    GameObject& second = GameObject::Create("SecondPrefs");
    second.AddComponent<PlayerPrefsManager>();
    EXPECT_FALSE(second.activeSelf()) << "a later copy deactivates itself";
    // The instance is still the earlier object; the copy did not replace it before switching off.
    EXPECT_NE(PlayerPrefsManager::Instance.Get()->gameObject().name, "SecondPrefs");
}

}  // namespace
