#include "stage/level/StageScene.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

REGISTER_COMPONENT(StageScene, TransformBehaviour, FIELD(StageScene, in_take2), FIELD(StageScene, out_take));
