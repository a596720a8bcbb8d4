#include "stage/targets/WildBalanceController.h"

#include "platform/content/ComponentRegistry.h"

void WildBalanceController::OnCreated() {
    TransformBehaviour::OnCreated();
    Publish(this);
}

void WildBalanceController::OnDestroyed() { Withdraw(this); }

REGISTER_COMPONENT(WildBalanceController, TransformBehaviour, FIELD(WildBalanceController, DefaultEnemyLife),
                   FIELD(WildBalanceController, EnemyLifeUpPerLevel),
                   FIELD(WildBalanceController, DefaultEmenyAttackPoint),
                   FIELD(WildBalanceController, EnemyAttackPointUp), FIELD(WildBalanceController, AB2_EnemyLife),
                   FIELD(WildBalanceController, AB2_EnemyAttackPoint));
