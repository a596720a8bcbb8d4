/*
 * Ties a UI canvas to a camera and keeps a shared list of the wrappers. OnCreated finds or makes
 * the camera first, because both the canvas binding and the camera settings need it, and then adds
 * the wrapper to Canvases. OnDestroyed takes it out again, and Pick walks the list in its order.
 */
#include "framework/ui/CanvasBehaviour.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/data/LAYER_BASE.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerEvents.h"

#include <algorithm>

namespace {
// The list is static, so it is emptied on a run reset to keep wrappers of one run out of the next.
const bool reset = RunReset::Register([] { CanvasBehaviour::Canvases.clear(); });
}

void CanvasBehaviour::OnCreated() {
    RectTransformBehaviour::OnCreated();
    m_canvas = GetComponentInChildren<::Canvas>();
    m_camera = GetComponentInChildren<CameraBehaviour>();
    m_graphicRaycaster = GetComponentInChildren<::GraphicRaycaster>();
    if (!m_camera && m_transform) {
        GameObject& made = GameObject::Create("Camera");
        made.transform().SetParent(m_transform.Get(), false);
        made.transform().localPosition = Vector3(0.0f);
        made.transform().localRotation = Rotation::Identity();
        made.transform().localScale = Vector3(1.0f);
        made.AddComponent<::Camera>();
        m_camera = &made.AddComponent<CameraBehaviour>();
    }
    ::Camera* camera = m_camera ? m_camera->Get() : nullptr;
    // A canvas already in camera mode with a camera assigned keeps that camera.
    if (m_canvas && camera && (!m_canvas->worldCamera || m_canvas->renderMode != RenderMode::ScreenSpaceCamera)) {
        m_canvas->worldCamera = camera;
        m_canvas->renderMode = RenderMode::ScreenSpaceCamera;
    }
    if (camera) {
        // Clearing depth alone keeps the picture drawn by cameras of lower depth, so the UI lies
        // over it.
        camera->clearFlags = CameraClearFlags::Depth;
        camera->cullingMask = LAYER_BASE::Bit(LAYER_BASE::UI);
        camera->depth = static_cast<float>(nDepth);
        camera->orthographic = true;
        camera->nearClipPlane = -10.0f;
        camera->farClipPlane = 10.0f;
    }
    // The set-up may run again from a late getter: register once.
    if (std::find(Canvases.begin(), Canvases.end(), Ref<CanvasBehaviour>(this)) == Canvases.end())
        Canvases.emplace_back(this);
}

void CanvasBehaviour::OnDestroyed() {
    // Compares the raw pointer so that this wrapper is matched even if its reference already tests
    // as null; other dead entries go in the same pass.
    std::erase_if(Canvases, [this](const Ref<CanvasBehaviour>& canvas) { return canvas.Raw() == this || !canvas; });
}

float CanvasBehaviour::Width() {
    const RectTransform* rect = Transform();
    return rect ? rect->rect().width : 0.0f;
}

float CanvasBehaviour::Height() {
    const RectTransform* rect = Transform();
    return rect ? rect->rect().height : 0.0f;
}

// nDepth plays no part in the choice: if a canvas with nDepth 0 was registered before one with
// nDepth 5 and both are hit, the object of the first is returned.
GameObject* CanvasBehaviour::Pick(Vector2 point) {
    PointerEventData pointer;
    pointer.position = point;
    std::vector<UiRaycastHit> results;
    // Walks a copy, so a change to Canvases during the ray casts cannot invalidate the loop.
    const auto canvases = Canvases;
    for (const Ref<CanvasBehaviour>& canvas : canvases) {
        // A canvas without a ray caster has nothing to say about the point.
        if (!canvas || !canvas->m_graphicRaycaster) continue;
        canvas->m_graphicRaycaster->Raycast(pointer, results);
        for (const UiRaycastHit& hit : results)
            if (hit.gameObject) return hit.gameObject.Get();
    }
    return nullptr;
}

REGISTER_COMPONENT(CanvasBehaviour, RectTransformBehaviour, FIELD(CanvasBehaviour, nDepth));
