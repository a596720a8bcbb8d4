/*
 * Counts down the time a human's life bar stays visible and hides its object when the time is up;
 * each activation refills the time from the GAME setting.
 */
#include "stage/targets/HumanLifeBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "stage/level/GAME.h"

void HumanLifeBehaviour::Active() { LibraryBase::Active(&gameObject()); }

void HumanLifeBehaviour::Inactive() { LibraryBase::Inactive(&gameObject()); }

void HumanLifeBehaviour::OnActivated() { fInactiveTime = GAME::적_캐릭터_HP바_지속시간; }

void HumanLifeBehaviour::Tick() {
    // A time set to 0 hides the bar on the next tick.
    if (fInactiveTime > 0.0f) fInactiveTime -= Time::deltaTime;
    if (fInactiveTime <= 0.0f) Inactive();
}

REGISTER_COMPONENT(HumanLifeBehaviour, RectTransformBehaviour, FIELD(HumanLifeBehaviour, fInactiveTime));
