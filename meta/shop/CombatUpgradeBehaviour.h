#pragma once
// One track of the combat upgrades (attack, reload or life): its level, stored under
// alias + ".Level", is bought with gold, or for the track's rewarded video when the
// gold is short. The wild-balance controller turns the levels into the player's values.

#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

#include <string>

class Text;

class CombatUpgradeBehaviour : public ButtonBehaviour {
public:
    std::string alias;           // the stored level's key stem: "AttackUp", "ReloadUp", "LifeUp"
    int LevelLimit = 0;          // the highest level; 0 or less: no limit
    std::string placementName;   // the rewarded video of this track
    Ref<Text> m_level;           // the current level
    Ref<Text> m_cost;            // the next level's price
    Ref<Text> currentValue;      // the track's value now
    Ref<Text> changeValue;       // and after the next level
    Ref<GameObject> m_ad;        // the video badge
    Ref<GameObject> m_max;       // the maximum-level mark

    void OnCreated() override;
    // The stored level; 1 when absent or below 2.
    [[nodiscard]] int Level() const;
    [[nodiscard]] int Price() const;
    [[nodiscard]] bool IsLevelUp() const;
    [[nodiscard]] bool IsPurchase() const;
    // Buys the next level, or asks for the video when the gold is short; false.
    bool ONCLICK() override;
    void LevelUp();
    // The video's reward: the next level, for no gold.
    void funcAdComplete(Var wParam, Var lParam);
    // The video badge, the price and the maximum mark for the gold and level now.
    void Refresh();
    // Greys every graphic of the button; nothing restores them within the view's life.
    void Grayscale() { ButtonBehaviour::Grayscale(true); }
    void Ad(bool option = true);
    void SetCurrentValue(const std::string& value);
    void SetCurrentValue(int value) { SetCurrentValue(std::to_string(value)); }
    void SetCurrentValue(float value);
    void SetChangeValue(const std::string& value);
    void SetChangeValue(int value) { SetChangeValue(std::to_string(value)); }
    void SetChangeValue(float value);

protected:
    void OnBegin() override;

private:
    [[nodiscard]] bool AtLimit() const { return LevelLimit > 0 && Level() >= LevelLimit; }
    void WriteLevelAndCost();
};
