#pragma once
// The rig around one engine camera: it sits on the rig's root, finds the camera below
// it, hands out the tweens that move and turn the rig and change the camera's field
// of view or distance (adding each on first demand), and reports when the camera's
// pose changed. The rig whose camera is tagged "MainCamera" becomes the play object's
// main camera at creation.

#include "framework/components/TransformBehaviour.h"
#include "framework/data/tagTransform.h"
#include "platform/core/Geometry.h"

#include <functional>

class Camera;
class FieldOfViewBehaviour;
class RotationBehaviour;
class TranslateBehaviour;
class VibrateBehaviour;
class ZoomBehaviour;

class CameraBehaviour : public TransformBehaviour {
public:
    Ref<Camera> m_camera;                    // the first camera in the subtree, inactive objects included
    Ref<::Transform> m_rawcamera_transform;
    Ref<GameObject> m_rawcamera_gameObject;
    Ref<TranslateBehaviour> m_translate;
    Ref<RotationBehaviour> m_rotation;
    Ref<VibrateBehaviour> m_vibrate;
    Ref<FieldOfViewBehaviour> m_fieldOfView;
    Ref<ZoomBehaviour> m_zoom;
    tagCameraTransform m_pre_transform;      // the rig's pose and the field of view after the last frame
    // Called after a frame in which the rig moved or turned or the field of view changed.
    std::function<void(CameraBehaviour&)> onChange;

    // Only while the transform is not cached.
    void OnCreated() override;

    // The camera; a camera added below the rig after its creation is found here.
    [[nodiscard]] Camera* Get();
    [[nodiscard]] ::Transform* GetRawCameraTransform() const { return m_rawcamera_transform.Get(); }
    [[nodiscard]] Vector3 GetPosition();

    // Each: the cached tween, else the first in the rig's subtree (active objects),
    // else a new one on the rig's object.
    TranslateBehaviour& Translate();
    RotationBehaviour& Rotation();
    FieldOfViewBehaviour& FieldOfView();
    ZoomBehaviour& Zoom();
    // The same, but a new shake goes on the camera's own object (the rig's without a camera).
    VibrateBehaviour& Vibrate();

    // The camera's ray through a screen point (pixels); along +Z from the rig without a camera.
    [[nodiscard]] ::Ray GetRay(Vector2 point);
    // Far clip plane minus near clip plane; 0 without a camera.
    [[nodiscard]] float Distance();
    // The rig's move is running; false when it has no move tween.
    [[nodiscard]] virtual bool IsAction();
    void Enable(bool enable = true);

protected:
    void OnBegin() override;
    void LateTick() override;

private:
    // What LateTick last compared: with the same camera and rig, nothing written at or
    // above the rig since (its placement stamp) and the same field of view, the pose is
    // the recorded one without reading it again.
    const Camera* m_comparedCamera = nullptr;
    const ::Transform* m_comparedRig = nullptr;
    uint64_t m_comparedAt = 0;

    void FindCamera();
    template <class T>
    T& FindOrAdd(Ref<T>& cache, GameObject& addTo);
};
