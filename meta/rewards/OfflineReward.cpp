/*
 * Turns the time since a stored stamp into gold and offers it once at start-up. RewardInitialize
 * reads the stamp, works out the amount and opens this view, the weekly reward or the upgrade
 * view, then removes itself. Pick pays the offer and the video pays double; both go through Pay,
 * which zeroes nValue and queues the closing and the follow-up view. nValue above zero means that
 * the offer is still open.
 */
#include "meta/rewards/OfflineReward.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/DateStamp.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/Gold.h"
#include "meta/rewards/WeeklyReward.h"
#include "meta/shop/ViewCombatUpgrade.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiOperations.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/RVName.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kKey = "OfflineTime";
constexpr float kGoldPerSecond = 0.05f;
constexpr float kNextDelay = 1.0f;
}  // namespace

int OfflineReward::GoldPerSecond(double seconds) {
    // The factor is single precision, the product double, as the amounts always were.
    const double gold = std::trunc(seconds * static_cast<double>(kGoldPerSecond));
    // The cap is applied while the amount is still a double, so a very long absence cannot
    // overflow the int. An hour away gives 3600 x 0.05 = 180 before the cap.
    return static_cast<int>(std::min(gold, static_cast<double>(kMaxGold)));
}

void OfflineReward::Refresh() { DateStamp::Stamp(kKey); }

void OfflineReward::ON(int gold) {
    ::Transform* root = MainUI::Create("OfflineReward");
    OfflineReward* view = root ? root->GetComponent<OfflineReward>() : nullptr;
    if (view) view->Initialize(gold);
    Trace::Line("offline-offer gold=%d", gold);
}

void OfflineReward::OFF() {
    if (OfflineReward* view = This.Get()) view->Release();
    // This is emptied here as well, without relying on Release to do it.
    This.Reset();
}

void OfflineReward::OnCreated() {
    Published::OnCreated();
    InterfaceEventListener::CrossPromo(false);
}

void OfflineReward::OnBegin() {
    ViewBehaviour::OnBegin();
    ViewCombatUpgrade::OFF();
}

void OfflineReward::OnDestroyed() {
    Published::OnDestroyed();
    InterfaceEventListener::CrossPromo(true);
}

void OfflineReward::Initialize(int value) {
    if (::Text* text = m_value.Get()) text->text = std::to_string(value);
    nValue = value;
    Gold::ONAndFore();
    // The stamp is renewed as soon as the offer is shown, so the same absence is not counted again
    // at the next start even if the gold is never taken.
    Refresh();
}

void OfflineReward::Pay(int gold, const RectTransform* from) {
    // The gold starts from the pressed button, or from the view's own position when that button is
    // not set.
    Gold::Take(from ? from->position() : transform().position(), gold);
    Trace::Line("offline-take gold=%d", gold);
    // The view stays open for kNextDelay after paying; zero makes Pick, Ad and a late video reward
    // do nothing in that time.
    nValue = 0;
    Refresh();
    Next();
}

void OfflineReward::Pick() {
    if (nValue <= 0) return;
    Pay(nValue, m_buttonPick.Get());
}

void OfflineReward::Ad() {
    if (nValue <= 0) return;
    // nValue is left as it is while the video runs, so the plain Pick still works and whichever
    // pays first wins.
    TessellonEventListener::Ad(RVName::Offline_Earnings, Callback(this, &OfflineReward::funcReward));
}

void OfflineReward::funcReward(Var, Var) {
    // A reward that arrives after the gold was taken pays nothing more.
    if (nValue <= 0) return;
    // The doubling uses the value at the moment the reward arrives: an offer of 180 pays 360.
    Pay(2 * nValue, m_buttonAd.Get());
}

void OfflineReward::Next() {
    // These callbacks are bound to no view object, so the follow-up does not depend on this view
    // still existing. The weekly reward comes before the upgrade view, and at most one of them is
    // queued.
    MessageQueue::ON(Callback(&OfflineReward::funcOFF), kNextDelay);
    if (WeeklyReward::IsAllowReward()) MessageQueue::ON(Callback(&OfflineReward::funcWeekly), kNextDelay);
    else if (ABTest::CombatUpgrade) MessageQueue::ON(Callback(&OfflineReward::funcUpgrade), kNextDelay);
}

void OfflineReward::funcOFF(Var, Var) {
    OFF();
    // Initialize brought the gold counter up for the offer; a minigame has it put away again.
    if (CGame::IsMinigame()) InterfaceEventListener::Gold(false);
}

void OfflineReward::funcWeekly(Var, Var) { WeeklyReward::ON(); }

void OfflineReward::funcUpgrade(Var, Var) { ViewCombatUpgrade::ON(); }

void RewardInitialize::OnBegin() {
    // Without a usable stamp there is no absence to measure, so both rewards are only stamped and
    // nothing is offered.
    if (const std::optional<std::time_t> stamp = DateStamp::Stored(kKey, "taken as a first run")) {
        const double away = std::difftime(Clock::Now(), *stamp);
        const int gold = OfflineReward::GoldPerSecond(away);
        // An amount below kMinGold opens no offer and leaves the stamp alone, so the time keeps
        // adding up towards a later start.
        if (gold >= OfflineReward::kMinGold) OfflineReward::ON(gold);
        else if (WeeklyReward::IsAllowReward()) WeeklyReward::ON();
        else if (ABTest::CombatUpgrade) ViewCombatUpgrade::ON();
    } else {
        OfflineReward::Refresh();
        WeeklyReward::Refresh();
    }
    // The object serves a single check and is removed whichever branch ran.
    LibraryBase::Destroy(&gameObject());
}

REGISTER_COMPONENT(OfflineReward, ViewBehaviour, FIELD(OfflineReward, nValue), FIELD(OfflineReward, m_value),
                   FIELD(OfflineReward, m_buttonPick), FIELD(OfflineReward, m_buttonAd));
REGISTER_UI_OPERATION(OfflineReward, Pick);
REGISTER_UI_OPERATION(OfflineReward, Ad);
REGISTER_COMPONENT(RewardInitialize, Behaviour);
