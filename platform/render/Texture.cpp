#include "platform/render/Texture.h"

#include "platform/content/ResourceCache.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Screen.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

const bool reset = RunReset::Register([] { RenderTexture::active.Reset(); });

// Largest side a render texture of the content may ask for.
constexpr int maximumSide = 8192;

int ReadSide(const nlohmann::json& document, const char* key, int fallback) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_number_integer()) return fallback;
    return static_cast<int>(std::clamp<long long>(it->get<long long>(), 0, maximumSide));
}

const bool renderTextureKind = ResourceCache::RegisterKind(
    "rendertexture", [](const nlohmann::json& document, const std::string& file) -> std::unique_ptr<Object> {
        const int width = document.is_object() ? ReadSide(document, "width", 0) : 0;
        const int height = document.is_object() ? ReadSide(document, "height", 0) : 0;
        if (width < 1 || height < 1) {
            Log::Error("Resources: [%s] render texture needs a whole width and height from 1 to %d; nothing loaded",
                       file.c_str(), maximumSide);
            return nullptr;
        }
        auto texture = std::make_unique<RenderTexture>(width, height, ReadSide(document, "depth", 24));
        // "Preview.rendertexture.json" is named "Preview".
        const std::string fileName = std::filesystem::path(file).filename().string();
        texture->name = fileName.substr(0, fileName.find('.'));
        return texture;
    });

}  // namespace

Texture::Texture(int width, int height)
    : pixelWidth(std::max(width, 1)), pixelHeight(std::max(height, 1)) {
    pixels.assign(static_cast<size_t>(pixelWidth) * static_cast<size_t>(pixelHeight) * 4, 0);
}

Texture2D::Texture2D(int width, int height, TextureFormat textureFormat, bool mips)
    : Texture(width, height), format(textureFormat), mipChain(mips) {}

void Texture2D::ReadPixels(int x, int y, int w, int h, int destX, int destY) {
    const RenderTexture* source = RenderTexture::active.Get();
    const int sourceWidth = source ? source->width() : Screen::width;
    const int sourceHeight = source ? source->height() : Screen::height;
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const int sx = x + column, sy = y + row, dx = destX + column, dy = destY + row;
            if (sx < 0 || sy < 0 || sx >= sourceWidth || sy >= sourceHeight) continue;
            if (dx < 0 || dy < 0 || dx >= pixelWidth || dy >= pixelHeight) continue;
            const size_t to = (static_cast<size_t>(dy) * pixelWidth + dx) * 4;
            if (!source) {
                std::fill_n(pixels.begin() + static_cast<long>(to), 3, uint8_t{0});
                pixels[to + 3] = 255;
                continue;
            }
            const size_t from = (static_cast<size_t>(sy) * source->width() + sx) * 4;
            std::copy_n(source->pixels.begin() + static_cast<long>(from), 4, pixels.begin() + static_cast<long>(to));
        }
    }
}
