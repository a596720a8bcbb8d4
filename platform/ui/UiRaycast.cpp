/*
 * Finds the canvas elements under a screen point. A cast first builds a View of the root canvas,
 * which holds either a point on the canvas (screen-space modes) or a ray in the world (world
 * space), and the geometry tests then work from that View alone. An element is hit when its own
 * rectangle covers the point and no canvas group or mask among its ancestors rejects it.
 * CanvasHits appends front first, so AllHits gets one ordered list just by visiting the canvases
 * in front-first order. Nothing is kept between calls.
 */
#include "platform/ui/UiRaycast.h"

#include "platform/loop/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Inside the convex quad, edges included; false for a quad without area.
bool InQuad(const Vector2 corner[4], Vector2 point) {
    // The cross product of the diagonals is twice the signed area, and its sign tells the winding.
    // For the unit square (0,0), (0,1), (1,1), (1,0) it is 2, while the point (0.5, 0.5) gives a
    // side of -0.5 on the first edge: inside, the two signs are opposite. Comparing them instead
    // of fixing a sign lets mirrored rectangles, whose winding is reversed, work too.
    const float area = Cross(corner[2] - corner[0], corner[1] - corner[3]);
    if (std::abs(area) < 1e-12f) return false;
    for (int i = 0; i < 4; ++i) {
        const float side = Cross(corner[(i + 1) % 4] - corner[i], point - corner[i]);
        if (side * area > 0.0f) return false;
    }
    return true;
}

// Null for overlays, and also for camera mode without a camera; a world-space canvas without one
// of its own falls back to the main camera, which may be null as well.
const Camera* EventCamera(const Canvas& root) {
    switch (root.renderMode) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root.worldCamera.Get();
    case RenderMode::WorldSpace: return root.worldCamera ? root.worldCamera.Get() : Camera::main();
    }
    return nullptr;
}

