/*
 * Turns the active UI canvases, and plain pixel rectangles and texts, into triangle fans in clip
 * space. PlanCanvases settles once a frame which camera each canvas follows and in what order;
 * DrawCanvases then runs per camera and once more with null, sending each graphic through
 * DrawGraphic to the image, raw image or text path. All paths end in Fan, which relies on the
 * program, vertex array and buffer that Begin bound and on the target size it stored. Open must
 * succeed before any of this.
 */
#include "platform/backend/desktop/CanvasPainter.h"

#include "platform/backend/desktop/GlTargets.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

namespace {

const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec4 clip;
layout(location = 1) in vec2 uv;
out vec2 textureUv;
void main() { textureUv = uv; gl_Position = clip; })";

// Mode 2 divides the alpha back out because the blend function set in Begin multiplies by it
// again: a stored 0.25 at alpha 0.5 becomes 0.5 before blending. At alpha 0 the division has no
// result, and black serves because blending gives it no weight.
const char* fragmentSource = R"(#version 330 core
in vec2 textureUv;
uniform vec4 colour;
uniform int textured;   // 0: none, 1: straight alpha, 2: colours premultiplied by alpha
uniform sampler2D image;
out vec4 fragment;
void main() {
    vec4 texel = textured != 0 ? texture(image, textureUv) : vec4(1.0);
    if (textured == 2) texel.rgb = texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0);
    fragment = colour * texel;
})";

// Size of the vertex buffer and the cut-off in Fan. The largest fan built here is a radial fill
// just under 1: 63 steps give 64 edge points plus the centre, 65 vertices. Finer steps in
// DrawImage need a larger value here.
constexpr int maximumFanVertices = 80;

// The point of a unit square (0..1 both ways) in the direction `angle` (radians,
// counter-clockwise from +x) from its centre.
Vector2 SquareEdge(float angle) {
    // Stretches the direction until its larger component is 0.5, which lands on the square's edge.
    // At 45 degrees both components are 0.707, reach is 0.707 and the point is the corner (1, 1).
    // The larger component of a unit direction is at least 0.707, so the division is well defined.
    const Vector2 direction(std::cos(angle), std::sin(angle));
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vector2(0.5f) + direction * reach;
}

// The corner's position for a point (u, v) of the rectangle, corners given as
// bottom-left, top-left, top-right, bottom-right.
Vector4 Blend(const Vector4 corners[4], Vector2 point) {
    // Mixes whole clip-space vectors, w included, and leaves the perspective division to the GPU.
    // Dividing first would put inner points of a tilted rectangle in the wrong place.
    const Vector4 bottom = glm::mix(corners[0], corners[3], point.x);
    const Vector4 top = glm::mix(corners[1], corners[2], point.x);
    return glm::mix(bottom, top, point.y);
}

// Text with the markup of rich text (<b>, <i>, <color=...>, <size=...> and their ends) taken out.
std::string PlainText(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            // A '<' with no '>' after it, or around an unknown tag, stays in the text, so "a < b"
            // is kept whole. For "<b>Hi</b>" the first tag ends at index 2; i jumps there and the
            // loop's own step goes on to 'H'.
            const size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                if (!tag.empty() && tag[0] == '/') tag.erase(0, 1);
                // The two tags that carry a value are matched by their start, so "color=red" and
                // the bare "color" left from "</color>" both count.
                const bool markup = tag == "b" || tag == "i" || tag.rfind("color", 0) == 0 ||
                                    tag.rfind("size", 0) == 0;
                if (markup) {
                    i = close;
                    continue;
                }
            }
        }
        plain += text[i];
    }
    return plain;
}

}  // namespace

// The names are zero until Open creates them, so a painter that was never opened makes no GL calls
// here. Otherwise the context must still be current.
CanvasPainter::~CanvasPainter() {
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
}

