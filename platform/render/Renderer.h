#pragma once
// Renderer: draws a mesh on its object with one material per sub-mesh slot while
// enabled on an active object. The mesh is a primitive (box, sphere, capsule,
// cylinder, plane, quad) of the usual unit sizes, or a mesh file named by path.
//
// Materials come in two kinds. The shared materials are the ones content names;
// changing one changes every renderer that uses it. Reading `material()` or
// `materials()` gives the renderer materials of its own: the first read of a slot
// copies its shared material once and puts the copy in the slot, later reads
// answer that same copy. Setting a slot (SetMaterial, SetSharedMaterial, ...)
// puts the given material there as it is; a later read copies it again, so a
// material loaded from the content is never changed through a renderer's own
// material. A clone of an object shares its original's materials until it reads
// its own.
//
// Content: { "type": "MeshRenderer", "mesh": "Box", "materials": [{"asset": "Materials/Red"}] },
// "mesh" being a MeshKind name, with "meshFile" for MeshKind::File; "material"
// (a resource) gives a list of one shared material, "materials" wins over it.

#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

class Material;

// The mesh a renderer draws. The primitives are centred on the object: a unit
// box and a sphere of diameter 1; a capsule and a cylinder 1 across and 2 high
// (along y); a plane 10 by 10 and a quad 1 by 1, the plane lying in x-z, the quad
// standing in x-y.
enum class MeshKind { None = 0, Box = 1, Sphere = 2, Capsule = 3, Cylinder = 4, Plane = 5, Quad = 6, File = 7 };

template <>
struct EnumNames<MeshKind> {
    static constexpr EnumName<MeshKind> values[] = {
        {MeshKind::None, "None"}, {MeshKind::Box, "Box"}, {MeshKind::Sphere, "Sphere"},
        {MeshKind::Capsule, "Capsule"}, {MeshKind::Cylinder, "Cylinder"}, {MeshKind::Plane, "Plane"},
        {MeshKind::Quad, "Quad"}, {MeshKind::File, "File"}};
};

class Renderer : public Behaviour {
public:
    // The renderer's own material of the first slot (see above); null without one.
    [[nodiscard]] Material* material();
    // Puts `value` into the first slot (adding the slot when there is none).
    void SetMaterial(Ref<Material> value) { SetSharedMaterial(value); }
    [[nodiscard]] Material* sharedMaterial() const;
    void SetSharedMaterial(Ref<Material> value);
    // The renderer's own material of every slot, copying each shared one once.
    [[nodiscard]] std::vector<Material*> materials();
    void SetMaterials(const std::vector<Ref<Material>>& values) { sharedMaterials = values; }

    // The world box around the mesh; a mesh file counts as a unit box, no mesh as a
    // point at the object's position.
    [[nodiscard]] Bounds bounds() const;
    // The mesh in object space.
    [[nodiscard]] Bounds localBounds() const;
    // Both draw the same mesh (the same primitive, or the same file).
    [[nodiscard]] bool SharesMeshWith(const Renderer& other) const;

    MeshKind mesh = MeshKind::Box;
    std::string meshFile;                          // read for MeshKind::File, a resources path
    std::vector<Ref<Material>> sharedMaterials;    // one per slot, as content gives them; may hold empties

protected:
    Renderer() = default;

private:
    // The slot's own material, copying the shared one first when needed.
    Material* OwnMaterial(size_t slot);

    std::vector<Ref<Material>> ownCopies;   // materials this renderer copied for itself
};

// A renderer of a static mesh.
class MeshRenderer final : public Renderer {};

// The renderer of a character's body. Posing is the animator's concern; this draws
// the mesh as a MeshRenderer does.
class SkinnedMeshRenderer final : public Renderer {};