// How a screen point is looked for on one root canvas.
struct View {
    bool valid = false;
    bool screenSpace = true;
    // Screen space: the canvas point under the screen point, and the canvas's frames.
    Vector2 canvasPoint{0.0f};
    glm::mat4 canvasFromWorld{1.0f};
    glm::mat4 worldFromCanvas{1.0f};
    const Camera* camera = nullptr;   // for distances; null on overlays
    // World space: the ray through the point.
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

// The view stays invalid, and nothing is hit, when the canvas has no rectangle or a world-space
// canvas finds no camera. A screen-space canvas needs no camera here.
View MakeView(const Canvas& root, Vector2 screenPoint) {
    View view;
    const RectTransform* canvasArea = root.rectTransform();
    if (!canvasArea) return view;
    const Vector2 screen = ScreenSize();
    view.camera = EventCamera(root);
    if (root.renderMode != RenderMode::WorldSpace) {
        const Rect area = canvasArea->rect();
        // The fraction of the screen becomes the same fraction of the canvas rectangle. On a
        // 1920x1080 screen, (480, 270) is a quarter each way; a canvas at (-400, -300) sized
        // 800x600 then gives (-200, -150).
        view.canvasPoint = area.position() + screenPoint / screen * area.size();
        view.worldFromCanvas = canvasArea->localToWorldMatrix();
        view.canvasFromWorld = glm::inverse(view.worldFromCanvas);
        view.valid = true;
        return view;
    }
    if (!view.camera) return view;
    const Transform& eye = view.camera->transform();
    const Quaternion turn = eye.rotation();
    const Vector2 ndc = screenPoint / screen * 2.0f - Vector2(1.0f);
    const float aspect = screen.x / screen.y;
    // Half the view's height: in world units for an orthographic camera, at distance 1 for a
    // perspective one. A 60 degree field of view gives tan(30°), about 0.577, and at 16:9 a half
    // width of about 1.026.
    const float halfHeight = view.camera->orthographic ? view.camera->orthographicSize
                                                       : std::tan(view.camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    const Vector3 across = turn * Vector3(ndc.x * halfHeight * aspect, ndc.y * halfHeight, 0.0f);
    const Vector3 forward = turn * Vector3(0.0f, 0.0f, 1.0f);
    view.screenSpace = false;
    // An orthographic view shifts the ray's start and keeps its direction; a perspective view
    // starts at the eye and tilts the direction.
    view.origin = view.camera->orthographic ? eye.position() + across : eye.position();
    view.direction = view.camera->orthographic ? forward : glm::normalize(forward + across);
    view.valid = true;
    return view;
}

// The screen point's place on the rectangle's plane, in its local space.
bool LocalPoint(const View& view, const RectTransform& area, Vector3& local, Vector3& world) {
    const glm::mat4 areaFromWorld = area.worldToLocalMatrix();
    if (view.screenSpace) {
        // The line through the canvas point along the canvas's axis, met with the plane.
        const Vector3 near = Vector3(view.worldFromCanvas * Vector4(view.canvasPoint, 0.0f, 1.0f));
        const Vector3 far = Vector3(view.worldFromCanvas * Vector4(view.canvasPoint, 1.0f, 1.0f));
        const Vector3 a = Vector3(areaFromWorld * Vector4(near, 1.0f));
        const Vector3 b = Vector3(areaFromWorld * Vector4(far, 1.0f));
        const float run = b.z - a.z;
        // In the rectangle's space its plane is z = 0. A line that runs parallel to it meets it
        // only when it already lies in it, and then its starting point serves.
        if (std::abs(run) < 1e-9f) {
            if (std::abs(a.z) > 1e-6f) return false;
            local = a;
        } else {
            // Solves z = 0 along the line: with a.z = 2 and b.z = 3 the factor is -2, and 2 + 1 *
            // -2 = 0. The factor may be negative, so rectangles in front of and behind the canvas
            // plane are both found.
            local = a + (b - a) * (-a.z / run);
        }
        world = Vector3(area.localToWorldMatrix() * Vector4(local, 1.0f));
        return true;
    }
    const Vector3 normal = area.rotation() * Vector3(0.0f, 0.0f, 1.0f);
    const float facing = glm::dot(normal, view.direction);
    // A ray parallel to the plane has no single meeting point. Only the size of the value is
    // tested, not its sign, so a rectangle seen from behind can be hit too.
    if (std::abs(facing) < 1e-9f) return false;
    const float along = glm::dot(normal, area.position() - view.origin) / facing;
    // The plane lies behind the ray's start.
    if (along < 0.0f) return false;
    world = view.origin + view.direction * along;
    local = Vector3(areaFromWorld * Vector4(world, 1.0f));
    return true;
}

// True when the rectangle covers the view's point; hitWorld, if given, is written only then.
bool Covers(const View& view, const RectTransform& area, Vector3* hitWorld = nullptr) {
    if (view.screenSpace) {
        // Seen along the canvas's axis: the rectangle's corners in canvas space.
        Vector3 corners[4];
        area.GetLocalCorners(corners);
        const glm::mat4 toCanvas = view.canvasFromWorld * area.localToWorldMatrix();
        Vector2 flat[4];
        // Dropping z flattens the rectangle onto the canvas, so a turned or tilted element is
        // tested by the outline it shows.
        for (int i = 0; i < 4; ++i) flat[i] = Vector2(toCanvas * Vector4(corners[i], 1.0f));
        if (!InQuad(flat, view.canvasPoint)) return false;
        if (hitWorld) {
            Vector3 local;
            // Keeps hitWorld filled on a hit even if the plane gives no point: the spot on the
            // canvas plane stands in.
            if (!LocalPoint(view, area, local, *hitWorld))
                *hitWorld = Vector3(view.worldFromCanvas * Vector4(view.canvasPoint, 0.0f, 1.0f));
        }
        return true;
    }
    Vector3 local, world;
    if (!LocalPoint(view, area, local, world)) return false;
    const Rect box = area.rect();
    if (local.x < box.xMin() || local.x > box.xMax() || local.y < box.yMin() || local.y > box.yMax()) return false;
    if (hitWorld) *hitWorld = world;
    return true;
}

// Canvas groups that stop ray casts, and masks that do not cover the point.
bool PassesFilters(const View& view, const Graphic& graphic) {
    // Once a group with ignoreParentGroups is met, groups on higher objects no longer count, but
    // other groups on the same object still do. Masks are not affected and go on clipping all the
    // way up.
    bool ignoringGroups = false;
    for (const Transform* at = &graphic.transform(); at; at = at->parent()) {
        const GameObject& object = at->gameObject();
        if (!ignoringGroups) {
            for (const auto& component : object.Components()) {
                const CanvasGroup* group = component->As<CanvasGroup>();
                if (!group || component->IsBeingDestroyed() || !group->enabled()) continue;
                if (!group->blocksRaycasts) return false;
                ignoringGroups = ignoringGroups || group->ignoreParentGroups;
            }
        }
        // The graphic's own rectangle was already tested by the caller, so only masks on its
        // ancestors are looked at.
        if (at == &graphic.transform()) continue;
        const RectTransform* area = RectTransform::Of(at);
        if (!area) continue;
        const Mask* mask = object.GetComponent<Mask>();
        const RectMask2D* rectMask = object.GetComponent<RectMask2D>();
        const bool clips = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
        if (clips && !Covers(view, *area)) return false;
    }
    return true;
}

// A canvas without a camera is sorted as if its camera had depth 0.
float CameraDepth(const Canvas& canvas) {
    const Camera* camera = EventCamera(canvas);
    return camera ? camera->depth : 0.0f;
}

// Camera mode without a camera is ordered like an overlay.
bool IsOverlay(const Canvas& canvas) {
    return canvas.renderMode == RenderMode::ScreenSpaceOverlay ||
           (canvas.renderMode == RenderMode::ScreenSpaceCamera && !canvas.worldCamera);
}

}  // namespace

namespace UiRaycast {

// For a nested canvas the graphics are its own, while the view, the sorting order and the canvas
// reported in the hit come from its root.
void CanvasHits(const Canvas& canvas, Vector2 screenPoint, std::vector<UiRaycastHit>& hits) {
    const Canvas& root = *canvas.rootCanvas();
    const View view = MakeView(root, screenPoint);
    if (!view.valid) return;
    const std::vector<Graphic*> graphics = canvas.GraphicsInDrawOrder();
    // Testing before decrementing visits the last index down to 0 without wrapping the unsigned
    // counter, and skips an empty list.
    for (size_t i = graphics.size(); i-- > 0;) {
        Graphic& graphic = *graphics[i];
        const RectTransform* area = graphic.rectTransform();
        if (!graphic.raycastTarget || !area) continue;
        Vector3 world{0.0f};
        if (!Covers(view, *area, &world) || !PassesFilters(view, graphic)) continue;
        UiRaycastHit hit;
        hit.gameObject = &graphic.gameObject();
        hit.graphic = &graphic;
        hit.canvas = const_cast<Canvas*>(&root);
        // The place in the draw order, so within one call a larger depth is further in front.
        hit.depth = static_cast<int>(i);
        hit.sortingOrder = root.sortingOrder;
        hit.screenPosition = screenPoint;
        hit.worldPosition = world;
        // Without a camera the distance keeps its default.
        if (view.camera) hit.distance = glm::length(world - view.camera->transform().position());
        hits.push_back(hit);
    }
}

std::vector<Canvas*> CanvasesFrontFirst() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (!canvas->isRootCanvas()) continue;
        const GraphicRaycaster* caster = canvas->GetComponent<GraphicRaycaster>();
        // Only a raycaster that is present and disabled excludes the canvas; one without any still
        // takes part.
        if (caster && !caster->enabled()) continue;
        canvases.push_back(canvas);
    }
    // Latest first, so that ties keep the canvas that became active later in front.
    std::reverse(canvases.begin(), canvases.end());
    // An overlay of order 0 comes before a camera canvas of depth 1 and order 5, which comes
    // before one of depth 0 and order 9. Full ties compare false both ways, so the stable sort
    // keeps the reversed order made above.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = IsOverlay(*a), bOverlay = IsOverlay(*b);
        if (aOverlay != bOverlay) return aOverlay;
        if (!aOverlay && CameraDepth(*a) != CameraDepth(*b)) return CameraDepth(*a) > CameraDepth(*b);
        return a->sortingOrder > b->sortingOrder;
    });
    return canvases;
}

void AllHits(Vector2 screenPoint, std::vector<UiRaycastHit>& hits) {
    for (const Canvas* canvas : CanvasesFrontFirst()) CanvasHits(*canvas, screenPoint, hits);
}

// Uses the nearest enabled canvas, starting at the rectangle's own object, and views it through
// that canvas's root. On failure `local` is left as it was.
bool ScreenPointToLocalPoint(const RectTransform& area, Vector2 screenPoint, Vector2& local) {
    const Canvas* canvas = nullptr;
    for (const Transform* at = &area; at && !canvas; at = at->parent())
        if (const Canvas* found = at->gameObject().GetComponent<Canvas>(); found && found->enabled()) canvas = found;
    if (!canvas) return false;
    const View view = MakeView(*canvas->rootCanvas(), screenPoint);
    Vector3 point, world;
    if (!view.valid || !LocalPoint(view, area, point, world)) return false;
    local = Vector2(point);
    return true;
}

}  // namespace UiRaycast
