/*
 * Drives the application shell through whole frames and checks what it does with the back key, the
 * pause clock, the logo cover, scene loads and routines. Every test starts from the loaded shell
 * scene with GameManager::Instance set. Actions are static callbacks that the tests assign and
 * count, and keys and time are fed in through the test engine.
 */
#include "studio/services/GameManager.h"

#include "platform/input/KeyCode.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "studio/ui/CautionScreen.h"
#include "studio/ui/CommonUI.h"
#include "studio/ui/LogoScreen.h"
#include "tests/studio/ui/StudioLibScene.h"

namespace {

// "Shell": the application shell with the shared canvas below it (a caution dialog
// and a logo cover of 0.5 s), and "Later", a second shell.
class GameManagerTest : public StudioLibTest {
protected:
    void SetUp() override {
        StudioLibTest::SetUp();
        Load("Shell");
        game->RunFrames(1);
        ASSERT_TRUE(GameManager::Instance);
    }
    // Takes two frames, one with the key down and one with it released, so that the next call
    // counts as a new press.
    void PressBack() {
        game->input.KeyDown(KeyCode::Escape);
        game->RunFrames(1);
        game->input.KeyUp(KeyCode::Escape);
        game->RunFrames(1);
    }
};

TEST_F(GameManagerTest, TheBackKeyClosesTheOpenDialogOnlyElseRunsTheBackAction) {
    int backs = 0;
    PressBack();   // nothing set: nothing happens
    GameManager::BackButtonAction = [&] { ++backs; };
    CommonUI::ShowCautionScreen(std::string("head"), std::string("body"));
    GameObject& caution = Find("Caution");
    ASSERT_TRUE(caution.activeSelf());
    PressBack();
    EXPECT_FALSE(caution.activeSelf());
    EXPECT_EQ(backs, 0);
    PressBack();
    EXPECT_EQ(backs, 1);
}

TEST_F(GameManagerTest, PauseStopsAndRestartsTheClock) {
    // A scale other than 1 shows that resuming sets the clock to 1 and does not bring back the 0.3
    // from before the pause.
    Time::timeScale = 0.3f;
    GameManager::Pause(true);
    EXPECT_TRUE(GameManager::Pause());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    GameManager::Pause(false);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(GameManagerTest, TheEndOfTheLogoCoverRunsTheEndAction) {
    int ends = 0;
    GameManager::EndLogoScreenAction = [&] { ++ends; };
    EXPECT_TRUE(LogoScreen::Active());
    // 0.4 s is short of the 0.5 s cover, and the 0.2 s that follow pass its end.
    game->RunSeconds(0.4f);
    EXPECT_EQ(ends, 0);
    game->RunSeconds(0.2f);
    EXPECT_FALSE(LogoScreen::Active());
    EXPECT_EQ(ends, 1);
}

TEST_F(GameManagerTest, ALaterShellSwitchesItselfOffAndTheFirstOutlivesSceneLoads) {
    EXPECT_FALSE(Find("Later").activeSelf());
    EXPECT_EQ(&GameManager::Instance->gameObject(), &Find("Shell"));
    EXPECT_FALSE(Application::runInBackground);
    SceneManager::LoadScene("Dots");
    game->RunFrames(2);
    ASSERT_TRUE(GameManager::Instance);
    ASSERT_TRUE(GameManager::Instance->commonUI);
    // The canvas survives the load as a child of the shell, so its parent must still be the shell.
    EXPECT_EQ(GameManager::Instance->commonUI->transform().parent(), &GameManager::Instance->transform());
}

TEST_F(GameManagerTest, StaticRoutinesRunOnTheShellAndQuittingIsAllowed) {
    int steps = 0;
    // The coroutine reaches steps through this closure, so body has to outlive it. A temporary
    // lambda would be gone when the second step runs.
    auto body = [&]() -> Routine {
        ++steps;
        co_await WaitForNextFrame{};
        ++steps;
    };
    EXPECT_TRUE(GameManager::StartStaticRoutine(body()).IsValid());
    game->RunFrames(1);
    EXPECT_EQ(steps, 2);
    GameManager::RunOnStart();
    GameManager::QuitApplication();
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
