#pragma once
// The balance values of a level: enemy life and attack, for the upgrade variant
// (a base value grown per level) and for the plain variant (AB2_ values).

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"

class WildBalanceController : public TransformBehaviour, public SceneInstance<WildBalanceController> {
public:
    float DefaultEnemyLife = 1.0f;
    float EnemyLifeUpPerLevel = 0.1f;
    float DefaultEmenyAttackPoint = 1.0f;
    float EnemyAttackPointUp = 0.1f;
    float AB2_EnemyLife = 1.0f;
    float AB2_EnemyAttackPoint = 1.0f;

    void OnCreated() override;
    void OnDestroyed() override;
};
