#include "platform/render/Material.h"

Material::Material(const Material& other)
    : Object(), name(other.name), shader(other.shader), color(other.color), colors(other.colors),
      floats(other.floats), textures(other.textures) {}

void Material::SetColor(const std::string& property, Color value) {
    if (property == "_Color") color = value;
    colors[property] = value;
}

Color Material::GetColor(const std::string& property) const {
    if (property == "_Color") return color;
    const auto it = colors.find(property);
    return it == colors.end() ? Color{0, 0, 0, 0} : it->second;
}

float Material::GetFloat(const std::string& property) const {
    const auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}
