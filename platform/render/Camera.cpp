/*
 * Converts points between world, viewport and screen space, builds the drawing matrices and keeps
 * the list of enabled cameras. World and screen conversions both pass through viewport space:
 * HalfExtents gives the size of the view at a depth, and pixelRect places the viewport on the
 * target. The activation callbacks maintain the shared list that main and allCameras read. Drawing
 * itself is left to the hook given to SetRenderHook.
 */
#include "platform/render/Camera.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {

// Enabled cameras on active objects, in the order they were enabled.
std::vector<Ref<Camera>> enabledCameras;
Camera::RenderHook renderHook;

// Clears the list of cameras only; the render hook stays set.
const bool reset = RunReset::Register([] { enabledCameras.clear(); });

// Keeps divisions finite for a point on the camera's own plane.
constexpr float minimumDepth = 1e-6f;

// Keeps the sign, so a point just behind the camera stays behind: -1e-9 becomes -1e-6. Zero counts
// as in front.
float SafeDepth(float z) {
    if (std::fabs(z) >= minimumDepth) return z;
    return z < 0.0f ? -minimumDepth : minimumDepth;
}

float SafeDivide(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

}  // namespace

float Camera::aspect() const {
    if (aspectOverride > 0.0f) return aspectOverride;
    const Rect pixels = pixelRect();
    // An empty pixel rect answers 1, which keeps the projection and the viewport conversions free
    // of a division by zero.
    return pixels.height > 0.0f && pixels.width > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float widthOverHeight) {
    // NaN fails the first comparison, and the second test turns away infinity.
    if (widthOverHeight > 0.0f && std::isfinite(widthOverHeight)) aspectOverride = widthOverHeight;
}

Vector2 Camera::TargetSize() const {
    if (const RenderTexture* texture = targetTexture.Get())
        return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

Rect Camera::pixelRect() const {
    const Vector2 size = TargetSize();
    // The edges are clamped, not the size, so a rect partly off the target loses the part outside.
    // With x = -0.25 and width 0.5 on an 800 pixel target, left is 0 and right 0.25, giving 200
    // pixels.
    const float left = Mathf::Clamp01(rect.x), right = Mathf::Clamp01(rect.x + rect.width);
    const float bottom = Mathf::Clamp01(rect.y), top = Mathf::Clamp01(rect.y + rect.height);
    return {.x = left * size.x,
            .y = bottom * size.y,
            .width = std::max(right - left, 0.0f) * size.x,
            .height = std::max(top - bottom, 0.0f) * size.y};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

// An orthographic view ignores the distance. In perspective the size grows with it: 60 degrees at
// distance 10 gives a half height of about 5.77. A negative distance gives negative extents.
Vector2 Camera::HalfExtents(float distance) const {
    float halfHeight = orthographicSize;
    if (!orthographic) {
        // The limits keep the tangent finite and above zero. projectionMatrix clamps to the same
        // range, so drawing and point conversion agree.
        const float degrees = Mathf::Clamp(fieldOfView, 1e-3f, 179.999f);
        halfHeight = std::tan(degrees * 0.5f * Mathf::Deg2Rad) * distance;
    }
    return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const Vector2 half = HalfExtents(1.0f);
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    const float degrees = Mathf::Clamp(fieldOfView, 1e-3f, 179.999f);
    return glm::perspective(degrees * Mathf::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    const Transform& pose = transform();
    const glm::mat4 placed = glm::translate(glm::mat4(1.0f), pose.position()) * glm::mat4_cast(pose.rotation());
    // Negating z turns the transform's forward +Z into the -Z that the projection looks down. Only
    // position and rotation go in, which keeps the object's scale out of the view.
    return glm::scale(placed, Vector3(1.0f, 1.0f, -1.0f));
}

glm::mat4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& pose = transform();
    const Vector3 local = glm::inverse(pose.rotation()) * (world - pose.position());
    // The depth divides x and y below, so it must not be zero in perspective; the z returned is
    // still the unadjusted depth.
    const Vector2 half = HalfExtents(orthographic ? 1.0f : SafeDepth(local.z));
    // With orthographicSize 5 and aspect 2, half.x is 10, so a point 5 units to the right lands at
    // 0.5 + 5 / 20 = 0.75.
    return {0.5f + SafeDivide(local.x, 2.0f * half.x), 0.5f + SafeDivide(local.y, 2.0f * half.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& pose = transform();
    // In perspective a z of 0 makes both extents 0, so every viewport point maps to the camera's
    // position.
    const Vector2 half = HalfExtents(orthographic ? 1.0f : viewport.z);
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
    return pose.position() + pose.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    // An empty pixel rect answers 0 for x and y.
    return {SafeDivide(screen.x - pixels.x, pixels.width), SafeDivide(screen.y - pixels.y, pixels.height), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Transform& pose = transform();
    const Quaternion rotation = pose.rotation();
    if (orthographic) {
        const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
        return Ray(onNear, rotation * Vector3(0.0f, 0.0f, 1.0f));
    }
    // The view direction through the point, one unit deep.
    const Vector2 half = HalfExtents(1.0f);
    // Because z is 1 here, multiplying by nearClipPlane lands exactly on the near plane: (0.5, 0,
    // 1) at 0.3 starts at (0.15, 0, 0.3). The direction is handed to Ray without being normalised.
    const Vector3 through{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, 1.0f};
    return Ray(pose.position() + rotation * (through * nearClipPlane), rotation * through);
}

void Camera::Render() {
    // Does nothing until a hook has been set.
    if (renderHook) renderHook(*this);
}

void Camera::SetRenderHook(RenderHook hook) { renderHook = std::move(hook); }

void Camera::OnActivated() {
    // A camera already listed keeps its place, since the order decides which one main picks.
    if (std::find(enabledCameras.begin(), enabledCameras.end(), Ref<Camera>(this)) == enabledCameras.end())
        enabledCameras.emplace_back(this);
}

void Camera::OnDeactivated() {
    // Entries that have become null are swept out along with this camera.
    std::erase_if(enabledCameras, [this](const Ref<Camera>& camera) { return !camera || camera.Raw() == this; });
}

Camera* Camera::main() {
    for (const Ref<Camera>& camera : enabledCameras)
        if (camera && camera->CompareTag("MainCamera") && camera->isActiveAndEnabled()) return camera.Get();
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& camera : enabledCameras)
        if (camera && camera->isActiveAndEnabled()) cameras.push_back(camera.Get());
    // The sort must be stable to keep enabling order among equal depths: A, B, C with depths 1, 0,
    // 1 come out as B, A, C.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

// Builds and sorts the whole list on each call.
int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

REGISTER_COMPONENT(Camera, Behaviour, FIELD(Camera, fieldOfView), FIELD(Camera, nearClipPlane),
                   FIELD(Camera, farClipPlane), FIELD(Camera, depth), FIELD(Camera, orthographic),
                   FIELD(Camera, orthographicSize), FIELD(Camera, cullingMask), FIELD(Camera, clearFlags),
                   FIELD(Camera, backgroundColor), FIELD(Camera, targetTexture));
