#pragma once
// Camera: a view into the scene. It looks along its transform's forward (+Z) with
// the transform's up (+Y) up; scale does not change the view.
//
// Points: a screen point is in pixels from the bottom left of the camera's target
// (the screen, or the target texture when one is set); a viewport point runs from
// (0, 0) to (1, 1) across the camera's own rect of that target. In both, z is the
// distance in front of the camera along its view axis, so WorldToScreenPoint and
// ScreenToWorldPoint undo each other.
//
// `main()` is the first enabled camera on an active object tagged "MainCamera",
// in the order cameras were enabled.

#include "platform/core/EnumNames.h"
#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <vector>

class RenderTexture;

// What a camera clears its area to before drawing. Content gives the name.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr EnumName<CameraClearFlags> values[] = {
        {CameraClearFlags::Skybox, "Skybox"}, {CameraClearFlags::SolidColor, "SolidColor"},
        {CameraClearFlags::Depth, "Depth"}, {CameraClearFlags::Nothing, "Nothing"}};
};

class Camera : public Behaviour {
public:
    // Width over height of the camera's pixel rect, unless set.
    [[nodiscard]] float aspect() const;
    // Fixes the aspect until ResetAspect; values not above 0 are ignored.
    void SetAspect(float widthOverHeight);
    void ResetAspect() { aspectOverride = 0.0f; }

    // The camera's area of its target in pixels: `rect` clamped to 0..1 and scaled.
    [[nodiscard]] Rect pixelRect() const;
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;

    // Drawing matrices in the usual GPU convention: camera space looks down -Z and
    // the projection maps the view volume to -1..1.
    [[nodiscard]] glm::mat4 projectionMatrix() const;
    [[nodiscard]] glm::mat4 worldToCameraMatrix() const;
    [[nodiscard]] glm::mat4 cameraToWorldMatrix() const;

    // A ray from the near plane through the point (z ignored): from the camera's
    // position outwards for a perspective camera, along forward for an orthographic one.
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;
    [[nodiscard]] Ray ViewportPointToRay(Vector3 viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // Draws the scene once, now, into the target texture (or the screen). Headless
    // nothing is drawn; the desktop backend draws through the render hook.
    void Render();
    using RenderHook = std::function<void(Camera&)>;
    static void SetRenderHook(RenderHook hook);

    static Camera* main();
    // Enabled cameras on active objects, by depth (lower first), then in the
    // order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    float fieldOfView = 60.0f;        // vertical, degrees
    float nearClipPlane = 0.3f;       // may be negative for an orthographic camera
    float farClipPlane = 1000.0f;
    float depth = 0.0f;               // draw order: higher draws later, on top
    bool orthographic = false;
    float orthographicSize = 5.0f;    // half the view's height, world units
    int cullingMask = -1;             // one bit a layer; every layer by default
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};   // the clear colour for SolidColor
    Ref<RenderTexture> targetTexture;                // null: the screen
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};              // viewport, fractions of the target

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    // The target's size in pixels: the target texture's, else the screen's.
    [[nodiscard]] Vector2 TargetSize() const;
    // Half the view's width and height at `distance` in front of the camera.
    [[nodiscard]] Vector2 HalfExtents(float distance) const;

    float aspectOverride = 0.0f;   // 0: follow the pixel rect
};
