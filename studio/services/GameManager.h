#pragma once
// The studio library's application shell: routes the back key to the shared
// canvas's dialogs (else to BackButtonAction), pauses the clock, hosts routines for
// static code and runs EndLogoScreenAction when the logo cover ends. It outlives
// scene loads and expects the shared canvas among its children (or on its object).

#include "platform/loop/Routine.h"
#include "platform/scene/Behaviour.h"

#include <functional>

class CommonUI;

class GameManager : public Behaviour {
public:
    static inline Ref<GameManager> Instance;
    static inline bool PlayedTodayGame = false;   // for the app's use; false at creation
    static inline std::function<void()> EndLogoScreenAction;
    static inline std::function<void()> BackButtonAction;

    // The shell's pause: true stops the game's clock (time scale 0), false runs it at 1.
    [[nodiscard]] static bool Pause() { return isPaused; }
    static void Pause(bool value);

    // Runs a routine on the live shell (nothing, after a log line, without one).
    static RoutineHandle StartStaticRoutine(Routine routine);
    static void QuitApplication();
    // Makes WantsToQuit the application's quit-permission question.
    static void RunOnStart();
    [[nodiscard]] static bool WantsToQuit() { return true; }

    void OnClickBackButton();
    void EndLogoScreen();

    Ref<CommonUI> commonUI;

protected:
    void OnCreated() override;
    void Tick() override;

private:
    static inline bool isPaused = false;
};
