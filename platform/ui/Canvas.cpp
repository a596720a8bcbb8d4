#include "platform/ui/Canvas.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/core/Tracked.h"
#include "platform/loop/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<Ref<Canvas>> active;
uint64_t laidOutAt = 0;   // the layout change count when the trees were last walked
const bool reset = RunReset::Register([] {
    active.clear();
    laidOutAt = 0;
});

Vector2 ScreenSize() { return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }

bool HasEnabledCanvas(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->enabled();
}

// The placement writes only what changes, so that placing a canvas again where it is
// counts as no change of the scene.
void SetWorldScale(RectTransform& area, float scale) {
    const Transform* parent = area.parent();
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
    Vector3 local{scale};
    for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0.0f ? scale / parentScale[i] : scale;
    if (local != area.localScale.get()) area.localScale = local;
}

// Puts the rectangle at a world pose with a uniform world scale (as SetPosition and
// SetRotation would).
void SetWorldPose(RectTransform& area, Vector3 position, Quaternion rotation, float scale) {
    const Transform* parent = area.parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(position) : position;
    if (local != area.localPosition.get()) area.localPosition = local;
    const Quaternion turn = glm::normalize(parent ? glm::inverse(parent->rotation()) * rotation : rotation);
    if (turn != area.localRotation.get()) area.localRotation = turn;
    SetWorldScale(area, scale);
}

// Placement of every rectangle from `at` down, with the layout groups on the way.
// Brings the placement of a subtree up to date, top down; `parentArea` is the
// rectangle of `at`'s parent when that is a UI element (so that no level measures the
// chain above it again).
void RefreshNode(Transform& at, const Rect* parentArea) {
    // Hidden elements wait: each is refreshed as it becomes active again.
    if (!at.gameObject().activeInHierarchy()) return;
    RectTransform* area = RectTransform::Of(&at);
    if (!area) {
        for (Transform* child : at.Children()) RefreshNode(*child, nullptr);
        return;
    }
    if (parentArea) area->RefreshPlacementWithin(*parentArea);
    else area->RefreshPlacement();
    // Most canvases hold no grid: the look-up is skipped while none exists.
    if (GridLayoutGroup::Live() > 0)
        if (GridLayoutGroup* grid = at.GetComponent<GridLayoutGroup>(); grid && grid->isActiveAndEnabled())
            grid->Arrange();
    const Rect mine = parentArea ? area->RectWithin(parentArea->size()) : area->rect();
    for (Transform* child : at.Children()) RefreshNode(*child, &mine);
}

void CollectGraphics(const GameObject& object, std::vector<Graphic*>& found, bool isTop) {
    if (!object.activeInHierarchy()) return;
    if (!isTop) {
        const Canvas* nested = object.GetComponent<Canvas>();
        if (nested && !nested->enabled()) return;
    }
    for (const auto& component : object.Components())
        if (auto* graphic = component->As<Graphic>(); graphic && graphic->IsAlive() && graphic->enabled())
            found.push_back(graphic);
    for (const Transform* child : object.transform().Children()) CollectGraphics(child->gameObject(), found, false);
}

}  // namespace

bool Canvas::isRootCanvas() const {
    for (const Transform* at = transform().parent(); at; at = at->parent())
        if (HasEnabledCanvas(at->gameObject())) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* found = const_cast<Canvas*>(this);
    for (const Transform* at = transform().parent(); at; at = at->parent())
        if (HasEnabledCanvas(at->gameObject())) found = at->gameObject().GetComponent<Canvas>();
    return found;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return 1.0f;
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.0f;
    return scaler->ScaleFactorFor(ScreenSize());
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(&transform()); }

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> found;
    CollectGraphics(gameObject(), found, true);
    return found;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : ActiveCanvases())
        if (canvas->isRootCanvas())
            if (RectTransform* area = canvas->rectTransform()) RefreshTree(*area);
    laidOutAt = LayoutChanges::Count();
}

void Canvas::RefreshChanged() {
    GridLayoutGroup::NoteChangedSettings();
    // Indexed, and no copy of the list: the refresh runs no callbacks, but stays safe if one appears.
    for (size_t i = 0; i < active.size(); ++i) {
        Canvas* canvas = active[i].Get();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        RectTransform* area = canvas->rectTransform();
        if (!area || canvas->PlacementInputs() == canvas->placedWith) continue;
        area->RefreshPlacement();
        canvas->PlaceRoot(*area);
    }
    if (LayoutChanges::Count() == laidOutAt) return;
    for (size_t i = 0; i < active.size(); ++i) {
        Canvas* canvas = active[i].Get();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        if (RectTransform* area = canvas->rectTransform(); area && area->IsAlive()) RefreshNode(*area, nullptr);
    }
    laidOutAt = LayoutChanges::Count();
}

