#pragma once
// The combat-upgrade view: the attack, reload and life tracks with their values now
// and after the next level.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

#include <string>

class CombatUpgradeBehaviour;

class ViewCombatUpgrade : public ViewBehaviour, public SceneInstance<ViewCombatUpgrade> {
public:
    Ref<CombatUpgradeBehaviour> m_attack_upgrade;
    Ref<CombatUpgradeBehaviour> m_reload_upgrade;
    Ref<CombatUpgradeBehaviour> m_life_upgrade;

    void OnCreated() override;
    void OnDestroyed() override;

    // Opens the view, except in the camp, a minigame, a tournament, on stage 1, while
    // a timed-reward view is open or while it is open.
    static void ON();
    // Closes the open view, if any.
    static void OFF();
    [[nodiscard]] static ViewCombatUpgrade* Get() { return This.Get(); }
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
    // Writes each track's values from the balance controller, then its button state.
    void Refresh();
    // A reload time in tenths of a second, halves to the even tenth: 1.25 reads "1.2s".
    [[nodiscard]] static std::string ReloadText(float seconds);

protected:
    void OnBegin() override;
};
