/*
 * Registers the component and its seven fields under their own names, so content can fill them in;
 * there is no behaviour here.
 */
#include "stage/targets/CombineHumanBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CombineHumanBehaviour, Behaviour, FIELD(CombineHumanBehaviour, HideSide),
                   FIELD(CombineHumanBehaviour, AttackSide), FIELD(CombineHumanBehaviour, AttackPose),
                   FIELD(CombineHumanBehaviour, nIndex), FIELD(CombineHumanBehaviour, isHidePosition),
                   FIELD(CombineHumanBehaviour, LifeWeight), FIELD(CombineHumanBehaviour, isBoss));
