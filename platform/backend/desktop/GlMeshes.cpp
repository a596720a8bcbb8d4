/*
 * Generates six primitive shapes in memory and uploads each to its own vertex array, which Draw
 * later binds by kind. Box, plane and quad are built from flat four-cornered faces; sphere,
 * capsule and cylinder come from Revolve, which joins rings of vertices around the y axis. Every
 * builder keeps the same winding, so one face-culling setting fits all shapes. The memory copies
 * last only for the constructor; afterwards the GL buffers hold the data until destruction.
 */
#include "platform/backend/desktop/GlMeshes.h"

#include "platform/core/Math.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Uploaded byte for byte: the attribute pointers set in the GlMeshes constructor describe this
// layout, so a new or reordered field must be matched there.
struct Vertex {
    Vector3 position;
    Vector3 normal;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // Corners counter-clockwise seen from the side the normal points to.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
        // Indices are relative to the whole mesh, so they start at the current vertex count: a
        // second quad has first = 4 and adds 4, 5, 6 and 4, 6, 7. Corners are not shared between
        // quads, which keeps each face's normal flat.
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vector3& corner : {a, b, c, d}) vertices.push_back({corner, normal});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

MeshData Box() {
    MeshData mesh;
    constexpr float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 normal(0.0f);
            normal[axis] = side;
            const Vector3 u = axis == 0 ? Vector3(0, 1, 0) : axis == 1 ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
            // Taking v from the normal makes u cross v equal the normal on both sides of an axis,
            // so the corner order below stays counter-clockwise from outside. For axis 0, v is +z
            // on the positive side and -z on the negative one.
            const Vector3 v = glm::cross(normal, u);
            const Vector3 centre = normal * h;
            mesh.Quad(centre - u * h - v * h, centre + u * h - v * h, centre + u * h + v * h, centre - u * h + v * h,
                      normal);
        }
    }
    return mesh;
}

// A body of revolution around y: rings of (radius, height, normal), in the order that
// keeps the outside counter-clockwise (up the side; outwards on a top cap, inwards on
// a bottom one).
struct Ring {
    float radius;
    float y;
    Vector2 normal;   // (outwards, up)
};

// Each ring gets segments + 1 vertices, the last at the same place as the first, so the strip
// closes without wrapping indices. The sphere's 17 rings at 24 segments make 17 * 25 = 425
// vertices and 16 * 24 * 6 = 2304 indices. Calls append, so a mesh can be made of several bodies.
void Revolve(MeshData& mesh, const std::vector<Ring>& rings, int segments) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Ring& ring : rings) {
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * glm::pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(angle), sn = std::sin(angle);
            // The tiny upward nudge keeps normalize from dividing by zero for a zero normal, and
            // is too small to tilt the others visibly.
            mesh.vertices.push_back({{ring.radius * c, ring.y, ring.radius * sn},
                                     glm::normalize(Vector3(ring.normal.x * c, ring.normal.y, ring.normal.x * sn) +
                                                    Vector3(0.0f, 1e-6f, 0.0f))});
        }
    }
    const auto stride = static_cast<uint32_t>(segments + 1);
    // Written as r + 1 < size because size - 1 would wrap around for an empty list; fewer than two
    // rings give no triangles.
    for (uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // a and b lie on one ring, c and d right after them on the next. With first = 0, a
            // stride of 25, r = 1 and s = 0 they are 25, 26, 50 and 51.
            const uint32_t a = first + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
    }
}

// Rings of a half sphere of `radius` centred at `centreY`, from its pole (`up` false:
// the bottom) to its equator, or from the equator to the top pole.
std::vector<Ring> Hemisphere(float radius, float centreY, bool up, int steps) {
    std::vector<Ring> rings;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // The lower half runs from -90 degrees to 0, the upper from 0 to 90, so heights rise in
        // both. For radius 0.5 centred at 0, the middle ring of the lower half is at -45 degrees:
        // radius and height are about 0.354 and -0.354.
        const float angle = up ? t * glm::half_pi<float>() : -glm::half_pi<float>() + t * glm::half_pi<float>();
        rings.push_back({radius * std::cos(angle), centreY + radius * std::sin(angle),
                         {std::cos(angle), std::sin(angle)}});
    }
    return rings;
}

MeshData Sphere() {
    MeshData mesh;
    std::vector<Ring> rings = Hemisphere(0.5f, 0.0f, false, 8);
    const std::vector<Ring> top = Hemisphere(0.5f, 0.0f, true, 8);
    // Both halves hold the equator at the same height, so the upper one's copy is skipped: 9 + 8 =
    // 17 rings.
    rings.insert(rings.end(), top.begin() + 1, top.end());
    Revolve(mesh, rings, 24);
    return mesh;
}

MeshData Capsule() {
    MeshData mesh;
    std::vector<Ring> rings = Hemisphere(0.5f, -0.5f, false, 6);
    const std::vector<Ring> top = Hemisphere(0.5f, 0.5f, true, 6);
    // Here both equators stay, at heights -0.5 and 0.5; the strip Revolve puts between them is the
    // straight side. The capsule is 2 high in all.
    rings.insert(rings.end(), top.begin(), top.end());
    Revolve(mesh, rings, 24);
    return mesh;
}

MeshData Cylinder() {
    MeshData mesh;
    // Side and caps are separate bodies, so the vertices on the rims are duplicated with different
    // normals and the edges shade sharply. The top cap runs from rim to centre and the bottom one
    // from centre to rim, which turns each to face outwards.
    Revolve(mesh, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}}, 24);
    Revolve(mesh, {{0.5f, 1.0f, {0, 1}}, {0.0f, 1.0f, {0, 1}}}, 24);
    Revolve(mesh, {{0.0f, -1.0f, {0, -1}}, {0.5f, -1.0f, {0, -1}}}, 24);
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    mesh.Quad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
    return mesh;
}

MeshData Quad() {
    MeshData mesh;
    // Faces -z, so the corners go clockwise as seen from +z.
    mesh.Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
    return mesh;
}

}  // namespace

GlMeshes::GlMeshes() {
    // The order must follow MeshKind from Box on, because entry i goes to slot i + 1. Slot 0 stays
    // empty for None.
    const MeshData data[] = {Box(), Sphere(), Capsule(), Cylinder(), Plane(), Quad()};
    for (size_t i = 0; i < std::size(data); ++i) {
        Mesh& mesh = meshes[i + 1];
        glGenVertexArrays(1, &mesh.vertexArray);
        glBindVertexArray(mesh.vertexArray);
        glGenBuffers(1, &mesh.vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data[i].vertices.size() * sizeof(Vertex)),
                     data[i].vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &mesh.indexBuffer);
        // The vertex array records this index buffer and the attribute setup while it is bound,
        // which is why it is bound first and why Draw needs to bind nothing else.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data[i].indices.size() * sizeof(uint32_t)),
                     data[i].indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        mesh.indexCount = static_cast<int>(data[i].indices.size());
    }
    // Unbound so that a later index buffer binding cannot replace the one recorded in the last
    // mesh.
    glBindVertexArray(0);
}

GlMeshes::~GlMeshes() {
    for (Mesh& mesh : meshes) {
        if (!mesh.vertexArray) continue;
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
        glDeleteVertexArrays(1, &mesh.vertexArray);
    }
}

void GlMeshes::Draw(MeshKind kind) const {
    if (kind == MeshKind::None) return;
    const Mesh& mesh = meshes[kind == MeshKind::File ? static_cast<size_t>(MeshKind::Box) : static_cast<size_t>(kind)];
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}
