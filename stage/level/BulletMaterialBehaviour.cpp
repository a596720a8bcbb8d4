/*
 * Registers the component and its field, so content can assign the effect.
 */
#include "stage/level/BulletMaterialBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

REGISTER_COMPONENT(BulletMaterialBehaviour, Behaviour, FIELD(BulletMaterialBehaviour, sample));
