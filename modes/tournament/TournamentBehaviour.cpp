#include "modes/tournament/TournamentBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/services/Analytics.h"
#include "framework/ui/MainUI.h"
#include "meta/rewards/OfflineReward.h"
#include "meta/rewards/WeeklyReward.h"
#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "modes/tournament/TournamentPlayerBehaviour.h"
#include "modes/tournament/ViewTournamentFinish.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/InterfaceEventListener.h"

namespace {
using HUD = InterfaceEventListener;

// The player's contestant model, through the rig; null when either is missing.
GameObject* PlayerModel(const TournamentBehaviour& stage) {
    TournamentPlayerBehaviour* rig = stage.PlayerRig();
    TournamentEntryerBehaviour* entryer = rig ? rig->GetEntryer() : nullptr;
    return entryer ? &entryer->gameObject() : nullptr;
}
}  // namespace

void TournamentBehaviour::OnCharacterChange() {
    if (TournamentPlayerBehaviour* rig = m_playerbehaviour.Get())
        if (TournamentEntryerBehaviour* entryer = rig->GetEntryer()) entryer->OnChange();
}

void TournamentBehaviour::OnCreated() {
    StageBehaviour::OnCreated();
    m_playerbehaviour = GetComponentInChildren<TournamentPlayerBehaviour>(true);
    // The scenes keep the rig with the camera, under the player's position.
    if (!m_playerbehaviour) m_playerbehaviour = GameObject::FindObjectOfType<TournamentPlayerBehaviour>(true);
    if (TournamentPlayRankController* panel = TournamentPlayRankController::Get()) panel->Clear();
    OfflineReward::OFF();
    WeeklyReward::OFF();
}

void TournamentBehaviour::OnBegin() {
    StageBehaviour::OnBegin();
    if (TournamentPlayRankController* panel = TournamentPlayRankController::Get())
        for (const Ref<TournamentEntryerBehaviour>& entryer : TournamentEntryerBehaviour::Entryers)
            if (entryer && entryer->gameObject().activeInHierarchy()) panel->Register(entryer.Get());
    HUD::TournamentStatus(true);
    HUD::Status(false);
    HUD::Camp(false);
    HUD::Shop(false);
    HUD::Gold(false);
    HUD::DailyMission(false, false);
    HUD::Roulette(false);
    HUD::Config(false);
    HUD::SnipeScope(false);
    ViewTournamentLoading::ON();
}

bool TournamentBehaviour::IsSuccess() { return isClear || StageBehaviour::IsSuccess(); }

void TournamentBehaviour::OnStart(bool) {
    const bool first = !isStart;
    StageBehaviour::OnStart(true);
    HUD::TargetInfo(false);
    HUD::TournamentStatus(false);
    HUD::Tournament(true);
    if (first) Trace::Line("tournament-start entryers=%zu", TournamentEntryerBehaviour::Entryers.size());
}

void TournamentBehaviour::OnAiming(bool shootStart) {
    StageBehaviour::OnAiming(shootStart);
    GameObject* model = PlayerModel(*this);
    if (!model) return;
    const GameObject* scope = HUD::GetScope();
    const bool keepShown = ABTest::KvSnife && scope && !scope->activeInHierarchy();
    if (!keepShown) model->SetActive(false);
}

void TournamentBehaviour::OnPlayerActive() {
    if (GameObject* model = PlayerModel(*this)) model->SetActive(true);
}

bool TournamentBehaviour::OnClear() {
    if (isClear) return false;
    if (PlayerController* controller = PlayerController::Get()) controller->funcPlayActive({}, {});
    MessageQueue::ON(Callback(this, &TournamentBehaviour::funcTournamentEnd), 0.5f);
    HUD::SnipeScope(false);
    PlayerPrefs::DeleteKey("Tournament.Save");
    isClear = true;
    Trace::Line("tournament-clear player-rank=%d", TournamentPlayRankController::GetPlayerRank());
    return false;
}

void TournamentBehaviour::funcTournamentEnd(Var, Var) {
    MainUI::Create("TournamentEnd");
    MessageQueue::ON(Callback(this, &TournamentBehaviour::funcFinish), 2.5f);
}

void TournamentBehaviour::funcFinish(Var, Var) {
    Trace::Line("tournament-finish player-rank=%d", TournamentPlayRankController::GetPlayerRank());
    Analytics::Event(ANALYTICS_EVENT::COMPLETE);
    HUD::Tournament(false);
    ViewTournamentFinish::ON();
}

void TournamentAutoStart::OnDestroyed() {
    // The intro also goes when its scene unloads or the game quits: only a live
    // tournament's match is started.
    StageBehaviour* stage = StageBehaviour::Get();
    if (!stage || !stage->As<TournamentBehaviour>() || stage->isStart) return;
    PlayerController* controller = PlayerController::Get();
    if (!controller) return;
    controller->PlayStart(true);
    HUD::SnipeScope(true);
}

void ViewTournamentLoading::ON() { MainUI::Create("TournamentLoading"); }

REGISTER_COMPONENT(TournamentBehaviour, StageBehaviour);
REGISTER_COMPONENT(TournamentAutoStart, Behaviour);
REGISTER_COMPONENT(ViewTournamentLoading, ViewBehaviour);
