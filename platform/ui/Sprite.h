#pragma once
// Sprite: an area of a texture that images draw. SpriteAtlas: named sprites of one
// resource. Both load from resources: "<path>.sprite.json" holds
//   {"name": "Coin", "texture": "Textures/Coins", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
//    "pixelsPerUnit": 100}
// and "<path>.spriteatlas.json" holds {"texture": "Textures/Flags", "sprites": [sprite, ...]},
// where a sprite is such an object or just its name (a placeholder without an area).
// Every key but a sprite's name may be left out; "texture" is a resource path.

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class Texture;

class Sprite final : public Object {
public:
    [[nodiscard]] std::string GetName() const override { return name; }

    std::string name;
    Ref<Texture> texture;            // may be empty (a placeholder)
    Rect rect;                       // the area of the texture, pixels
    Vector2 pivot{0.5f};             // fractions of the rect
    float pixelsPerUnit = 100.0f;

    // A sprite over an area of a texture, kept by the running engine's resources
    // until nothing refers to it.
    static Sprite* Create(Ref<Texture> texture, Rect rect, Vector2 pivot = Vector2(0.5f), float pixelsPerUnit = 100.0f);
};

class SpriteAtlas final : public Object {
public:
    [[nodiscard]] std::string GetName() const override { return name; }

    std::string name;

    [[nodiscard]] int spriteCount() const { return static_cast<int>(sprites.size()); }
    // The sprite of that name; null, with one log line per name, when there is none.
    [[nodiscard]] Sprite* GetSprite(const std::string& spriteName) const;
    // Every sprite, in file order.
    [[nodiscard]] std::vector<Sprite*> GetSprites() const;

    // Engine internals: the atlas owns its sprites.
    Sprite& Add(std::unique_ptr<Sprite> sprite);

private:
    std::vector<std::unique_ptr<Sprite>> sprites;
    mutable std::set<std::string> reportedMissing;
};
