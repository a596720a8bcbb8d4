#pragma once
// The balance values of a level: enemy life, fighting time and attack, and the
// player's attack, reload time and health, for the upgrade variant (a base value
// grown per level or per bought upgrade) and for the plain variant (the AB2_ values).

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"

class WildBalanceController : public Published<WildBalanceController, TransformBehaviour> {
public:
    // The upgrade variant.
    float DefaultEnemyLife = 1.0f;
    float EnemyLifeUpPerLevel = 0.1f;
    float DefaultEnemyAttackTime = 2.0f;
    float EnemyAttackTimeUpPerThema = 0.1f;
    float DefaultEmenyAttackPoint = 1.0f;
    float EnemyAttackPointUp = 0.1f;
    float PlayerDefaultAttack = 0.5f;
    float AttackUpPerLevel = 0.1f;
    float MinReloadTime = 0.5f;
    float DefaultReloadTime = 3.4f;
    float ReloadTimeReductionPerLevel = 0.1f;
    float DefaultPlayerLife = 3.0f;
    float PlayerLifeUpPerLevel = 0.2f;
    int DefaultUpgradeCost = 100;
    int UpgradeCostUpPerLevel = 10;
    // The plain variant.
    float AB2_EnemyLife = 1.0f;
    float AB2_EnemyAttackTime = 3.0f;
    float AB2_EnemyAttackPoint = 1.0f;
    float AB2_PlayerAttackPoint = 0.5f;
    float AB2_ReloadTime = 1.0f;
    float AB2_PlayerLife = 3.0f;

    // The player's health, attack and reload time, from the bought upgrade levels
    // ("LifeUp.Level", "AttackUp.Level", "ReloadUp.Level") in the upgrade variant.
    [[nodiscard]] float GetPlayerLife() const;
    [[nodiscard]] float GetPlaterAttackPoint() const;
    [[nodiscard]] float GetReloadTime() const;
};