Canvas::Placement Canvas::PlacementInputs() const {
    Placement inputs;
    inputs.layoutCount = LayoutChanges::Count();
    inputs.screen = ScreenSize();
    inputs.mode = renderMode;
    if (renderMode == RenderMode::WorldSpace) return inputs;
    // Only root canvases are placed: the scaler is their own.
    if (scalerFoundAt != ComponentChanges::Count()) {
        keptScaler = Ref<CanvasScaler>(GetComponent<CanvasScaler>());
        scalerFoundAt = ComponentChanges::Count();
    }
    if (const CanvasScaler* scaler = keptScaler.Get(); scaler && scaler->enabled()) {
        inputs.scaled = true;
        inputs.scaleMode = static_cast<int>(scaler->uiScaleMode);
        inputs.constantScale = scaler->scaleFactor;
        inputs.referenceResolution = scaler->referenceResolution;
        inputs.screenMatchMode = static_cast<int>(scaler->screenMatchMode);
        inputs.matchWidthOrHeight = scaler->matchWidthOrHeight;
    }
    inputs.planeDistance = planeDistance;
    const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    inputs.camera = camera;
    if (camera) {
        inputs.fieldOfView = camera->fieldOfView;
        inputs.orthographic = camera->orthographic;
        inputs.orthographicSize = camera->orthographicSize;
    }
    // The pose follows the transforms above the canvas and the camera's, and is put
    // back where code moved it.
    if (camera || transform().parent()) {
        inputs.sceneCount = std::max(transform().PlacedAt(), camera ? camera->transform().PlacedAt() : 0);
    } else {
        inputs.position = transform().localPosition;
        inputs.rotation = transform().localRotation;
        inputs.scale = transform().localScale;
    }
    return inputs;
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::erase_if(active, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> canvases;
    canvases.reserve(active.size());
    for (const Ref<Canvas>& canvas : active)
        if (canvas->isActiveAndEnabled()) canvases.push_back(canvas.Get());
    return canvases;
}

void Canvas::RefreshTree(RectTransform& top) {
    if (!top.IsAlive()) return;
    top.RefreshPlacement();
    Canvas* canvas = top.GetComponent<Canvas>();
    if (canvas && canvas->enabled() && canvas->isRootCanvas()) canvas->PlaceRoot(top);
    RefreshNode(top, nullptr);
}

void Canvas::PlaceRoot(RectTransform& area) {
    Place(area);
    // Read after the placement: its own writes are no reason to place again.
    placedWith = PlacementInputs();
}

void Canvas::Place(RectTransform& area) const {
    if (renderMode == RenderMode::WorldSpace) return;
    const Vector2 screen = ScreenSize();
    const float scale = scaleFactor();
    const Vector2 size = screen / scale;
    area.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    area.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);

    const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    const float viewHeight = !camera ? 0.0f
                             : camera->orthographic
                                 ? 2.0f * camera->orthographicSize
                                 : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float unit = viewHeight / size.y;   // world units per canvas unit
    // Without a camera, or with no usable view (a perspective camera at a plane
    // distance of 0 or less), the canvas is an overlay.
    if (!std::isfinite(unit) || unit <= 0.0f) {
        SetWorldPose(area, Vector3(screen * area.pivot, 0.0f), Rotation::Identity(), scale);
        return;
    }
    const Transform& eye = camera->transform();
    if (eye.IsChildOf(area)) {
        SetWorldScale(area, unit);
        return;
    }
    const Quaternion turn = eye.rotation();
    const Vector3 centre = eye.position() + turn * Vector3(0.0f, 0.0f, planeDistance);
    const Vector2 fromCentre = (area.pivot - Vector2(0.5f)) * Vector2(viewHeight * screen.x / screen.y, viewHeight);
    SetWorldPose(area, centre + turn * Vector3(fromCentre, 0.0f), turn, unit);
}

void Canvas::OnCreated() {
    if (!rectTransform())
        Log::Warning("Canvas: [%s] has a plain transform; give its object a \"rectTransform\" in content. Not laid out",
                     name().c_str());
}

void Canvas::OnActivated() {
    // Nested canvases below may stop being roots.
    LayoutChanges::Note();
    UiSystem::Install();
    std::erase_if(active, [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Raw() == this; });
    active.emplace_back(this);
    if (RectTransform* area = rectTransform()) RefreshTree(*area);
}

void Canvas::OnDeactivated() {
    LayoutChanges::Note();
    std::erase_if(active, [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Raw() == this; });
}

REGISTER_COMPONENT(Canvas, Behaviour, FIELD(Canvas, renderMode), FIELD(Canvas, worldCamera),
                   FIELD(Canvas, planeDistance), FIELD(Canvas, sortingOrder));
