#pragma once
// The application object: lives for the whole run, carries the framework services
// and runs the one-time start; it also hosts the routines that report the end of
// scene loads and unloads.

#include "platform/core/Callback.h"
#include "platform/loop/AsyncOperation.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Behaviour.h"

class ApplicationBehaviour;
class CAssets;
class CGame;
class CMessageQueue;
class CPhase;
class CSound;
class CTime;

class ApplicationBehaviourBase : public Behaviour {
public:
    bool isStartup = false;
    // Set at the application object's creation, never cleared.
    static inline Ref<ApplicationBehaviour> This;

    Ref<CGame> Game;
    Ref<CMessageQueue> MessageQueue;
    Ref<CSound> Sound;
    Ref<CPhase> Phase;
    Ref<CTime> Time;

    // Whether the application object exists.
    [[nodiscard]] static bool IsStartup() { return static_cast<bool>(This); }
    // The level flow of the application object; null before it exists.
    [[nodiscard]] static CGame* GetGame();
    // The one-time start: loads the first level, starts the daily missions and the
    // rewards, shows the cross-promotion. Runs once per application object.
    virtual void funcStartup(Var wParam, Var lParam);
    // Starts on this object a routine that waits for `wait` and then calls func.
    void Routine(const AsyncOperation& wait, const Callback& func, Var wParam = {}, Var lParam = {});
    // That routine, not started.
    ::Routine Routine_(AsyncOperation wait, Callback func, Var wParam, Var lParam);

    void OnCreated() override;
    void OnBegin() override {}
};

class ApplicationBehaviour : public ApplicationBehaviourBase {
public:
    Ref<CAssets> Assets;

    void OnCreated() override;
    // Asks the publisher's SDK for its store-rating prompt.
    void Review();
    // Waits one frame.
    ::Routine ReviewAndroid();
};
