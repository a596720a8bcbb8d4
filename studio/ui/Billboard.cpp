/*
 * Turns an object parallel to the view once per late tick. All instances share one cached camera
 * transform, which is looked up again whenever it is empty.
 */
#include "studio/ui/Billboard.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

const bool reset = RunReset::Register([] { Billboard::mainCamera.Reset(); });

void FindCamera() {
    if (Billboard::mainCamera) return;
    if (Camera* camera = Camera::main()) Billboard::mainCamera = &camera->transform();
}

}  // namespace

void Billboard::OnCreated() {
    FindCamera();
    trans = &transform();
}

void Billboard::LateTick() {
    FindCamera();
    if (!trans) trans = &transform();
    const ::Transform* camera = mainCamera.Get();
    if (!camera) return;
    const Vector3 offset = trans->position() - camera->position();
    // Normalizing a near-zero offset would divide by about zero, so an object at the camera gets a
    // zero direction.
    direction = glm::length(offset) < 0.00001f ? Vector3(0.0f) : glm::normalize(offset);
    // Offsetting the object's own position by the camera's forward makes the look direction equal
    // that forward wherever the object stands.
    trans->LookAt(trans->position() + camera->forward(), camera->up());
}

REGISTER_COMPONENT(Billboard, Behaviour);
