#pragma once
// A vertical two-colour gradient behind a camera's picture: a second camera, one
// step earlier in the draw order, looks only at the gradient's layer, where a wide
// quad spans its whole height with the top colour above and the bottom colour below.

#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <array>

class Camera;
class GameObject;
class Material;

// The gradient's quad: four corners, their colours and two triangles.
struct GradientMesh {
    std::array<Vector3, 4> vertices{};
    std::array<Color, 4> colors{};
    std::array<int, 6> triangles{};
};

class GradientBackground : public Behaviour {
public:
    Ref<Camera> backgroundCam;                 // the camera whose picture gets the gradient behind it
    Color topColor{0.0f, 0.0f, 1.0f, 1.0f};
    Color bottomColor{1.0f, 1.0f, 1.0f, 1.0f};
    int gradientLayerMask = 0;                 // one bit: the layer the gradient is drawn on
    Ref<Material> vertexColorOnly;
    bool updateImmediately = false;            // push the colours to the quad every frame

    void SetColor(Color top, Color bottom);
    Camera* GetGradientCamera();
    GameObject* GetGradientPlane();
    // The highest set bit of the mask; -1 for none.
    [[nodiscard]] static int LayerMaskToLayer(unsigned layerMask);
    // The quad, or null when nothing was built.
    [[nodiscard]] const GradientMesh* Mesh() const { return hasMesh ? &mesh : nullptr; }

protected:
    void OnCreated() override;
    void Tick() override;

private:
    GradientMesh mesh;
    bool hasMesh = false;
    Ref<Camera> gradientCam;
    Ref<GameObject> gradientPlane;
};
