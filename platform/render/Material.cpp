/*
 * Creates and copies materials and reads their named properties. Both Create forms hand the new
 * object to the engine's resources through Keep, so callers get a pointer they do not own.
 */
#include "platform/render/Material.h"

#include "platform/content/ResourceCache.h"
#include "platform/loop/Engine.h"

#include <cassert>
#include <memory>

namespace {

Material* Keep(std::unique_ptr<Material> made, std::string name) {
    assert(Engine::Exists() && "materials are made while an engine runs");
    // Where asserts are compiled out, the material is destroyed here and the caller gets null.
    if (!Engine::Exists()) return nullptr;
    made->name = std::move(name);
    return Engine::Current().Resources().Adopt(std::move(made));
}

}  // namespace

Material* Material::Create(std::string shader, std::string name) {
    return Keep(std::make_unique<Material>(std::move(shader)), std::move(name));
}

Material* Material::Create(const Material& source, std::string name) {
    return Keep(std::make_unique<Material>(source), std::move(name));
}

// The Object base starts fresh instead of being copied. A new property has to be added both here
// and in CopyPropertiesFromMaterial.
Material::Material(const Material& other)
    : Object(), name(other.name), shader(other.shader), color(other.color), colors(other.colors),
      floats(other.floats), textures(other.textures), mainTextureOffset(other.mainTextureOffset) {}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    color = other.color;
    colors = other.colors;
    floats = other.floats;
    textures = other.textures;
    mainTextureOffset = other.mainTextureOffset;
}

void Material::SetColor(const std::string& property, Color value) {
    // GetColor reads "_Color" from the field, so direct assignments to color are seen too.
    if (property == "_Color") color = value;
    colors[property] = value;
}

Color Material::GetColor(const std::string& property) const {
    if (property == "_Color") return color;
    const auto it = colors.find(property);
    // Looking up an unset name adds no entry and answers transparent black.
    return it == colors.end() ? Color{0, 0, 0, 0} : it->second;
}

float Material::GetFloat(const std::string& property) const {
    const auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}
