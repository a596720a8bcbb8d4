/*
 * Works out the player's values afresh at each call. Outside the CombatUpgrade variant a getter
 * returns its AB2_ field and reads no saved level; inside it, StepsAboveFirst turns the saved
 * level into a number of steps that multiplies the per-level field. Nothing is cached, so a newly
 * saved level counts from the next call.
 */
#include "stage/targets/WildBalanceController.h"

#include "framework/services/ABTest.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>

namespace {

// The steps bought above the first level of an upgrade; none below level 2.
float StepsAboveFirst(const char* key) {
    const int level = PlayerPrefs::GetInt(key);
    // Level 1 is the base value itself: levels of 1 or less give 0 steps, level 4 gives 3.
    return level >= 2 ? static_cast<float>(level - 1) : 0.0f;
}

}  // namespace

float WildBalanceController::GetPlayerLife() const {
    if (!ABTest::CombatUpgrade) return AB2_PlayerLife;
    // With the default fields, level 6 gives 3.0 + 0.2 * 5 = 4.0.
    return DefaultPlayerLife + PlayerLifeUpPerLevel * StepsAboveFirst("LifeUp.Level");
}

float WildBalanceController::GetPlaterAttackPoint() const {
    if (!ABTest::CombatUpgrade) return AB2_PlayerAttackPoint;
    return PlayerDefaultAttack + AttackUpPerLevel * StepsAboveFirst("AttackUp.Level");
}

float WildBalanceController::GetReloadTime() const {
    if (!ABTest::CombatUpgrade) return AB2_ReloadTime;
    // The floor stops the reduction: with the default fields level 11 gives 3.4 - 1.0 = 2.4, and
    // from level 30 on (29 steps) the result stays at 0.5.
    return std::max(MinReloadTime, DefaultReloadTime - ReloadTimeReductionPerLevel * StepsAboveFirst("ReloadUp.Level"));
}

#define BALANCE(field) FIELD(WildBalanceController, field)

REGISTER_COMPONENT(WildBalanceController, TransformBehaviour, BALANCE(DefaultEnemyLife), BALANCE(EnemyLifeUpPerLevel),
                   BALANCE(DefaultEnemyAttackTime), BALANCE(EnemyAttackTimeUpPerThema),
                   BALANCE(DefaultEmenyAttackPoint), BALANCE(EnemyAttackPointUp), BALANCE(PlayerDefaultAttack),
                   BALANCE(AttackUpPerLevel), BALANCE(MinReloadTime), BALANCE(DefaultReloadTime),
                   BALANCE(ReloadTimeReductionPerLevel), BALANCE(DefaultPlayerLife), BALANCE(PlayerLifeUpPerLevel),
                   BALANCE(DefaultUpgradeCost), BALANCE(UpgradeCostUpPerLevel), BALANCE(AB2_EnemyLife),
                   BALANCE(AB2_EnemyAttackTime), BALANCE(AB2_EnemyAttackPoint), BALANCE(AB2_PlayerAttackPoint),
                   BALANCE(AB2_ReloadTime), BALANCE(AB2_PlayerLife));
