/*
 * Carries out clicks on the main menu's buttons. Each handler passes the action to a view, the
 * event listener, the message queue or the current game, then returns true, even where no game is
 * there to act. The hint takes two steps: the click asks for the video, and the reward callback
 * picks a human and places the circle.
 */
#include "stage/hud/Module.Main.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/components/HumanoidNode.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/StickBehaviour.h"
#include "framework/ui/ViewConfig.h"
#include "meta/shop/ViewShop.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "stage/level/RVName.h"
#include "stage/level/TakeController.h"
#include "stage/targets/HumanBehaviour.h"

namespace Module::Main {

bool ButtonConfig::ONCLICK() {
    ViewConfig::ON();
    return true;
}

bool ButtonHint::ONCLICK() {
    // The click itself marks nobody: the circle moves when funcReward runs.
    TessellonEventListener::Ad(RVName::Hint, Callback(this, &ButtonHint::funcReward));
    return true;
}

void ButtonHint::funcReward(Var, Var) {
    StickBehaviour* circle = m_circle.Get();
    if (!circle) return;
    for (const Ref<HumanBehaviour>& each : HumanBehaviour::Humans) {
        HumanBehaviour* human = each.Get();
        // An unusable entry is skipped and doesn't end the search: with a null, a dead and a
        // living human in that order, the third is marked.
        if (!human || !human->IsActive() || !human->IsLife()) continue;
        HumanoidNode* hips = human->Hips();
        if (!hips) continue;
        // The target is set before the object is activated, so the circle never appears at its
        // former target.
        circle->Set(&hips->transform());
        circle->gameObject().SetActive(true);
        // Without this return, later humans in the list would take the circle over.
        return;
    }
}

bool ButtonNextStage::ONCLICK() {
    if (CGame* game = ApplicationBehaviourBase::GetGame()) game->NextStage(false);
    return true;
}

bool ButtonRestart::ONCLICK() {
    if (CGame* game = ApplicationBehaviourBase::GetGame()) game->StageRestart(true);
    return true;
}

bool ButtonShop::ONCLICK() {
    ViewShop::ON();
    // The next shooting position must not start behind the shop.
    if (TakeController* takes = TakeController::This.Get()) MessageQueue::Cancel(Callback(takes, &TakeController::funcNext));
    return true;
}

}  // namespace Module::Main

// The dotted name is passed as a string because a C++ identifier can't contain dots.
REGISTER_COMPONENT_NAMED(ModuleMainButtonConfig, Module::Main::ButtonConfig, "Module.Main.ButtonConfig", ButtonBehaviour);
REGISTER_COMPONENT_NAMED(ModuleMainButtonHint, Module::Main::ButtonHint, "Module.Main.ButtonHint", ButtonBehaviour,
                         Field("m_circle", &Module::Main::ButtonHint::m_circle));
REGISTER_COMPONENT_NAMED(ModuleMainButtonNextStage, Module::Main::ButtonNextStage, "Module.Main.ButtonNextStage",
                         ButtonBehaviour);
REGISTER_COMPONENT_NAMED(ModuleMainButtonRestart, Module::Main::ButtonRestart, "Module.Main.ButtonRestart", ButtonBehaviour);
REGISTER_COMPONENT_NAMED(ModuleMainButtonShop, Module::Main::ButtonShop, "Module.Main.ButtonShop", ButtonBehaviour);
