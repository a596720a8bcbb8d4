#pragma once
// The offline earnings (template "OfflineReward" on the main UI canvas): gold for the
// time since the player last started a level or quit, one coin per 20 s, at most 500,
// offered from 10 coins on. The player takes it or doubles it for the rewarded video
// "Offline_Earnings"; the view then closes and hands over to the calendar or the
// combat-upgrade view. "OfflineTime" holds the last stamp (see DateStamp).

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"

class RectTransform;
class Text;

class OfflineReward : public Published<OfflineReward, ViewBehaviour> {
public:
    static constexpr int kMaxGold = 500;
    static constexpr int kMinGold = 10;

    int nValue = 0;                 // the gold on offer; 0 once taken
    Ref<::Text> m_value;            // the amount shown
    Ref<RectTransform> m_buttonPick;
    Ref<RectTransform> m_buttonAd;

    // The gold for a time away: seconds x 0.05, truncated, at most 500.
    [[nodiscard]] static int GoldPerSecond(double seconds);
    // Stamps "OfflineTime" with now.
    static void Refresh();
    // Opens the view with the gold on offer.
    static void ON(int gold);
    static void OFF();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }

    void Initialize(int value);
    // Bound to the take button: pays the gold once.
    void Pick();
    // Bound to the video button: asks for the doubling video.
    void Ad();
    void funcReward(Var wParam, Var lParam);
    // Closes after 1 s and hands over to the calendar or the combat-upgrade view.
    void Next();
    static void funcOFF(Var wParam, Var lParam);
    static void funcWeekly(Var wParam, Var lParam);
    static void funcUpgrade(Var wParam, Var lParam);

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;

private:
    // Pays `gold` from a button, stamps the time and moves on.
    void Pay(int gold, const RectTransform* from);
};

// The one-shot start-up object (template "RewardInitialize"): decides which timed
// reward shows first when the game starts, then destroys itself.
class RewardInitialize : public Behaviour {
protected:
    void OnBegin() override;
};
