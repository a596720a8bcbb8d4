/*
 * Publishes the created play object through one shared reference, which a run reset empties again.
 */
#include "framework/app/PlayBehaviour.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/ui/CanvasBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] { PlayBehaviourBase::This.Reset(); });
}

// The cast leaves the reference null when the object is not a PlayBehaviour.
void PlayBehaviourBase::OnCreated() { This = dynamic_cast<PlayBehaviour*>(this); }

REGISTER_COMPONENT(PlayBehaviour, Behaviour, FIELD(PlayBehaviour, mainCamera), FIELD(PlayBehaviour, uiCanvas));
