/*
 * Opens the upgrade view where play allows it and fills its three tracks from the balance
 * controller. Refresh() runs when the view begins and pushes a current and a next value into each
 * track before refreshing that track.
 */
#include "meta/shop/ViewCombatUpgrade.h"

#include "framework/app/GameBehaviour.h"
#include "framework/ui/MainUI.h"
#include "meta/rewards/OfflineReward.h"
#include "meta/rewards/RouletteReward.h"
#include "meta/rewards/WeeklyReward.h"
#include "meta/shop/CombatUpgradeBehaviour.h"
#include "modes/camp/CampBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "stage/level/StageBehaviour.h"
#include "stage/targets/WildBalanceController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

void ViewCombatUpgrade::OnCreated() {
    // The first view stays published; a second one does not replace it.
    if (!This) Publish(this);
    ViewBehaviour::OnCreated();
}

void ViewCombatUpgrade::OnDestroyed() {
    Withdraw(this);
    ViewBehaviour::OnDestroyed();
}

void ViewCombatUpgrade::OnBegin() { Refresh(); }

void ViewCombatUpgrade::ON() {
    // The camp blocks the view only while no stage exists.
    if (CampBehaviour::Is() && !StageBehaviour::Get()) return;
    if (CGame::IsMinigame() || CGame::IsTournament() || GameBehaviour::GetStageNumber() <= 1) return;
    if (WeeklyReward::Is() || OfflineReward::Is() || RouletteReward::Is() || Is()) return;
    MainUI::Create("CombatUpgrade");
}

void ViewCombatUpgrade::OFF() {
    if (ViewCombatUpgrade* view = This.Get()) view->Release();
}

// Whole seconds lose the decimal: 2.0 gives 20 tenths and reads "2s", while 1.35 gives 14 and
// reads "1.4s".
std::string ViewCombatUpgrade::ReloadText(float seconds) {
    // The default rounding mode sends halves to the even neighbour.
    const long tenths = std::lrint(seconds * 10.0f);
    char text[48];
    // The remainder has the sign of tenths, so labs prevents a second minus: -12 reads "-1.2s".
    if (tenths % 10 == 0) std::snprintf(text, sizeof text, "%lds", tenths / 10);
    else std::snprintf(text, sizeof text, "%ld.%lds", tenths / 10, std::labs(tenths % 10));
    return text;
}

void ViewCombatUpgrade::Refresh() {
    // Without a balance controller the tracks keep their old values.
    const WildBalanceController* balance = WildBalanceController::This.Get();
    if (!balance) return;
    // Attack and life are shown as ten times their value, cut toward zero: 1.27 shows 12.
    const auto tenths = [](float value) { return static_cast<int>(value * 10.0f); };
    const float A = balance->GetPlaterAttackPoint();
    const float R = balance->GetReloadTime();
    const float H = balance->GetPlayerLife();
    if (CombatUpgradeBehaviour* attack = m_attack_upgrade.Get()) {
        attack->SetCurrentValue(tenths(A));
        attack->SetChangeValue(tenths(A + balance->AttackUpPerLevel));
        attack->Refresh();
    }
    if (CombatUpgradeBehaviour* reload = m_reload_upgrade.Get()) {
        reload->SetCurrentValue(ReloadText(R));
        // The preview stops at the minimum: 0.6 less a step of 0.2, with a minimum of 0.5, reads
        // "0.5s".
        reload->SetChangeValue(ReloadText(std::max(balance->MinReloadTime, R - balance->ReloadTimeReductionPerLevel)));
        reload->Refresh();
    }
    if (CombatUpgradeBehaviour* life = m_life_upgrade.Get()) {
        life->SetCurrentValue(tenths(H));
        life->SetChangeValue(tenths(H + balance->PlayerLifeUpPerLevel));
        life->Refresh();
    }
}

REGISTER_COMPONENT(ViewCombatUpgrade, ViewBehaviour, FIELD(ViewCombatUpgrade, m_attack_upgrade),
                   FIELD(ViewCombatUpgrade, m_reload_upgrade), FIELD(ViewCombatUpgrade, m_life_upgrade));
