#pragma once
// DesktopRenderer: the window's drawing, at the frame loop's render step. Every
// enabled camera draws by depth into its target texture or the screen: cleared as
// its clear flags say (a solid colour, a plain sky colour for the skybox, depth
// only or nothing), then the enabled renderers on its layers with their material's
// colour, lit by one fixed sun ("Unlit" shaders are not lit; a colour with alpha
// below 1 blends, after the opaque ones). Then the canvases (CanvasPainter) and, over
// everything, the ad overlay. A camera's own Render() call draws it at once, and
// screen reads during a frame give the last finished frame.

#include "platform/backend/desktop/CanvasPainter.h"
#include "platform/backend/desktop/GlMeshes.h"
#include "platform/backend/desktop/GlProgram.h"
#include "platform/backend/desktop/GlTargets.h"
#include "platform/backend/desktop/TextPainter.h"
#include "platform/loop/Engine.h"

#include <memory>
#include <string>
#include <vector>

class Camera;
class Renderer;

class DesktopRenderer final : public EngineSystem {
public:
    // Needs the window's context current. Joins the engine's frame loop and takes the
    // camera render hook and the screen reads; Open must succeed before the first frame.
    explicit DesktopRenderer(Engine& engine);
    ~DesktopRenderer() override;
    DesktopRenderer(const DesktopRenderer&) = delete;
    DesktopRenderer& operator=(const DesktopRenderer&) = delete;

    // Builds the shaders and meshes and opens the fonts of `fontFolder`; false with
    // the reason when drawing cannot work.
    bool Open(const std::string& fontFolder, std::string& error);

    void Render() override;
    // Shows the last drawn frame in the window (then the caller swaps).
    void Present(int windowWidth, int windowHeight);
    // The last drawn frame, RGBA rows from the bottom, Screen::width x Screen::height.
    bool ReadFrame(std::vector<uint8_t>& rgba);

private:
    void DrawCamera(Camera& camera);
    // The opaque or the translucent ones of `renderers` that the camera sees.
    void DrawRenderers(const std::vector<Renderer*>& renderers, const Camera& camera, bool transparent);

    Engine* engine;
    std::unique_ptr<GlMeshes> meshes;
    GlTargets targets;
    TextPainter text;
    CanvasPainter canvases;
    GlProgram lit;
    bool opened = false;
};
