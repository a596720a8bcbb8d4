#pragma once
// CanvasPainter: draws the UI. Every active root canvas is drawn after the scene's
// cameras: camera-space and world-space canvases first, then overlays, each group by
// sorting order. Within a canvas the graphics go in hierarchy order with the colour
// they draw with (selectable tint and canvas-group alpha included): images as
// coloured rectangles or their sprite's area of its texture times their colour,
// blended by alpha (filled images show their fill; `preserveAspect` centres the
// largest part of the rectangle with the area's shape),
// raw images with their texture, texts through the TextPainter. Masks clip to the
// screen rectangle of their object; a Mask that hides its graphic hides it.
// Also gives plain pixel-space rectangles and texts to the backend's own overlays.

#include "platform/backend/desktop/GlProgram.h"
#include "platform/backend/desktop/TextPainter.h"
#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

#include <string>
#include <vector>

class Camera;
class Canvas;
class GlTargets;
class Graphic;
class Image;
class RawImage;
class Text;

class CanvasPainter {
public:
    CanvasPainter() = default;
    ~CanvasPainter();
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;

    // Needs a current context; false with the reason when the shaders do not build.
    bool Open(TextPainter& textPainter, GlTargets& glTargets, std::string& error);
    // Once a frame, before drawing: gives each active root canvas to the camera that draws
    // it among `drawingCameras` (the cameras drawing this frame, to the screen or into a
    // texture): a camera-space canvas to its camera, a world-space one to its camera or
    // else the main camera. Overlays, and canvases whose camera is off, are left for the
    // last pass; a world canvas that no camera sees is not drawn.
    void PlanCanvases(const std::vector<Camera*>& drawingCameras);
    // Draws the planned canvases of `camera` (null: the last pass) onto the bound target of
    // `width` x `height` pixels. Drawn right after each camera, a later camera (a higher
    // depth) covers the canvases of the cameras before it; every canvas is drawn once.
    void DrawCanvases(int width, int height, const Camera* camera);

    // Pixel-space drawing on the bound target (origin at the bottom left), after Begin.
    void Begin(int width, int height);
    void FillRect(Rect pixels, Color colour);
    void DrawText(const std::string& text, Rect pixels, int pixelSize, bool bold, Color colour, TextAnchor anchor);

private:
    struct Vertex {
        Vector4 clip;
        Vector2 uv;
    };
    void DrawCanvas(Canvas& canvas, const glm::mat4& toClip);
    void DrawGraphic(Graphic& graphic, const glm::mat4& toClip);
    void DrawImage(Image& image, const Vector4 corners[4], Color colour);
    void DrawRawImage(RawImage& image, const Vector4 corners[4], Color colour);
    void DrawTextGraphic(Text& text, const Vector4 corners[4], Color colour);
    // The clip rectangle of the masks above the graphic; false when nothing of it shows.
    bool ClipFor(Graphic& graphic, const glm::mat4& toClip);
    [[nodiscard]] Rect PixelRect(const Vector4 clip[4]) const;
    // `premultiplied`: the texture's colours are multiplied by its alpha (as GlTargets uploads a Texture2D).
    void Fan(const std::vector<Vertex>& vertices, Color colour, unsigned texture, bool premultiplied = false);

    struct Planned {
        Canvas* canvas = nullptr;
        const Camera* view = nullptr;    // whose view it is drawn in; null: screen pixels
        const Camera* owner = nullptr;   // the camera it is drawn after; null: the last pass
        int group = 2;                   // world, camera, overlay
    };
    std::vector<Planned> planned;        // this frame's canvases, in drawing order

    TextPainter* text = nullptr;
    GlTargets* targets = nullptr;
    GlProgram program;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    int targetWidth = 1;
    int targetHeight = 1;
};
