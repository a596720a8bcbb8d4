/*
 * Finds the rig's camera and tweens at creation, fills gaps on later calls, and watches the pose
 * in the late step. The tween getters share one find-or-add routine, while queries only search.
 * Change detection has two stages: a cheap test of pointers, placement stamp and field of view,
 * then a comparison with the recorded pose.
 */
#include "framework/components/CameraBehaviour.h"

#include "framework/app/PlayBehaviour.h"
#include "framework/components/FieldOfViewBehaviour.h"
#include "framework/components/VibrateBehaviour.h"
#include "framework/components/ZoomBehaviour.h"
#include "framework/tweens/RotationBehaviour.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"

void CameraBehaviour::OnCreated() {
    // Get() can run the set-up before the engine does; the cached transform keeps it from running
    // twice.
    if (m_transform) return;
    SetUpTransform();
    FindCamera();
    m_translate = GetComponentInChildren<TranslateBehaviour>();
    m_vibrate = GetComponentInChildren<VibrateBehaviour>();
    m_fieldOfView = GetComponentInChildren<FieldOfViewBehaviour>();
    m_zoom = GetComponentInChildren<ZoomBehaviour>();
    // The play object must exist by now for the rig to be registered. Of several tagged rigs, the
    // last one created stays.
    if (m_camera && PlayBehaviourBase::This && m_camera->CompareTag("MainCamera"))
        PlayBehaviourBase::This->mainCamera = this;
}

void CameraBehaviour::FindCamera() {
    m_camera = GetComponentInChildren<Camera>(true);
    // Leaves the raw transform and object references as they were when no camera is found.
    if (!m_camera) return;
    m_rawcamera_transform = &m_camera->transform();
    m_rawcamera_gameObject = &m_camera->gameObject();
}

Camera* CameraBehaviour::Get() {
    if (!m_transform) OnCreated();
    if (!m_camera) FindCamera();
    return m_camera.Get();
}

Vector3 CameraBehaviour::GetPosition() {
    const ::Transform* own = Transform();
    return own ? own->position() : Vector3(0.0f);
}

template <class T>
T& CameraBehaviour::FindOrAdd(Ref<T>& cache, GameObject& addTo) {
    // Searching before adding reuses a tween placed in content, so two tweens of one kind do not
    // drive the same rig. Rotation is first looked up here, as creation does not search for it.
    if (!cache) cache = GetComponentInChildren<T>();
    if (!cache) cache = &addTo.AddComponent<T>();
    return *cache;
}

TranslateBehaviour& CameraBehaviour::Translate() { return FindOrAdd(m_translate, gameObject()); }
RotationBehaviour& CameraBehaviour::Rotation() { return FindOrAdd(m_rotation, gameObject()); }
FieldOfViewBehaviour& CameraBehaviour::FieldOfView() { return FindOrAdd(m_fieldOfView, gameObject()); }
ZoomBehaviour& CameraBehaviour::Zoom() { return FindOrAdd(m_zoom, gameObject()); }

VibrateBehaviour& CameraBehaviour::Vibrate() {
    const Camera* camera = Get();
    // Shaking the camera's own object leaves the rig's transform to the move and turn tweens.
    return FindOrAdd(m_vibrate, camera ? camera->gameObject() : gameObject());
}

::Ray CameraBehaviour::GetRay(Vector2 point) {
    if (const Camera* camera = Get()) return camera->ScreenPointToRay(Vector3(point, 0.0f));
    const ::Transform* own = Transform();
    return own ? ::Ray(own->position(), own->forward()) : ::Ray();
}

float CameraBehaviour::Distance() {
    const Camera* camera = Get();
    return camera ? camera->farClipPlane - camera->nearClipPlane : 0.0f;
}

bool CameraBehaviour::IsAction() {
    // A query adds nothing: a rig without a move tween is not moving.
    if (!m_translate) m_translate = GetComponentInChildren<TranslateBehaviour>();
    return m_translate && m_translate->IsAction();
}

void CameraBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void CameraBehaviour::OnBegin() {
    // The rig's pose, the one LateTick compares, so a camera offset from the rig does
    // not read as a change on the first frame.
    m_pre_transform.Set(Get(), Transform());
    // With no compared rig the quick exit in LateTick cannot match, so the first frame makes the
    // full comparison.
    m_comparedRig = nullptr;
}

void CameraBehaviour::LateTick() {
    const Camera* camera = Get();
    const ::Transform* rig = Transform();
    // The field of view is tested separately because changing it does not touch the rig's
    // placement stamp.
    if (camera && rig && camera == m_comparedCamera && rig == m_comparedRig && rig->PlacedAt() == m_comparedAt &&
        camera->fieldOfView == m_pre_transform.fieldOfView)
        return;
    // Without a camera nothing is reported, but the pose is still recorded below. Recording after
    // the callback means a move made inside it does not raise another report on the next frame.
    if (camera && !m_pre_transform.Contains(camera, rig) && onChange) onChange(*this);
    m_pre_transform.Set(camera, rig);
    // Read after the callback, which may move the rig.
    m_comparedCamera = camera;
    m_comparedRig = rig;
    m_comparedAt = rig ? rig->PlacedAt() : 0;
}

REGISTER_COMPONENT(CameraBehaviour, TransformBehaviour);
