/*
 * Opens, hides and closes the match result, which is a view plus a separate podium object. ON
 * makes the view first and then stores the podium in the static obj, which OnBegin reads for its
 * camera and OFF destroys. OnCreated picks the win or lose layer from the live ranking, so the
 * ranking panel must still exist then.
 */
#include "modes/tournament/ViewTournamentFinish.h"

#include "framework/data/LibraryBase.h"
#include "framework/messages/EffectBase.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/Gold.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "stage/level/LAYER.h"

namespace {
// obj is static and would otherwise keep its value from one run to the next; only the registration
// matters, not the bool.
const bool resetPodium [[maybe_unused]] = RunReset::Register([] { ViewTournamentFinish::obj.Reset(); });
}  // namespace

void ViewTournamentFinish::ON() {
    if (Is()) return;
    MainUI::Create("TournamentFinish");
    if (::Transform* podium = LibraryBase::Create("TournamentRank")) obj = &podium->gameObject();
}

void ViewTournamentFinish::OFF() {
    if (ViewTournamentFinish* view = This.Get()) LibraryBase::Destroy(&view->gameObject());
    if (GameObject* podium = obj.Get()) LibraryBase::Destroy(podium);
    obj.Reset();
}

void ViewTournamentFinish::Hide() {
    // The instance stays published, so ON does nothing while the view is hidden.
    if (ViewTournamentFinish* view = This.Get()) LibraryBase::Inactive(&view->gameObject());
}

void ViewTournamentFinish::OnCreated() {
    if (!This) Publish(this);
    ViewBehaviour::OnCreated();
    // Without a panel or a player's row the rank is 0, which shows the lose layer.
    const bool won = TournamentPlayRankController::GetPlayerRank() == 1;
    if (GameObject* win = layerWin.Get()) win->SetActive(won);
    if (GameObject* lose = layerLose.Get()) lose->SetActive(!won);
    Gold::ONAndFore();
}

void ViewTournamentFinish::OnDestroyed() {
    Withdraw(this);
    ViewBehaviour::OnDestroyed();
}

void ViewTournamentFinish::OnBegin() {
    ViewBehaviour::OnBegin();
    GameObject* podium = obj.Get();
    if (!podium) return;
    if (Camera* camera = podium->GetComponentInChildren<Camera>())
        Effect::funcFirecracker(Var::Box(Ref<Camera>(camera)), Var::Box(LAYER::PREVIEW));
}

REGISTER_COMPONENT(ViewTournamentFinish, ViewBehaviour, FIELD(ViewTournamentFinish, layerWin),
                   FIELD(ViewTournamentFinish, layerLose));
