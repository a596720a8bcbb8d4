// Conversions between world, screen and canvas points (part of LibraryBase).
#include "framework/data/LibraryBase.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "platform/core/Geometry.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace {

Camera* CameraOf(CameraBehaviour* rig) { return rig ? rig->Get() : nullptr; }

Camera* CanvasCamera(CanvasBehaviour* canvas) { return canvas ? CameraOf(canvas->Camera()) : nullptr; }

}  // namespace

Vector2 LibraryBase::WorldToScreenPoint(Camera* camera, Vector3 world) {
    // A missing camera gives the zero point, which a caller cannot tell apart from a real result
    // of (0, 0).
    if (!camera) return Vector2(0.0f);
    return Vector2(camera->WorldToScreenPoint(world));
}

Vector2 LibraryBase::WorldToScreenPoint(CameraBehaviour* rig, Vector3 world) {
    return WorldToScreenPoint(CameraOf(rig), world);
}

Vector2 LibraryBase::WorldToScreenPoint(Vector3 world) { return WorldToScreenPoint(FrameworkBase::Camera(), world); }

Vector3 LibraryBase::ScreenToWorldPoint(Camera* camera, Vector3 point) {
    if (!camera) return Vector3(0.0f);
    return camera->ScreenToWorldPoint(point);
}

Vector3 LibraryBase::ScreenToWorldPoint(Vector3 point) {
    return ScreenToWorldPoint(CameraOf(FrameworkBase::Camera()), point);
}

// Finds, in world space, where the sight line through a screen point meets the plane of the
// canvas.
Vector3 LibraryBase::ScreenToCanvasPoint(CanvasBehaviour* canvas, Vector2 screen) {
    Camera* camera = CanvasCamera(canvas);
    RectTransform* rect = canvas ? canvas->Transform() : nullptr;
    if (!camera || !rect) return Vector3(0.0f);
    const Ray ray = camera->ScreenPointToRay(Vector3(screen, 0.0f));
    // The plane passes through the canvas position with its forward axis as normal. It has no
    // edges, so points outside the canvas rectangle are returned too.
    const Plane plane(rect->forward(), rect->position());
    float enter = 0.0f;
    // A ray that misses the plane gives the same zero point as a missing camera.
    if (!plane.Raycast(ray, enter)) return Vector3(0.0f);
    return ray.GetPoint(enter);
}

Vector3 LibraryBase::ScreenToCanvasPoint(Vector2 screen) { return ScreenToCanvasPoint(MainUI::Canvas(), screen); }

// Goes by way of the screen: camera projects the world point, then the canvas's own camera casts
// that pixel back onto the canvas plane. The two cameras may differ but must share one set of
// screen coordinates.
Vector3 LibraryBase::WorldToCanvasPoint(Camera* camera, CanvasBehaviour* canvas, Vector3 world) {
    if (!camera || !canvas) return Vector3(0.0f);
    return ScreenToCanvasPoint(canvas, WorldToScreenPoint(camera, world));
}

Vector3 LibraryBase::WorldToCanvasPoint(CameraBehaviour* rig, CanvasBehaviour* canvas, Vector3 world) {
    return WorldToCanvasPoint(CameraOf(rig), canvas, world);
}

Vector3 LibraryBase::WorldToCanvasPoint(CameraBehaviour* rig, Vector3 world) {
    return WorldToCanvasPoint(rig, MainUI::Canvas(), world);
}

Vector3 LibraryBase::WorldToCanvasPoint(Vector3 world) { return WorldToCanvasPoint(FrameworkBase::Camera(), world); }

// The canvas point is a world position, as ScreenToCanvasPoint returns it. A canvas without a
// camera ends in the null case of WorldToScreenPoint and gives zero.
Vector2 LibraryBase::CanvasToScreenPoint(CanvasBehaviour* canvas, Vector3 canvasPoint) {
    return WorldToScreenPoint(CanvasCamera(canvas), canvasPoint);
}

Vector3 LibraryBase::CanvasToWorldPoint(CanvasBehaviour* canvas, Camera* camera, Vector3 canvasPoint) {
    // The canvas camera is checked here because CanvasToScreenPoint would otherwise return (0, 0),
    // which the second step would convert like a real point.
    if (!canvas || !camera || !CanvasCamera(canvas)) return Vector3(0.0f);
    return ScreenToWorldPoint(camera, Vector3(CanvasToScreenPoint(canvas, canvasPoint), 0.0f));
}

Vector3 LibraryBase::CanvasToWorldPoint(CanvasBehaviour* canvas, CameraBehaviour* rig, Vector3 canvasPoint) {
    return CanvasToWorldPoint(canvas, CameraOf(rig), canvasPoint);
}
