#include "modes/camp/ButtonCamp.h"

#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "stage/level/TakeController.h"

bool ButtonCamp::ONCLICK() {
    SceneChanger::ON(SceneLevel::Camp, Callback(this, &ButtonCamp::funcCampLoadEnd));
    // A pending move to the level's next shooting position must not run in the camp.
    if (TakeController* takes = TakeController::This.Get()) MessageQueue::Cancel(Callback(takes, &TakeController::funcNext));
    return true;
}

void ButtonCamp::funcCampLoadEnd(Var wParam, Var) {
    if (!wParam.Is<Scene>()) return;
    const Scene camp = wParam.As<Scene>();
    LibraryBase::ActiveScene(camp);
    const Scene stage = GameBehaviour::GetCurrentStageScene();
    // Recorded first: a stage that is not loaded completes its unload at once.
    GameBehaviour::SetCurrentScene(camp);
    if (stage != camp) LibraryBase::UnloadScene(stage, Callback(&SceneChanger::funcOFF));
    else SceneChanger::OFF();
}

REGISTER_COMPONENT(ButtonCamp, ButtonBehaviour);
