#include "stage/hud/PreviewCamera.h"

#include "platform/content/ComponentRegistry.h"

void PreviewCamera::OnBegin() { StartRoutine(Wait()); }

Routine PreviewCamera::Wait() {
    for (int frame = 0; frame < 3; ++frame) co_await WaitForEndOfFrame{};
}

REGISTER_COMPONENT(PreviewCamera, Behaviour);
