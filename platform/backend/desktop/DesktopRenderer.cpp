/*
 * Draws each frame into the screen target kept by GlTargets: every camera's meshes followed by
 * that camera's canvases, then the remaining canvases, then an open ad on top. Present copies the
 * result to the window and ReadFrame reads it back. The constructor also hooks into Camera and
 * Texture2D, so a camera can be drawn or the screen read outside Render. Until Open succeeds, the
 * hooks and the public drawing and reading calls do nothing, as they all test `opened`.
 */
#include "platform/backend/desktop/DesktopRenderer.h"

#include "platform/backend/desktop/AdOverlay.h"
#include "platform/loop/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace {

const char* litVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 toClip;
uniform mat4 model;
uniform mat3 normalToWorld;
out vec3 worldNormal;
void main() {
    worldNormal = normalToWorld * normal;
    gl_Position = toClip * model * vec4(position, 1.0);
})";

// Light is a base, a sun share and a small lift from above. A face pointing straight down gets
// 0.55 - 0.1 = 0.45 and one pointing straight up about 0.55 + 0.38 + 0.1 = 1.03, so shaded sides
// never go black.
const char* litFragment = R"(#version 330 core
in vec3 worldNormal;
uniform vec4 colour;
uniform int lit;
uniform vec3 towardsSun;
out vec4 fragment;
void main() {
    float light = 1.0;
    if (lit != 0) {
        vec3 n = normalize(worldNormal);
        light = 0.55 + 0.45 * max(dot(n, towardsSun), 0.0) + 0.1 * n.y;
    }
    fragment = vec4(colour.rgb * light, colour.a);
})";

// The colour a skybox camera clears to: a plain sky.
const Color skyColour{0.55f, 0.72f, 0.9f, 1.0f};
// Where the sun stands: high, a little to the right and behind the player.
const Vector3 towardsSun = glm::normalize(Vector3(0.35f, 0.85f, -0.4f));

}  // namespace

DesktopRenderer::DesktopRenderer(Engine& running) : engine(&running) {
    engine->AddSystem(*this);
    // Both callbacks capture this object and are in place before Open, hence their test of
    // `opened`; the destructor has to take them out again.
    Camera::SetRenderHook([this](Camera& camera) {
        if (opened) DrawCamera(camera);
    });
    Texture2D::SetScreenReader([this](int x, int y, int w, int h, std::vector<uint8_t>& rgba) {
        return opened && targets.ReadScreen(x, y, w, h, rgba);
    });
}

DesktopRenderer::~DesktopRenderer() {
    Camera::SetRenderHook({});
    Texture2D::SetScreenReader({});
    // The engine may already be gone or replaced, so the stored pointer is compared with the
    // current one before it is used.
    if (Engine::Exists() && &Engine::Current() == engine) engine->RemoveSystem(*this);
}

