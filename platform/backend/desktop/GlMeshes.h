#pragma once
// GlMeshes: the primitive meshes renderers draw (box, sphere, capsule, cylinder,
// plane, quad) as OpenGL vertex arrays of positions and normals, in the sizes the
// Renderer describes, their outside faces wound counter-clockwise. A mesh file has
// no loader here and is drawn as the unit box.

#include "platform/render/Renderer.h"

#include <array>

class GlMeshes {
public:
    // Needs a current context; the meshes live until destruction.
    GlMeshes();
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    // Binds the mesh's vertex array and draws its triangles; nothing for MeshKind::None.
    void Draw(MeshKind kind) const;

private:
    struct Mesh {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };
    std::array<Mesh, 7> meshes{};   // by MeshKind, Box to Quad
};
