/*
 * Offers and pays one calendar day at a time from two stored values, the number of days claimed
 * and the date of the last stamp. OnBegin turns the count into marks on the days and picks today's
 * day as m_daily; Claim pays it through the virtual Take, so the last day can hand out a rifle by
 * the same path. Claim then moves both stored values on and leaves the closing to a delayed
 * message. The video button ends in the same Claim with a multiple of 2.
 */
#include "meta/rewards/WeeklyReward.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/data/CAssets.h"
#include "framework/data/DateStamp.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/MainUI.h"
#include "framework/ui/Platform.h"
#include "meta/economy/Gold.h"
#include "meta/shop/ViewCombatUpgrade.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiOperations.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/RVName.h"
#include "stage/player/PlayerBehaviour.h"

namespace {
constexpr const char* kDateKey = "Weekly.Reward";
constexpr const char* kDaysKey = "Weekly.Reward.Daily";
constexpr float kCloseDelay = 2.0f;

int DaysClaimed() { return PlayerPrefs::GetInt(kDaysKey); }
}  // namespace

// --- one day ------------------------------------------------------------------

bool WeeklyRewardDaily::Take(Vector3 position, float multiple) {
    // The product is cut to whole gold: 75 at 1.5 would pay 112.
    Gold::Take(position, static_cast<int>(static_cast<float>(nGold) * multiple));
    return true;
}

void WeeklyRewardDaily::Check() {
    if (m_check) m_check->SetActive(true);
    Active();
}

void WeeklyRewardDaily::Active() {
    if (m_active) m_active->SetActive(true);
}

// The check mark's active state is the record of the claim within the view, so a day without a
// mark object does not count as claimed.
bool WeeklyRewardDaily::Is() const { return m_check && m_check->activeSelf(); }

bool WeeklyRewardWeekEnd::Take(Vector3, float) {
    // Ownership is stored before the asset is looked up, so the rifle stays owned even if it
    // cannot be equipped now. The multiple has no effect here.
    PlayerPrefs::SetInt(std::string("Assets.Purchase.") + kRifle, 1);
    ApplicationBehaviour* application = ApplicationBehaviour::This.Get();
    CAssets* assets = application ? application->Assets.Get() : nullptr;
    if (const std::shared_ptr<tagAsset> rifle = assets ? assets->Find(kRifle) : nullptr) {
        assets->SetRifle(rifle);
        PlayerBehaviour::Equip(rifle);
    }
    return true;
}

// --- the calendar -------------------------------------------------------------

bool WeeklyReward::IsAllowReward() {
    // No calendar during the first two stages, whatever is stored.
    if (GameBehaviour::GetStageNumber() <= 2) return false;
    const int days = DaysClaimed();
    // The first day needs no date. After that both tests apply: 3 claimed and a stamp from
    // yesterday offers day 4, while 7 claimed offers nothing on a new day.
    if (days <= 0) return true;
    // A date that cannot be read counts as none: stamped afresh, nothing offered today.
    if (const std::optional<std::time_t> stamp = DateStamp::Stored(kDateKey, "stamped with today")) {
        // Only the day of the year is compared, not the year.
        const bool newDay = Platform::IsEditor() || DateStamp::DayOfYear(*stamp) != DateStamp::DayOfYear(Clock::Now());
        return newDay && days < kDays;
    }
    Refresh();
    return false;
}

void WeeklyReward::ON() {
    if (!This) MainUI::Create("WeeklyReward");
}

void WeeklyReward::OFF() {
    if (WeeklyReward* view = This.Get()) view->Release();
    // Emptied at once, so Is() is false as soon as OFF returns.
    This.Reset();
}

void WeeklyReward::Refresh() { DateStamp::Stamp(kDateKey); }

void WeeklyReward::OnCreated() {
    Published::OnCreated();
    Dailies.clear();
    // OnBegin stops at the first day beyond the count, so the children must stand in ascending
    // order of nDaily.
    for (WeeklyRewardDaily* day : GetComponentsInChildren<WeeklyRewardDaily>(true)) Dailies.emplace_back(day);
}

