/*
 * Applies a colour as the object is created, to the renderers beneath it in one component and to
 * the camera backgrounds in the other.
 */
#include "stage/level/StageDressing.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

REGISTER_COMPONENT(StageDressing, Behaviour, FIELD(StageDressing, color));
REGISTER_COMPONENT(StageSky, Behaviour, FIELD(StageSky, color));

void StageDressing::OnCreated() {
    const std::vector<Renderer*> renderers = gameObject().GetComponentsInChildren<Renderer>(true);
    if (renderers.empty()) return;
    // One material serves all the renderers, so changing its colour later changes them together.
    Material* dressing = Material::Create("Standard", "Dressing");
    dressing->color = color;
    for (Renderer* renderer : renderers) renderer->SetSharedMaterial(Ref<Material>(dressing));
}

void StageSky::OnCreated() {
    // The true argument takes in inactive cameras, which may be switched on later.
    for (Camera* camera : gameObject().GetComponentsInChildren<Camera>(true)) {
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = color;
    }
}
