#include "modes/camp/CampCamera.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] { CampCamera::This_CampCamera.Reset(); });
}  // namespace

void CampCamera::OnCreated() {
    This_CampCamera = this;
    CameraBehaviour::OnCreated();
}

void CampCamera::OnDestroyed() {
    if (This_CampCamera.Raw() == this) This_CampCamera.Reset();
    CameraBehaviour::OnDestroyed();
}

REGISTER_COMPONENT(CampCamera, CameraBehaviour);
