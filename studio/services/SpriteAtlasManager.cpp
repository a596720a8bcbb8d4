/*
 * Indexes the sprites of an atlas by cleaned-up name when the component is created, then answers
 * lookups from that table. The number-based lookups build a name first and go through the same
 * GetSprite, so an unknown number gives null just like an unknown name. The two colour measures
 * are static and independent of the atlas: both walk a texture rectangle with ForEachOpaquePixel
 * and differ in what they gather from the pixels.
 */
#include "studio/services/SpriteAtlasManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>

namespace {

const bool reset = RunReset::Register([] { SpriteAtlasManager::Instance.Reset(); });

std::string TwoDigits(int number) {
    // Sixteen characters hold the longest 32-bit int, eleven with its sign, and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

using Rgba = std::array<uint8_t, 4>;

// Visits the rectangle's pixels whose alpha is not 0, rows from the lowest. The
// rectangle is cut to the texture; a texture without pixels of its own reads as
// opaque black.
template <class Visit>
void ForEachOpaquePixel(const Texture& texture, Rect rect, Visit&& visit) {
    const int width = texture.width(), height = texture.height();
    // The casts drop the fraction, while the upper bounds are exclusive: a rectangle from 2.7 to
    // 5.0 covers columns 2, 3 and 4.
    const int xFrom = std::max(0, static_cast<int>(rect.xMin())), yFrom = std::max(0, static_cast<int>(rect.yMin()));
    for (int y = yFrom; static_cast<float>(y) < rect.yMax() && y < height; ++y) {
        for (int x = xFrom; static_cast<float>(x) < rect.xMax() && x < width; ++x) {
            Rgba pixel{0, 0, 0, 255};
            if (texture.KeepsPixels()) {
                // Four bytes a pixel, row after row: in a texture 4 wide, x 1 and y 2 give (2 * 4
                // + 1) * 4 = 36, so bytes 36 to 39.
                const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
                // Offsets grow along the walk, so once the data ends no later pixel can be present
                // and the visit stops.
                if (at + 3 >= texture.pixels.size()) return;
                pixel = {texture.pixels[at], texture.pixels[at + 1], texture.pixels[at + 2], texture.pixels[at + 3]};
            }
            if (pixel[3] != 0) visit(pixel);
        }
    }
}

constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void SpriteAtlasManager::OnCreated() {
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
    if (!spriteAtlas) return;
    for (Sprite* sprite : spriteAtlas->GetSprites()) {
        sprites.emplace_back(sprite);
        std::string name = sprite->name;
        // Strips each "(Clone)", 7 characters long, so that "07(Clone)" is found as "07". If two
        // sprites end up with the same name, the later one takes the entry.
        for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
        spriteList[name] = sprite;
    }
}

Sprite* SpriteAtlasManager::GetSprite(const std::string& name) const {
    const auto found = spriteList.find(name);
    return found == spriteList.end() ? nullptr : found->second.Get();
}

Sprite* SpriteAtlasManager::GetGrouperPreview(int id) const { return GetSprite(TwoDigits(id)); }

Sprite* SpriteAtlasManager::GetStageThumbnail(int stageNum) const {
    std::string name = stageNameFormat;
    // stageNameFormat has to contain "{0}": without it find returns npos and replace throws
    // std::out_of_range.
    name.replace(name.find("{0}"), 3, TwoDigits(stageNum));
    return GetSprite(name);
}

Color SpriteAtlasManager::GetMostColor(const Texture& texture, Rect rect) {
    // The key includes alpha, so the same red, green and blue at two alpha values count as two
    // colours.
    std::map<Rgba, std::pair<int, int>> counts;   // colour: (count, order first met)
    int met = 0;
    ForEachOpaquePixel(texture, rect, [&](const Rgba& pixel) {
        auto [entry, added] = counts.try_emplace(pixel, 0, met);
        if (added) ++met;
        ++entry->second.first;
    });
    if (counts.empty()) return white;
    // The comparison ranks a higher count as larger and, between equal counts, the colour met
    // earlier. The map is sorted by colour value, so without the second rule a tie would go to the
    // lowest colour.
    const auto most = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second.first != b.second.first ? a.second.first < b.second.first : a.second.second > b.second.second;
    });
    const Rgba& pixel = most->first;
    return Color{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1.0f};
}

Color SpriteAtlasManager::GetAverageColor(const Texture& texture, Rect rect) {
    double red = 0.0, green = 0.0, blue = 0.0;
    long used = 0;
    ForEachOpaquePixel(texture, rect, [&](const Rgba& pixel) {
        red += pixel[0];
        green += pixel[1];
        blue += pixel[2];
        ++used;
    });
    if (used == 0) return white;
    // Dividing by 255 and the pixel count averages and scales to 0..1 in one step: reds of 255 and
    // 0 give 255 / 510 = 0.5. Alpha does not weight the mean.
    const double scale = 255.0 * static_cast<double>(used);
    return Color{static_cast<float>(red / scale), static_cast<float>(green / scale), static_cast<float>(blue / scale),
                 1.0f};
}

REGISTER_COMPONENT(SpriteAtlasManager, Behaviour, FIELD(SpriteAtlasManager, spriteAtlas));
