#pragma once
// The game's wrapper of a UI canvas: makes sure the canvas is drawn by an
// orthographic camera of its own that sees only the UI layer, registers the canvas,
// and answers which UI object lies under a screen point across all canvases.

#include "framework/components/RectTransformBehaviour.h"

#include <vector>

class Canvas;
class CameraBehaviour;
class GraphicRaycaster;

class CanvasBehaviour : public RectTransformBehaviour {
public:
    Ref<::Canvas> m_canvas;
    Ref<CameraBehaviour> m_camera;
    Ref<::GraphicRaycaster> m_graphicRaycaster;
    int nDepth = 0;   // draw order of the canvas's camera

    // Every live wrapper, in order of creation.
    static inline std::vector<Ref<CanvasBehaviour>> Canvases;

    void OnCreated() override;
    void OnDestroyed() override;
    [[nodiscard]] ::Canvas* Canvas() const { return m_canvas.Get(); }
    [[nodiscard]] CameraBehaviour* Camera() const { return m_camera.Get(); }
    [[nodiscard]] ::GraphicRaycaster* GraphicRaycaster() const { return m_graphicRaycaster.Get(); }
    [[nodiscard]] float Width();
    [[nodiscard]] float Height();
    [[nodiscard]] static const std::vector<Ref<CanvasBehaviour>>& GetList() { return Canvases; }
    // The front-most UI object under the screen point of the earliest-registered
    // canvas that has one; null when none.
    static GameObject* Pick(Vector2 point);
};
