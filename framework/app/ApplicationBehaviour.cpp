/*
 * Gathers the framework services found under the application object, picks the level scene to open
 * at the start of a run, and hosts the routines that wait for asynchronous operations. OnCreated
 * must run before funcStartup, because the level flow is reached through the Game reference it
 * fills. Other code gets at the object through the static This.
 */
#include "framework/app/ApplicationBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/data/CAssets.h"
#include "framework/messages/CMessageQueue.h"
#include "framework/messages/CPhase.h"
#include "framework/messages/CSound.h"
#include "framework/messages/CTime.h"
#include "framework/services/ABTest.h"
#include "framework/ui/Platform.h"
#include "meta/missions/DailyMission.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/CrossPromotion.h"

namespace {
const bool reset = RunReset::Register([] { ApplicationBehaviourBase::This.Reset(); });
}

CGame* ApplicationBehaviourBase::GetGame() {
    const ApplicationBehaviourBase* application = This.Get();
    return application ? application->Game.Get() : nullptr;
}

void ApplicationBehaviourBase::OnCreated() {
    // This has the derived type, so the cast is checked; an object that is only the base class
    // would leave it null.
    This = dynamic_cast<ApplicationBehaviour*>(this);
    Game = GetComponentInChildren<CGame>();
    MessageQueue = GetComponentInChildren<CMessageQueue>();
    Sound = GetComponentInChildren<CSound>();
    Phase = GetComponentInChildren<CPhase>();
    Time = GetComponentInChildren<CTime>();
}

void ApplicationBehaviourBase::funcStartup(Var, Var) {
    if (isStartup) return;
    // Set before any work, so a second call arriving during the start returns at once.
    isStartup = true;
    Trace::Line("startup");
    if (CGame* game = Game.Get()) {
        const bool editor = Platform::IsEditor();
        if (GameBehaviour::nMode == MODE::CHALLENGE) {
            // A negative index means the scene follows from the current challengeIndex.
            game->ChallengeLoad(-1);
        } else if ((ABTest::Tournament || (GameBehaviour::nMode == MODE::TORNAMENT && editor)) &&
                   GameBehaviour::tournamentIndex >= 0) {
            // The ten tournament scenes repeat: index 13 opens the fourth, at offset 3. The load
            // reports straight to funcStageLoadEnd, without the unload step that StageLoad goes
            // through.
            const int scene = static_cast<int>(SceneLevel::Tournament) + GameBehaviour::tournamentIndex % 10;
            Trace::Line("level-load %d", scene);
            SceneChanger::ON(scene, Callback(game, &GameBehaviour::funcStageLoadEnd));
        } else if ((ABTest::HardLevel || (GameBehaviour::nMode == MODE::HARD_LEVEL && editor)) &&
                   GameBehaviour::hardLevelIndex >= 0 && !ABTest::Combat) {
            // Reached only when the tournament branch did not apply, so a pending tournament wins
            // over a pending hard level.
            const int scene = static_cast<int>(SceneLevel::HardLevel) + GameBehaviour::hardLevelIndex % 10;
            Trace::Line("level-load %d", scene);
            SceneChanger::ON(scene, Callback(game, &GameBehaviour::funcStageLoadEnd));
        } else {
            game->StageLoad();
        }
    }
    DailyMission::OnAfterSceneLoadRuntimeMethod();
    if (Game) Game->Startup();
    if (CrossPromotion* crossPromotion = GameObject::FindObjectOfType<CrossPromotion>(true))
        crossPromotion->gameObject().SetActive(true);
}

void ApplicationBehaviourBase::Routine(const AsyncOperation& wait, const Callback& func, Var wParam, Var lParam) {
    // With an invalid operation no routine starts and func is never called.
    if (!wait.IsValid()) return;
    StartRoutine(Routine_(wait, func, wParam, lParam));
}

::Routine ApplicationBehaviourBase::Routine_(AsyncOperation wait, Callback func, Var wParam, Var lParam) {
    // The parameters are held by value because the coroutine outlives the call to Routine;
    // references to that caller's arguments could dangle during the wait.
    co_await wait;
    if (func.IsSet()) func(wParam, lParam);
}

void ApplicationBehaviour::OnCreated() {
    ApplicationBehaviourBase::OnCreated();
    Assets = GetComponentInChildren<CAssets>();
}

void ApplicationBehaviour::Review() { Log::Info("ApplicationBehaviour: store-rating prompt requested"); }

::Routine ApplicationBehaviour::ReviewAndroid() { co_await WaitForNextFrame{}; }

REGISTER_COMPONENT(ApplicationBehaviour, Behaviour);