bool CanvasPainter::Open(TextPainter& textPainter, GlTargets& glTargets, std::string& error) {
    // Both helpers are borrowed, so they must outlive their use by this painter.
    text = &textPainter;
    targets = &glTargets;
    if (!program.Build(vertexSource, fragmentSource, error)) return false;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Reserves the storage once without filling it; Fan overwrites its start for each shape.
    glBufferData(GL_ARRAY_BUFFER, maximumFanVertices * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array records these offsets together with the buffer bound now, so the buffer has
    // to be bound first. They must match the layout of Vertex and the shader's locations 0 and 1.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(sizeof(Vector4)));
    glBindVertexArray(0);
    return true;
}

void CanvasPainter::Begin(int width, int height) {
    // A size of at least 1 keeps the divisions by the target size in DrawText and FillRect finite.
    targetWidth = std::max(width, 1);
    targetHeight = std::max(height, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage stays right: half-transparent paint
    // on an opaque target gives 0.5 + 1 * 0.5 = 1. With the colour factors it would give 0.25 +
    // 0.5 = 0.75 and leave a hole in a texture that is shown later.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    glUniform1i(program.Uniform("image"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    // The vertex array does not restore this binding, and the upload in Fan goes to whichever
    // buffer is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
}

void CanvasPainter::PlanCanvases(const std::vector<Camera*>& drawingCameras) {
    const auto draws = [&](const Camera* camera) {
        return camera && std::find(drawingCameras.begin(), drawingCameras.end(), camera) != drawingCameras.end();
    };
    // The plan holds plain pointers to canvases and cameras, so it is good only while they live;
    // it is rebuilt on every call.
    planned.clear();
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (!canvas->isRootCanvas()) continue;
        Planned plan{.canvas = canvas};
        switch (canvas->renderMode) {
            case RenderMode::ScreenSpaceOverlay: plan.group = 2; break;
            case RenderMode::ScreenSpaceCamera:
                plan.view = canvas->worldCamera.Get();
                // Without a camera the canvas falls back to the overlay group and is laid out in
                // screen pixels.
                plan.group = plan.view ? 1 : 2;
                break;
            case RenderMode::WorldSpace:
                plan.view = canvas->worldCamera ? canvas->worldCamera.Get() : Camera::main();
                // This continues the loop over the canvases, not the switch, so the canvas never
                // enters the plan.
                if (!plan.view) continue;   // nothing sees it
                plan.group = 0;
                break;
        }
        // A canvas seen by a camera that draws goes with that camera, onto the screen
        // or into the camera's texture; the rest (overlays, and canvases of cameras
        // that are off) come last.
        if (draws(plan.view)) plan.owner = plan.view;
        // A canvas whose camera is off keeps its view even though it has no owner, so the last
        // pass still projects it through that camera.
        planned.push_back(plan);
    }
    // World-space canvases, then camera-space ones, then overlays; within each group by
    // sorting order, then in activation order.
    std::stable_sort(planned.begin(), planned.end(), [](const Planned& a, const Planned& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
}

void CanvasPainter::DrawCanvases(int width, int height, const Camera* camera) {
    bool begun = false;
    for (const Planned& plan : planned) {
        if (plan.owner != camera) continue;
        // Begin waits for the first matching canvas, so a camera without canvases leaves the GL
        // state as it was.
        if (!begun) {
            Begin(width, height);
            begun = true;
        }
        // Without a view one unit is one pixel, from (0, 0) at the bottom left to the target size
        // at the top right. The wide depth range keeps elements with a z offset from being cut
        // away.
        const glm::mat4 toClip = plan.view ? plan.view->projectionMatrix() * plan.view->worldToCameraMatrix()
                                           : glm::ortho(0.0f, static_cast<float>(targetWidth), 0.0f,
                                                        static_cast<float>(targetHeight), -1e6f, 1e6f);
        DrawCanvas(*plan.canvas, toClip);
    }
    // The last graphic may have left its mask's scissor on, which would crop later drawing and
    // clears.
    if (begun) glDisable(GL_SCISSOR_TEST);
}

void CanvasPainter::DrawCanvas(Canvas& canvas, const glm::mat4& toClip) {
    for (Graphic* graphic : canvas.GraphicsInDrawOrder()) DrawGraphic(*graphic, toClip);
}

// Divides by w and returns the upright box around the four points, so a rotated rectangle gives
// its bounding box. On a target 800 wide, x = -0.5 with w = 1 lands at (-0.25 + 0.5) * 800 = 200.
// No corner may have w = 0.
Rect CanvasPainter::PixelRect(const Vector4 clip[4]) const {
    Vector2 low(1e9f), high(-1e9f);
    for (int i = 0; i < 4; ++i) {
        const Vector2 point((clip[i].x / clip[i].w * 0.5f + 0.5f) * static_cast<float>(targetWidth),
                            (clip[i].y / clip[i].w * 0.5f + 0.5f) * static_cast<float>(targetHeight));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool CanvasPainter::ClipFor(Graphic& graphic, const glm::mat4& toClip) {
    Rect clip{0.0f, 0.0f, static_cast<float>(targetWidth), static_cast<float>(targetHeight)};
    bool clipped = false;
    // Walks from the graphic up to its root canvas and narrows the clip by each enabled mask on
    // the way, the graphic's own object included. The outcome is set as the scissor for the draw
    // that follows, so this must run right before each graphic.
    for (Transform* at = &graphic.gameObject().transform(); at; at = at->parent()) {
        GameObject& object = at->gameObject();
        const Mask* mask = object.GetComponent<Mask>();
        const RectMask2D* rectMask = object.GetComponent<RectMask2D>();
        const bool clips = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
        if (clips) {
            // Hides only the graphic on the mask's own object; graphics below it are still drawn,
            // clipped to its area.
            if (mask && mask->enabled() && !mask->showMaskGraphic && &object == &graphic.gameObject()) return false;
            if (auto* area = dynamic_cast<RectTransform*>(at)) {
                Vector3 corners[4];
                area->GetWorldCorners(corners);
                Vector4 projected[4];
                for (int i = 0; i < 4; ++i) projected[i] = toClip * Vector4(corners[i], 1.0f);
                if (projected[0].w > 0.0f && projected[2].w > 0.0f) {
                    const Rect mine = PixelRect(projected);
                    const float x0 = std::max(clip.xMin(), mine.xMin()), y0 = std::max(clip.yMin(), mine.yMin());
                    const float x1 = std::min(clip.xMax(), mine.xMax()), y1 = std::min(clip.yMax(), mine.yMax());
                    // Masks that do not overlap leave nothing to show, and going on would hand a
                    // negative size to the next step.
                    if (x1 <= x0 || y1 <= y0) return false;
                    clip = {x0, y0, x1 - x0, y1 - y0};
                    clipped = true;
                }
            }
        }
        // Tested after the masks, so a mask on the root canvas itself still counts.
        if (object.GetComponent<Canvas>() && object.GetComponent<Canvas>()->isRootCanvas()) break;
    }
    if (!clipped) {
        // Needed even when no mask applies, because the graphic before may have left its own
        // scissor on.
        glDisable(GL_SCISSOR_TEST);
        return true;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
              static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height)));
    return true;
}

void CanvasPainter::DrawGraphic(Graphic& graphic, const glm::mat4& toClip) {
    RectTransform* area = graphic.rectTransform();
    if (!area) return;
    const Color colour = graphic.DrawColor();
    if (colour.a <= 0.001f) return;
    Vector3 world[4];
    area->GetWorldCorners(world);
    Vector4 corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = toClip * Vector4(world[i], 1.0f);
        // One corner behind the camera drops the whole graphic, since PixelRect cannot divide by
        // such a w.
        if (corners[i].w <= 1e-6f) return;   // behind the camera
    }
    if (!ClipFor(graphic, toClip)) return;
    // The kinds are tried in turn and the first match draws; a graphic that is none of the three
    // draws nothing.
    if (auto* textGraphic = dynamic_cast<Text*>(&graphic)) return DrawTextGraphic(*textGraphic, corners, colour);
    if (auto* raw = dynamic_cast<RawImage*>(&graphic)) return DrawRawImage(*raw, corners, colour);
    if (auto* image = dynamic_cast<Image*>(&graphic)) return DrawImage(*image, corners, colour);
}

void CanvasPainter::DrawImage(Image& image, const Vector4 corners[4], Color colour) {
    unsigned texture = 0;
    bool premultiplied = false;
    Vector2 uvLow(0.0f), uvHigh(1.0f);
    Vector2 low(0.0f), high(1.0f);   // the part of the rectangle drawn, in 0..1
    if (const Sprite* sprite = image.sprite.Get()) {
        Rect area = sprite->rect;
        if (Texture* source = sprite->texture.Get()) {
            texture = targets->TextureOf(*source);
            // Tells Fan that the colours already carry their alpha, which holds for a Texture2D
            // but not for other textures such as render targets.
            premultiplied = dynamic_cast<Texture2D*>(source) != nullptr;
            const Vector2 size(static_cast<float>(source->width()), static_cast<float>(source->height()));
            // A sprite without an area shows its whole texture.
            if (area.width <= 0.0f || area.height <= 0.0f) area = {0.0f, 0.0f, size.x, size.y};
            // Pixels to texture coordinates: an area from x = 64, 64 wide, in a texture 256 wide
            // runs from 0.25 to 0.5.
            uvLow = area.position() / size;
            uvHigh = (area.position() + area.size()) / size;
        }
        // Compares shapes in screen pixels and narrows the side that is too long. A square sprite
        // in a 200 x 100 rectangle has want 1 and have 2, so part is 0.5 and x runs from 0.25 to
        // 0.75.
        if (image.preserveAspect && area.width > 0.0f && area.height > 0.0f) {
            const Rect pixels = PixelRect(corners);
            const float want = area.width / area.height;
            const float have = pixels.height > 0.0f ? pixels.width / pixels.height : want;
            if (have > want) {
                const float part = want / have;
                low.x = 0.5f - part * 0.5f;
                high.x = 0.5f + part * 0.5f;
            } else if (have > 0.0f) {
                const float part = have / want;
                low.y = 0.5f - part * 0.5f;
                high.y = 0.5f + part * 0.5f;
            }
        }
    }
    // Sends one point through both the drawn part and the sprite's area, so a partial fill cuts
    // the picture off instead of squeezing it.
    const auto vertex = [&](Vector2 point) {
        const Vector2 inRect = glm::mix(low, high, point);
        return Vertex{Blend(corners, inRect), glm::mix(uvLow, uvHigh, point)};
    };
    const float fill = image.fillAmount();
    std::vector<Vertex> vertices;
    // A full fill takes the plain rectangle below, and an empty one draws nothing.
    if (image.type == Image::Type::Filled && fill < 1.0f) {
        if (fill <= 0.0f) return;
        if (image.fillMethod == Image::FillMethod::Horizontal || image.fillMethod == Image::FillMethod::Vertical) {
            const int axis = image.fillMethod == Image::FillMethod::Horizontal ? 0 : 1;
            Vector2 from(0.0f), to(1.0f);
            // Origin 1 fills from the far end: at 0.25 the axis runs from 0.75 to 1, otherwise
            // from 0 to 0.25.
            if (image.fillOrigin == 1) from[axis] = 1.0f - fill;
            else to[axis] = fill;
            vertices = {vertex(from), vertex({from.x, to.y}), vertex(to), vertex({to.x, from.y})};
        } else {
            // Radial: a fan from the centre, starting at the origin's edge.
            const float starts[] = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(), glm::pi<float>()};
            const float start = starts[std::clamp(image.fillOrigin, 0, 3)];
            const float sweep = fill * 2.0f * glm::pi<float>() * (image.fillClockwise ? -1.0f : 1.0f);
            vertices.push_back(vertex(Vector2(0.5f)));
            // A fill of 0.25 turns through 90 degrees in 16 steps, giving 17 edge points and the
            // centre. The minimum of 2 keeps tiny fills a valid fan.
            const int steps = std::max(2, static_cast<int>(fill * 64.0f));
            for (int i = 0; i <= steps; ++i)
                vertices.push_back(vertex(SquareEdge(start + sweep * static_cast<float>(i) / static_cast<float>(steps))));
        }
    } else {
        vertices = {vertex({0, 0}), vertex({0, 1}), vertex({1, 1}), vertex({1, 0})};
    }
    Fan(vertices, colour, texture, premultiplied);
}

void CanvasPainter::DrawRawImage(RawImage& image, const Vector4 corners[4], Color colour) {
    // Without a texture the name is 0, and Fan fills the rectangle with the plain colour.
    const unsigned texture = image.texture ? targets->TextureOf(*image.texture) : 0;
    const bool premultiplied = dynamic_cast<Texture2D*>(image.texture.Get()) != nullptr;
    const Rect& uv = image.uvRect;
    Fan({{corners[0], {uv.xMin(), uv.yMin()}},
         {corners[1], {uv.xMin(), uv.yMax()}},
         {corners[2], {uv.xMax(), uv.yMax()}},
         {corners[3], {uv.xMax(), uv.yMin()}}},
        colour, texture, premultiplied);
}

void CanvasPainter::DrawTextGraphic(Text& graphic, const Vector4 corners[4], Color colour) {
    const std::string shown = graphic.supportRichText ? PlainText(graphic.text) : graphic.text;
    if (shown.empty() || !graphic.rectTransform()) return;
    const Rect pixels = PixelRect(corners);
    const float units = graphic.rectTransform()->rect().width;
    // Renders glyphs at their size on screen instead of stretching them: 200 units over 400 pixels
    // gives 2, so font size 14 is rendered at 28. A rectangle without width uses 1.
    const float pixelsPerUnit = units > 0.0f ? pixels.width / units : 1.0f;
    const bool bold = graphic.fontStyle == Text::FontStyle::Bold || graphic.fontStyle == Text::FontStyle::BoldAndItalic;
    const int wrap = std::max(1, static_cast<int>(pixels.width));
    int size = static_cast<int>(std::lround(static_cast<float>(graphic.fontSize) * pixelsPerUnit));
    // Best fit replaces the font size; its limits are scaled to pixels as well, to match the box
    // it measures against.
    if (graphic.resizeTextForBestFit)
        size = text->BestFit(shown, bold, wrap, static_cast<int>(pixels.height),
                             static_cast<int>(static_cast<float>(graphic.resizeTextMinSize) * pixelsPerUnit),
                             static_cast<int>(static_cast<float>(graphic.resizeTextMaxSize) * pixelsPerUnit));
    DrawText(shown, pixels, size, bold, colour, graphic.alignment);
}

void CanvasPainter::DrawText(const std::string& shown, Rect pixels, int pixelSize, bool bold, Color colour,
                             TextAnchor anchor) {
    // Relies on the anchor values running left to right in rows of three from the top: 5 gives
    // column 2 and row 1, right-aligned at mid height.
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    const TextAlign align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Centre : TextAlign::Right;
    const TextImage* image = text->Render(shown, pixelSize, bold, std::max(1, static_cast<int>(pixels.width)), align);
    if (!image) return;
    const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    const float x = column == 0 ? pixels.x : column == 1 ? pixels.center().x - w * 0.5f : pixels.xMax() - w;
    const float y = row == 0 ? pixels.yMax() - h : row == 1 ? pixels.center().y - h * 0.5f : pixels.y;
    // Maps pixels to clip space, 0 to -1 and the full target size to 1.
    const float sx = 2.0f / static_cast<float>(targetWidth), sy = 2.0f / static_cast<float>(targetHeight);
    const auto clip = [&](float px, float py) { return Vector4(px * sx - 1.0f, py * sy - 1.0f, 0.0f, 1.0f); };
    // Whole-pixel corners let each texel of the text image cover one pixel; a fraction would blur
    // the glyphs.
    const float x0 = std::round(x), y0 = std::round(y);
    // The image's rows run from the top.
    Fan({{clip(x0, y0), {0, 1}}, {clip(x0, y0 + h), {0, 0}}, {clip(x0 + w, y0 + h), {1, 0}}, {clip(x0 + w, y0), {1, 1}}},
        colour, image->texture);
}

void CanvasPainter::FillRect(Rect pixels, Color colour) {
    const float sx = 2.0f / static_cast<float>(targetWidth), sy = 2.0f / static_cast<float>(targetHeight);
    const auto clip = [&](float px, float py) { return Vector4(px * sx - 1.0f, py * sy - 1.0f, 0.0f, 1.0f); };
    Fan({{clip(pixels.xMin(), pixels.yMin()), {0, 0}},
         {clip(pixels.xMin(), pixels.yMax()), {0, 1}},
         {clip(pixels.xMax(), pixels.yMax()), {1, 1}},
         {clip(pixels.xMax(), pixels.yMin()), {1, 0}}},
        colour, 0);
}

void CanvasPainter::Fan(const std::vector<Vertex>& vertices, Color colour, unsigned texture, bool premultiplied) {
    // Fewer than three points make no triangle, and points beyond the buffer's size are dropped.
    // The fan shares its first vertex, so the outline must be visible from there.
    if (vertices.size() < 3) return;
    const size_t count = std::min<size_t>(vertices.size(), maximumFanVertices);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(Vertex)), vertices.data());
    glUniform4f(program.Uniform("colour"), colour.r, colour.g, colour.b, colour.a);
    glUniform1i(program.Uniform("textured"), !texture ? 0 : premultiplied ? 2 : 1);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(count));
}
