#pragma once
// Material: a shader name and named colour, number and texture properties, and the
// offset of its main texture. A copy made from another material takes its shader and
// every property.

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <map>
#include <string>

class Texture;

class Material final : public Object {
public:
    // A material made at run time, kept by the running engine until it is released
    // as unused (Resources::UnloadUnusedAssets, when no handle refers to it) or the
    // engine ends. Null when no engine runs.
    static Material* Create(std::string shader, std::string name);
    // A copy of `source` (its shader and every property) under its own name, kept
    // the same way.
    static Material* Create(const Material& source, std::string name);

    explicit Material(std::string shader = "Standard") : shader(std::move(shader)) {}
    Material(const Material& other);

    [[nodiscard]] std::string GetName() const override { return name; }

    std::string name;
    std::string shader;
    Color color{1, 1, 1, 1};
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, Ref<Texture>> textures;
    Vector2 mainTextureOffset{0.0f};   // where the main texture starts, in texture widths

    // Takes every property of `other` (colours, numbers, textures, the offset); the
    // shader and the name stay.
    void CopyPropertiesFromMaterial(const Material& other);

    void SetColor(const std::string& property, Color value);
    [[nodiscard]] Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    [[nodiscard]] float GetFloat(const std::string& property) const;
    void SetTexture(const std::string& property, Ref<Texture> value) { textures[property] = value; }
};
