#pragma once
// Sprites of one atlas by name, by a two-digit number and by stage number, and
// colour measures over a rectangle of a texture.

#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <unordered_map>
#include <vector>

class Sprite;
class SpriteAtlas;
class Texture;

class SpriteAtlasManager : public Behaviour {
public:
    static inline Ref<SpriteAtlasManager> Instance;
    static constexpr const char* stageNameFormat = "Stage_{0}";

    Ref<SpriteAtlas> spriteAtlas;

    // Null for a name the atlas does not hold.
    [[nodiscard]] Sprite* GetSprite(const std::string& name) const;
    // The sprite named by the number written with at least two digits (7: "07").
    [[nodiscard]] Sprite* GetGrouperPreview(int id) const;
    // "Stage_07" for stage 7.
    [[nodiscard]] Sprite* GetStageThumbnail(int stageNum) const;

    // The most frequent opaque colour of the rectangle (the first met among equals),
    // or white when no pixel there is opaque.
    [[nodiscard]] static Color GetMostColor(const Texture& texture, Rect rect);
    // The mean of the rectangle's opaque pixels, or white when none is opaque.
    [[nodiscard]] static Color GetAverageColor(const Texture& texture, Rect rect);

protected:
    void OnCreated() override;

private:
    std::vector<Ref<Sprite>> sprites;
    std::unordered_map<std::string, Ref<Sprite>> spriteList;
};
