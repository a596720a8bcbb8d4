#include "stage/level/TakeMarkers.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"

namespace {
// A marker's preview camera is an editing aid; in play it would draw over the game.
void DestroyPreviewCamera(TransformBehaviour& marker) {
    if (Camera* camera = marker.gameObject().GetComponentInChildren<Camera>(true)) LibraryBase::Destroy(camera);
}
}  // namespace

void MoveCameraBehaviour::OnCreated() {
    if (m_transform) return;
    TransformBehaviour::OnCreated();
    DestroyPreviewCamera(*this);
}

void TakeCameraBehaviour::OnCreated() {
    if (m_transform) return;
    TransformBehaviour::OnCreated();
    DestroyPreviewCamera(*this);
}

REGISTER_COMPONENT(TakePositionBehaviour, TransformBehaviour);
REGISTER_COMPONENT(MoveCameraBehaviour, TransformBehaviour);
REGISTER_COMPONENT(TakeCameraBehaviour, TransformBehaviour);
