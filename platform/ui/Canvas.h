#pragma once
// Canvas: the root of a UI tree. A root canvas (no enabled canvas above it) sizes
// its RectTransform to the screen in canvas units (pixels divided by the scale
// factor of its CanvasScaler) and places it:
// - ScreenSpaceOverlay: world units are screen pixels; the canvas's lower-left
//   corner is at pixel (0, 0) and its scale is the scale factor;
// - ScreenSpaceCamera: the canvas faces `worldCamera` at `planeDistance` in front
//   of it, scaled so that its rectangle fills the camera's view (the screen's
//   aspect; the camera's vertical field of view, or its orthographic size). A
//   camera that lies below the canvas would move with it, so such a canvas keeps
//   its place and is only scaled (as at `planeDistance`). Without a camera it
//   behaves as an overlay;
// - WorldSpace: placed and sized by content like any rectangle.
// The layout (this placement, every anchored rectangle below, layout groups) is
// refreshed when a canvas or any rectangle below it is created or enabled, on
// ForceUpdateCanvases, and at the UI step of every frame (before the events are
// delivered) in which something it reads changed: a screen-space root canvas is
// placed again when the screen, its scale factor, its own settings or its camera's
// changed, when its own transform was moved by code, or (for one below a parent or
// facing a camera) when any transform was written, and whenever a layout field was
// (SceneChanges, LayoutChanges: platform/core/Tracked.h); the trees are walked when
// the layout's change count moved (see RectTransform.h). A nested canvas is an ordinary
// rectangle of its root's tree.

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>
#include <vector>

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

template <>
struct EnumNames<RenderMode> {
    static constexpr EnumName<RenderMode> values[] = {
        {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"}, {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {RenderMode::WorldSpace, "WorldSpace"}};
};

class CanvasScaler;

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // ScreenSpaceCamera: the camera the canvas fills. WorldSpace: the camera
    // pointer casts look through (null: the main camera).
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;   // ScreenSpaceCamera, world units in front of the camera
    int sortingOrder = 0;           // root canvases: higher draws later, in front

    // No enabled canvas above this one.
    [[nodiscard]] bool isRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    [[nodiscard]] Canvas* rootCanvas() const;
    // Screen pixels per canvas unit of the root canvas (its CanvasScaler's, else 1;
    // 1 for world-space canvases).
    [[nodiscard]] float scaleFactor() const;
    // Null (logged once at creation) when the object was given a plain transform.
    [[nodiscard]] RectTransform* rectTransform() const;
    // The enabled graphics of active objects below this canvas, in draw order
    // (depth first, parents before children, earlier siblings first).
    [[nodiscard]] std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Lays out every active canvas now, whether or not anything changed.
    static void ForceUpdateCanvases();
    // Active canvases in the order they became active.
    static std::vector<Canvas*> ActiveCanvases();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class UiSystem;
    friend class RectTransform;
    // What a root canvas's placement read; placed again when it differs.
    struct Placement {
        uint64_t layoutCount = 0;
        // A canvas that follows a camera or a parent reads the placement stamps of its
        // own and the camera's transforms; one at the root without a camera only its own
        // transform's values.
        uint64_t sceneCount = 0;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{0.0f};
        Vector2 screen{0.0f};
        // The scaler's settings (read, not its factor: that costs a power and a logarithm).
        bool scaled = false;
        int scaleMode = 0;
        float constantScale = 0.0f;
        Vector2 referenceResolution{0.0f};
        int screenMatchMode = 0;
        float matchWidthOrHeight = 0.0f;
        RenderMode mode = RenderMode::WorldSpace;
        float planeDistance = 0.0f;
        const Camera* camera = nullptr;
        float fieldOfView = 0.0f;
        bool orthographic = false;
        float orthographicSize = 0.0f;
        bool operator==(const Placement&) const = default;
    };

    // The UI step's refresh: only what changed since the last one (see above).
    static void RefreshChanged();
    // Refreshes the layout from `top` down; places `top` first when it holds a root canvas.
    static void RefreshTree(RectTransform& top);
    [[nodiscard]] Placement PlacementInputs() const;
    // Places the root canvas's rectangle and remembers what it read.
    void PlaceRoot(RectTransform& area);
    void Place(RectTransform& area) const;

    Placement placedWith;
    // The canvas's own scaler as last looked up, looked up again only after some
    // component was attached or taken off anywhere (ComponentChanges).
    mutable Ref<CanvasScaler> keptScaler;
    mutable uint64_t scalerFoundAt = ~uint64_t{0};
};
