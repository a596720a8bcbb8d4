/*
 * Keeps one application shell alive across scene loads and passes events on through it. Tick turns
 * the Escape key into OnClickBackButton, and the logo screen's DeactivateAction leads to
 * EndLogoScreen; both can end in a callback that the app may leave unset.
 */
#include "studio/services/GameManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/input/Input.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "studio/services/SoundManager.h"
#include "studio/ui/CommonUI.h"
#include "studio/ui/LogoScreen.h"

namespace {
const bool reset = RunReset::Register([] {
    GameManager::Instance.Reset();
    GameManager::PlayedTodayGame = false;
    GameManager::EndLogoScreenAction = nullptr;
    GameManager::BackButtonAction = nullptr;
    // Goes through the setter so the time scale returns to 1 along with the flag.
    GameManager::Pause(false);
});
}  // namespace

void GameManager::Pause(bool value) {
    isPaused = value;
    Time::timeScale = value ? 0.0f : 1.0f;
}

RoutineHandle GameManager::StartStaticRoutine(Routine routine) {
    if (!Instance) {
        Log::Warning("GameManager: no live application shell; the routine does not start");
        return {};
    }
    return Instance->StartRoutine(std::move(routine));
}

void GameManager::QuitApplication() { Application::Quit(); }

void GameManager::RunOnStart() { Application::wantsToQuit = &GameManager::WantsToQuit; }

void GameManager::OnCreated() {
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    Application::runInBackground = false;
    PlayedTodayGame = false;
    commonUI = GetComponentInChildren<CommonUI>(true);
    if (commonUI && commonUI->logoScreen) {
        Ref<GameManager> self(this);
        // Connected by the surviving shell only, since a duplicate has already returned above.
        commonUI->logoScreen->DeactivateAction.Add([self] {
            if (self) self->EndLogoScreen();
        });
    }
}

void GameManager::Tick() {
    if (Input::GetKeyDown(KeyCode::Escape)) OnClickBackButton();
}

void GameManager::OnClickBackButton() {
    // The canvas gets the key first; true from it means the press is used up and BackButtonAction
    // is not called.
    if (commonUI && commonUI->OnClickBackButton()) return;
    if (BackButtonAction) BackButtonAction();
}

void GameManager::EndLogoScreen() {
    // Sound is restored before the app's action runs, so that action can build on it.
    SoundManager::RestoreSoundState();
    if (EndLogoScreenAction) EndLogoScreenAction();
}

REGISTER_COMPONENT(GameManager, Behaviour);
