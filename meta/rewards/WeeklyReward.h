#pragma once
// The seven-day calendar (template "WeeklyReward" on the main UI canvas): on each day
// of the year on which the player starts the game or a level, one more day can be
// claimed; days 1 to 6 pay gold (twice for the rewarded video "Daily_Reward"), day 7
// gives the rifle "Sniper_Rifle_6". After seven claims it is never offered again.
// Stored: "Weekly.Reward.Daily" (days claimed) and "Weekly.Reward" (the last claim's
// date, or the first stamp).

#include "framework/components/SceneInstance.h"
#include "framework/ui/ButtonBehaviour.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"

#include <vector>

class RectTransform;

// One day of the calendar.
class WeeklyRewardDaily : public Behaviour {
public:
    int nDaily = 0;            // the day, 1 to 7
    int nGold = 0;             // the day's gold
    Ref<GameObject> m_active;  // the day is reached
    Ref<GameObject> m_check;   // the day is claimed

    // Pays the day's gold times `multiple` from `position`; true.
    virtual bool Take(Vector3 position, float multiple = 1.0f);
    void Check();
    void Active();
    [[nodiscard]] bool Is() const;
};

// The seventh day: the rifle instead of gold.
class WeeklyRewardWeekEnd : public WeeklyRewardDaily {
public:
    static constexpr const char* kRifle = "Sniper_Rifle_6";
    bool Take(Vector3 position, float multiple = 1.0f) override;
};

class WeeklyReward : public Published<WeeklyReward, ViewBehaviour> {
public:
    static constexpr int kDays = 7;

    std::vector<Ref<WeeklyRewardDaily>> Dailies;   // the days, in child order
    Ref<WeeklyRewardDaily> m_daily;                // today's day; empty when none is due
    Ref<RectTransform> m_buttonClaim;
    Ref<RectTransform> m_buttonAd;

    // Whether a day may be offered now.
    [[nodiscard]] static bool IsAllowReward();
    // Opens the calendar unless it is open.
    static void ON();
    static void OFF();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
    // Stamps "Weekly.Reward" with now.
    static void Refresh();
    // Claims today's day, paying `multiple` times its gold; a second claim closes.
    void Claim(float multiple);
    // Bound to the claim button.
    void Claim() { Claim(1.0f); }
    static void funcOFF(Var wParam, Var lParam);

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;
};

// The calendar's double-for-video button.
class ButtonWeeklyRewardAd : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    void funcReward(Var wParam, Var lParam);
};
