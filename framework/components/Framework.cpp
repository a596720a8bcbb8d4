/*
 * Caches the gameplay rig found from the main camera rig, and reads UI selection from the event
 * system.
 */
#include "framework/components/Framework.h"

#include "framework/components/CameraBehaviour.h"
#include "platform/core/RunReset.h"
#include "platform/ui/EventSystem.h"
#include "stage/aim/GameCamera.h"

namespace {
// The cached rig is static, so it is dropped on a run reset and looked up afresh.
const bool reset = RunReset::Register([] { Framework::m_gameCamera.Reset(); });
}

GameCamera* Framework::GetGameCamera() {
    if (!m_gameCamera) {
        if (CameraBehaviour* rig = Camera()) m_gameCamera = rig->GetComponentInParent<GameCamera>();
    }
    return m_gameCamera.Get();
}

bool Framework::IsUITouch() {
    const EventSystem* events = EventSystem::current();
    return events && events->currentSelectedGameObject;
}