void WeeklyReward::OnBegin() {
    ViewBehaviour::OnBegin();
    const int days = DaysClaimed();
    Trace::Line("weekly-open claimed=%d", days);
    // With 2 days claimed, days 1 and 2 get their check marks, day 3 becomes m_daily and the loop
    // ends. If nothing is due, m_daily stays empty and Claim merely closes the view.
    if (IsAllowReward()) {
        for (const Ref<WeeklyRewardDaily>& each : Dailies) {
            WeeklyRewardDaily* day = each.Get();
            if (!day) continue;
            if (day->nDaily > days) {
                m_daily = day;
                day->Active();
                break;
            }
            day->Check();
        }
    }
    Gold::ONAndFore();
    // The seventh day gives the rifle: nothing to double.
    if (days > 5) {
        // Reached from six claims on; with five, day 6 is next and both buttons stay. The claim
        // button moves to x 0 and keeps its height.
        if (RectTransform* ad = m_buttonAd.Get()) ad->gameObject().SetActive(false);
        if (RectTransform* claim = m_buttonClaim.Get()) claim->SetAnchoredPosition({0.0f, claim->anchoredPosition().y});
    }
    InterfaceEventListener::CrossPromo(false);
    ViewCombatUpgrade::OFF();
}

void WeeklyReward::OnDestroyed() {
    Published::OnDestroyed();
    InterfaceEventListener::CrossPromo(true);
    if (ABTest::CombatUpgrade) ViewCombatUpgrade::ON();
}

void WeeklyReward::Claim(float multiple) {
    WeeklyRewardDaily* day = m_daily.Get();
    // The view stays open for 2 s after a claim; a press in that time finds the day checked and
    // closes at once instead of paying twice.
    if (!day || day->Is()) {
        Release();
        return;
    }
    // The multiple tells which button was pressed, and the gold starts from there, or from the
    // view itself if that button is missing.
    const RectTransform* from = multiple != 1.0f ? m_buttonAd.Get() : m_buttonClaim.Get();
    // The callback is static and OFF accepts an empty This, so the message does no harm when the
    // view has been closed before it arrives.
    if (day->Take(from ? from->position() : transform().position(), multiple))
        MessageQueue::ON(Callback(&WeeklyReward::funcOFF), kCloseDelay);
    Trace::Line("weekly-claim day=%d x%g", day->nDaily, static_cast<double>(multiple));
    // Both writes are needed: the date holds back the next offer until another day, and the count
    // selects which day that will be.
    Refresh();
    PlayerPrefs::SetInt(kDaysKey, DaysClaimed() + 1);
    day->Check();
}

void WeeklyReward::funcOFF(Var, Var) {
    OFF();
    if (CGame::IsMinigame()) InterfaceEventListener::Gold(false);
}

// --- the video button -----------------------------------------------------------

bool ButtonWeeklyRewardAd::ONCLICK() {
    // Nothing is claimed until the reward arrives. If the day was claimed normally in the
    // meantime, the reward just closes the view.
    TessellonEventListener::Ad(RVName::Daily_Reward, Callback(this, &ButtonWeeklyRewardAd::funcReward));
    return true;
}

void ButtonWeeklyRewardAd::funcReward(Var, Var) {
    if (WeeklyReward* view = GetComponentInParent<WeeklyReward>(true)) view->Claim(2.0f);
}

REGISTER_COMPONENT(WeeklyRewardDaily, Behaviour, FIELD(WeeklyRewardDaily, nDaily), FIELD(WeeklyRewardDaily, nGold),
                   FIELD(WeeklyRewardDaily, m_active), FIELD(WeeklyRewardDaily, m_check));
REGISTER_COMPONENT(WeeklyRewardWeekEnd, WeeklyRewardDaily);
REGISTER_COMPONENT(WeeklyReward, ViewBehaviour, FIELD(WeeklyReward, m_buttonClaim), FIELD(WeeklyReward, m_buttonAd));
REGISTER_UI_OPERATION(WeeklyReward, Claim);
REGISTER_COMPONENT(ButtonWeeklyRewardAd, ButtonBehaviour);
