#include "platform/render/Renderer.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/TextFiles.h"
#include "platform/render/Material.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace {

Bounds PrimitiveBounds(MeshKind kind) {
    switch (kind) {
        case MeshKind::None: return {};
        case MeshKind::Box:
        case MeshKind::Sphere:
        case MeshKind::File: return {.extents = Vector3(0.5f)};
        case MeshKind::Capsule:
        case MeshKind::Cylinder: return {.extents = {0.5f, 1.0f, 0.5f}};
        case MeshKind::Plane: return {.extents = {5.0f, 0.0f, 5.0f}};
        case MeshKind::Quad: return {.extents = {0.5f, 0.5f, 0.0f}};
    }
    return {};
}

}  // namespace

Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get();
}

void Renderer::SetSharedMaterial(Ref<Material> value) {
    if (sharedMaterials.empty()) sharedMaterials.push_back(value);
    else sharedMaterials.front() = value;
}

Material* Renderer::material() { return sharedMaterials.empty() ? nullptr : OwnMaterial(0); }

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> own;
    own.reserve(sharedMaterials.size());
    for (size_t slot = 0; slot < sharedMaterials.size(); ++slot) own.push_back(OwnMaterial(slot));
    return own;
}

Material* Renderer::OwnMaterial(size_t slot) {
    Material* shared = sharedMaterials[slot].Get();
    if (!shared) return nullptr;
    std::erase_if(ownCopies, [](const Ref<Material>& copy) { return !copy; });
    if (std::find(ownCopies.begin(), ownCopies.end(), Ref<Material>(shared)) != ownCopies.end()) return shared;
    // The copy is kept by the resource cache, released once nothing refers to it.
    Material* copy = Material::Create(*shared, shared->name + " (Instance)");
    ownCopies.emplace_back(copy);
    sharedMaterials[slot] = copy;
    return copy;
}

Bounds Renderer::localBounds() const { return PrimitiveBounds(mesh); }

Bounds Renderer::bounds() const { return localBounds().Transformed(transform().localToWorldMatrix()); }

bool Renderer::SharesMeshWith(const Renderer& other) const {
    if (mesh != other.mesh) return false;
    return mesh != MeshKind::File || TextFiles::EqualsIgnoreCase(meshFile, other.meshFile);
}

namespace {

// "material": the one shared material, as a list of one slot. Only a resource
// (or null) is taken: a material is never an object of the file, and a deferred
// reference would point into a list that "materials" may replace.
ComponentField OneSharedMaterial() {
    ComponentField field;
    field.name = "material";
    field.read = [](Component& component, const nlohmann::json& value, ReadContext& context) {
        if (value.is_object() && !value.contains("asset")) return false;
        Ref<Material> read;
        if (!FieldCodec<Ref<Material>>::Read(read, value, context)) return false;
        static_cast<Renderer&>(component).sharedMaterials = {read};
        return true;
    };
    // The list copies the slot; nothing more to do.
    field.copy = [](const Component&, Component&, const CloneMap&) {};
    return field;
}

}  // namespace

REGISTER_COMPONENT(Renderer, Behaviour, FIELD(Renderer, mesh), FIELD(Renderer, meshFile),
                   Field("materials", &Renderer::sharedMaterials), OneSharedMaterial());
REGISTER_COMPONENT(MeshRenderer, Renderer);
REGISTER_COMPONENT(SkinnedMeshRenderer, Renderer);
