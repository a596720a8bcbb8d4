/*
 * Builds a second camera and a wide quad on a layer of their own, so that a gradient is drawn
 * before the background camera's picture. Creation adjusts the background camera, then makes the
 * gradient camera and the plane, both as children of this object. The colours live in the fields
 * and in the stored mesh, and SetColor keeps the two in step once the mesh exists.
 */
#include "studio/ui/GradientBackground.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace {
// Half the quad's width: wide enough for any screen at an orthographic size of 1.
constexpr float halfWidth = 100.0f;
}  // namespace

void GradientBackground::OnCreated() {
    // Without a background camera nothing is built and hasMesh stays false, so SetColor merely
    // remembers the colours.
    if (!backgroundCam) {
        Log::Error("Must need reference background camera.");
        return;
    }
    // Clearing depth only keeps the gradient already drawn; a colour clear would wipe it out.
    backgroundCam->clearFlags = CameraClearFlags::Depth;
    // Removes the gradient's layer from this camera, leaving the quad to the gradient camera
    // alone.
    backgroundCam->cullingMask &= ~gradientLayerMask;
    gradientCam = GetGradientCamera();
    gradientPlane = GetGradientPlane();
}

void GradientBackground::Tick() {
    if (updateImmediately) SetColor(topColor, bottomColor);
}

void GradientBackground::SetColor(Color top, Color bottom) {
    topColor = top;
    bottomColor = bottom;
    if (!hasMesh) return;
    // Follows the vertex order: the two top corners first, then the two bottom ones.
    mesh.colors = {top, top, bottom, bottom};
}

Camera* GradientBackground::GetGradientCamera() {
    GameObject& holder = GameObject::Create("GradientCamera");
    Camera& camera = holder.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1.0f;
    camera.clearFlags = CameraClearFlags::Depth;
    // One less than the background camera's depth, so this camera draws first.
    camera.depth = backgroundCam ? backgroundCam->depth - 1.0f : -1.0f;
    camera.cullingMask = gradientLayerMask;
    holder.transform().SetParent(&transform(), false);
    holder.transform().localPosition = Vector3(0.0f);
    return &camera;
}

GameObject* GradientBackground::GetGradientPlane() {
    mesh.vertices = {Vector3(-halfWidth, 1.0f, 1.0f), Vector3(halfWidth, 1.0f, 1.0f), Vector3(-halfWidth, -1.0f, 1.0f),
                     Vector3(halfWidth, -1.0f, 1.0f)};
    mesh.colors = {topColor, topColor, bottomColor, bottomColor};
    // The corners run top left, top right, bottom left, bottom right. Both triangles share the
    // diagonal from 1 to 2 and wind the same way, so they face the same side.
    mesh.triangles = {0, 1, 2, 1, 3, 2};
    hasMesh = true;

    GameObject& plane = GameObject::Create("GradientPlane");
    MeshRenderer& renderer = plane.AddComponent<MeshRenderer>();
    // The platform draws a unit quad: stretched to the corners' span.
    renderer.mesh = MeshKind::Quad;
    if (vertexColorOnly) renderer.SetSharedMaterial(vertexColorOnly);
    // An empty mask gives -1, and the plane then keeps its default layer.
    if (const int layer = LayerMaskToLayer(static_cast<unsigned>(gradientLayerMask)); layer >= 0) plane.layer = layer;
    plane.transform().SetParent(&transform(), false);
    plane.transform().localPosition = Vector3(0.0f);
    // A unit quad becomes 200 wide and 2 high, which is the full view height at an orthographic
    // size of 1.
    plane.transform().localScale = Vector3(2.0f * halfWidth, 2.0f, 1.0f);
    return &plane;
}

int GradientBackground::LayerMaskToLayer(unsigned layerMask) {
    int layer = -1;
    // Counts shifts until no bit is left: 256 takes nine shifts, and starting from -1 gives layer
    // 8. The unsigned type guarantees the loop ends even with the top bit set.
    while (layerMask != 0) {
        layerMask >>= 1;
        ++layer;
    }
    return layer;
}

REGISTER_COMPONENT(GradientBackground, Behaviour, FIELD(GradientBackground, backgroundCam),
                   FIELD(GradientBackground, topColor), FIELD(GradientBackground, bottomColor),
                   FIELD(GradientBackground, gradientLayerMask), FIELD(GradientBackground, vertexColorOnly),
                   FIELD(GradientBackground, updateImmediately));