bool DesktopRenderer::Open(const std::string& fontFolder, std::string& error) {
    // Needs a current GL context. `opened` is set only at the end, so a failure on the way leaves
    // the renderer inactive.
    if (!lit.Build(litVertex, litFragment, error)) return false;
    if (!canvases.Open(text, targets, error)) return false;
    meshes = std::make_unique<GlMeshes>();
    text.Open(fontFolder);   // without fonts the game still draws, only texts are missing
    targets.BindScreen(Screen::width, Screen::height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    opened = true;
    return true;
}

void DesktopRenderer::Render() {
    if (!opened) return;
    targets.BindScreen(Screen::width, Screen::height);
    // Clears obey the scissor, so one left on would leave part of the old frame standing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Each camera draws its scene, then the canvases it is the camera of, so a later
    // camera (the bullet camera) covers what the cameras before it drew.
    // A camera that draws into a texture draws the world canvases it sees there too.
    const std::vector<Camera*> cameras = Camera::allCameras();
    canvases.PlanCanvases(cameras);
    for (Camera* camera : cameras) {
        DrawCamera(*camera);
        if (RenderTexture* target = camera->targetTexture.Get()) {
            // DrawCamera goes back to the screen after drawing into a texture, so the texture is
            // bound again for its canvases.
            targets.BindTarget(*target);
            canvases.DrawCanvases(target->width(), target->height(), camera);
            continue;
        }
        targets.BindScreen(Screen::width, Screen::height);
        canvases.DrawCanvases(Screen::width, Screen::height, camera);
    }
    targets.BindScreen(Screen::width, Screen::height);
    canvases.DrawCanvases(Screen::width, Screen::height, nullptr);
    // Comes last so that the ad covers every canvas, and before the frame can be presented or
    // read.
    AdOverlay::Draw(canvases, Screen::width, Screen::height);
    glDisable(GL_SCISSOR_TEST);
    targets.Prune();
    text.EndFrame();
}

void DesktopRenderer::Present(int windowWidth, int windowHeight) {
    if (!opened) return;
    targets.PresentScreen(windowWidth, windowHeight);
}

bool DesktopRenderer::ReadFrame(std::vector<uint8_t>& rgba) {
    return opened && targets.ReadScreen(0, 0, Screen::width, Screen::height, rgba);
}

void DesktopRenderer::DrawCamera(Camera& camera) {
    RenderTexture* target = camera.targetTexture.Get();
    if (target) targets.BindTarget(*target);
    else targets.BindScreen(Screen::width, Screen::height);
    const Rect area = camera.pixelRect();
    const int x = static_cast<int>(area.x), y = static_cast<int>(area.y);
    // A camera area smaller than a pixel still gets a size of 1.
    const int w = std::max(1, static_cast<int>(area.width)), h = std::max(1, static_cast<int>(area.height));
    glViewport(x, y, w, h);
    // A clear ignores the viewport but obeys the scissor, which keeps it inside this camera's
    // area.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            const Color clear = camera.clearFlags == CameraClearFlags::SolidColor ? camera.backgroundColor : skyColour;
            // The screen stays opaque whatever the background's alpha, while a texture keeps it
            // and can be see-through where nothing is drawn.
            glClearColor(clear.r, clear.g, clear.b, target ? clear.a : 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours of earlier cameras and lets this one draw over them whatever their
        // depth.
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Only outsides are drawn, so a camera inside a body sees out of it.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    lit.Use();
    const glm::mat4 toClip = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glUniformMatrix4fv(lit.Uniform("toClip"), 1, GL_FALSE, &toClip[0][0]);
    glUniform3f(lit.Uniform("towardsSun"), towardsSun.x, towardsSun.y, towardsSun.z);
    glDisable(GL_BLEND);
    // One list serves two passes. Solid meshes go first and fill the depth buffer, so that
    // see-through ones can blend over them and still be hidden behind them.
    const std::vector<Renderer*> renderers = GameObject::FindObjectsOfType<Renderer>();
    DrawRenderers(renderers, camera, false);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through meshes are tested against depth but do not write it, so they cannot hide one
    // another.
    glDepthMask(GL_FALSE);
    DrawRenderers(renderers, camera, true);
    // Must be back on before the next camera, because a depth clear does nothing while the mask is
    // off.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    if (target) {
        targets.ReadBack(*target);
        targets.BindScreen(Screen::width, Screen::height);
    }
}

void DesktopRenderer::DrawRenderers(const std::vector<Renderer*>& renderers, const Camera& camera, bool transparent) {
    for (Renderer* renderer : renderers) {
        if (!renderer->isActiveAndEnabled() || renderer->mesh == MeshKind::None) continue;
        const GameObject& object = renderer->gameObject();
        const int layer = object.layer.get();
        // Bit n of the mask lets layer n through: mask 5 shows layers 0 and 2. A layer outside 0
        // to 31 has no bit and is not filtered.
        if (layer >= 0 && layer < 32 && !((static_cast<unsigned>(camera.cullingMask) >> layer) & 1u)) continue;
        const Material* material = renderer->sharedMaterial();
        const Color colour = material ? material->color : Color{0.7f, 0.7f, 0.7f, 1.0f};
        // Sorts each mesh into exactly one pass: alpha 0.5 is skipped by the solid pass and drawn
        // by the other.
        if ((colour.a < 0.999f) != transparent) continue;
        if (colour.a <= 0.001f) continue;
        const bool unlit = material && material->shader.find("Unlit") != std::string::npos;
        const glm::mat4 model = object.transform().localToWorldMatrix();
        // The inverse transpose keeps normals at right angles to a surface under uneven scale:
        // with x doubled, (1, 1, 0) becomes (0.5, 1, 0). The shader restores the length.
        const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(model)));
        // Meshes are wound counter-clockwise in the world's right-handed sense, and the
        // view's flip of z turns that over on screen; a mirroring scale turns it back.
        glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
        glUniformMatrix4fv(lit.Uniform("model"), 1, GL_FALSE, &model[0][0]);
        glUniformMatrix3fv(lit.Uniform("normalToWorld"), 1, GL_FALSE, &normalToWorld[0][0]);
        glUniform4f(lit.Uniform("colour"), colour.r, colour.g, colour.b, colour.a);
        glUniform1i(lit.Uniform("lit"), unlit ? 0 : 1);
        meshes->Draw(renderer->mesh);
    }
}
