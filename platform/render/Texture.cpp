/*
 * Loads textures from content and copies pixels between the screen, render targets and textures.
 * Two loaders registered during static initialisation turn JSON descriptions and PNG bytes into
 * texture objects. Pixel reads take the active render target if there is one, else the installed
 * screen reader, else plain black. An empty pixel buffer stands for an opaque black picture, so
 * captures start without one and get it only when there is something to store.
 */
#include "platform/render/Texture.h"

#include "platform/content/ResourceCache.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Screen.h"
#include "platform/render/PngFile.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

// Empties the active target, after which reads go to the screen again; the installed screen reader
// is left in place.
const bool reset = RunReset::Register([] { RenderTexture::active.Reset(); });

// Empty until SetScreenReader is called; while it is empty, reads of the screen give black.
Texture2D::ScreenReader screenReader;

// Largest side a render texture of the content may ask for.
constexpr int maximumSide = 8192;

// A missing key or a value that is not a whole number, such as 512.5 or "512", gives the fallback.
// Clamping happens in long long before the narrowing, so 5000000000 becomes 8192 instead of
// wrapping, and -3 becomes 0.
int ReadSide(const nlohmann::json& document, const char* key, int fallback) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_number_integer()) return fallback;
    return static_cast<int>(std::clamp<long long>(it->get<long long>(), 0, maximumSide));
}

const bool renderTextureKind = ResourceCache::RegisterKind(
    "rendertexture", [](const nlohmann::json& document, const std::string& file) -> std::unique_ptr<Object> {
        // The fallback of 0 makes a missing side fail the check below, while a side that is too
        // large has already been clamped and still loads.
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
        // Cuts at the first dot, so "A.b.rendertexture.json" is named "A".
        texture->name = fileName.substr(0, fileName.find('.'));
        return texture;
    });

// Largest side of an image file: more is a damaged header or no picture for a phone's UI.
constexpr int maximumImageSide = 4096;

// "<path>.png": the image, decoded at once (content images are small, and a frame
// never decodes).
const bool pngKind = ResourceCache::RegisterFileKind(
    "png", [](std::string bytes, const std::string& name, const std::string& file) -> std::unique_ptr<Object> {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        std::string error;
        if (!PngFile::Decode(bytes, maximumImageSide, width, height, rgba, error)) {
            Log::Error("Resources: [%s] is not a readable PNG image (%s); no texture", file.c_str(), error.c_str());
            return nullptr;
        }
        auto texture = Texture2D::FromPixels(width, height, std::move(rgba));
        texture->name = name;
        return texture;
    });

}  // namespace

// Decodes into locals, so a failure leaves the old picture and size untouched. Success also counts
// as an upload; format and mipChain stay as they were.
bool Texture2D::LoadImage(std::string_view bytes) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;
    if (!PngFile::Decode(bytes, maximumImageSide, width, height, rgba, error)) return false;
    pixelWidth = width;
    pixelHeight = height;
    pixels = std::move(rgba);
    ++applied;
    return true;
}

std::unique_ptr<Texture2D> Texture2D::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    // Uses the same minimum of 1 a side as the constructor, so a 0 x 0 request expects 4 bytes.
    const size_t expected = static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(std::max(height, 1)) * 4;
    assert(rgba.size() == expected && "pixels of the texture's size");
    // Where asserts are compiled out, a wrong-sized buffer is dropped and the result is a
    // transparent black texture of the requested size.
    if (rgba.size() != expected) return std::make_unique<Texture2D>(width, height);
    // The private constructor allocates no pixels, and make_unique cannot reach it. It also sets
    // mipChain to false, hence the assignment below.
    std::unique_ptr<Texture2D> texture(new Texture2D(width, height, false));
    texture->format = TextureFormat::RGBA32;
    texture->mipChain = true;
    texture->pixels = std::move(rgba);
    return texture;
}

RenderTexture* RenderTexture::Create(int width, int height, int depth, std::string name) {
    assert(Engine::Exists() && "render textures are made while an engine runs");
    if (!Engine::Exists()) return nullptr;
    auto made = std::make_unique<RenderTexture>(width, height, depth);
    made->name = std::move(name);
    // Ownership goes to the engine's resources; the caller gets a plain pointer that it must not
    // delete.
    return Engine::Current().Resources().Adopt(std::move(made));
}

Texture::Texture(int width, int height) : Texture(width, height, true) {}

Texture::Texture(int width, int height, bool keepsPixels)
    : pixelWidth(std::max(width, 1)), pixelHeight(std::max(height, 1)) {
    // Zeroed pixels are transparent black, unlike an empty buffer, which reads as opaque black.
    if (keepsPixels) pixels.assign(static_cast<size_t>(pixelWidth) * static_cast<size_t>(pixelHeight) * 4, 0);
}

// Format and mips are only recorded: the buffer has 4 bytes a pixel for RGB24 too.
Texture2D::Texture2D(int width, int height, TextureFormat textureFormat, bool mips)
    : Texture(width, height), format(textureFormat), mipChain(mips) {}

// A bool third argument selects this overload, since a bool does not convert to the scoped enum
// TextureFormat.
Texture2D::Texture2D(int width, int height, bool keepsPixels)
    : Texture(width, height, keepsPixels), format(TextureFormat::RGBA32), mipChain(false) {}

void Texture2D::SetScreenReader(ScreenReader reader) { screenReader = std::move(reader); }

std::unique_ptr<Texture2D> Texture2D::CaptureScreen() { return Capture(Screen::width, Screen::height); }

std::unique_ptr<Texture2D> Texture2D::Capture(int width, int height) {
    auto capture = std::unique_ptr<Texture2D>(new Texture2D(width, height, false));
    // Reads with the texture's own size, as the constructor may have raised a side to 1.
    capture->ReadPixels(0, 0, capture->width(), capture->height(), 0, 0);
    return capture;
}

void Texture2D::KeepOwnPixels() {
    if (KeepsPixels()) return;
    // The buffer is empty here, so resize zeroes every byte and only alpha is left to set: for 2 x
    // 1 pixels, bytes 3 and 7.
    pixels.resize(static_cast<size_t>(pixelWidth) * static_cast<size_t>(pixelHeight) * 4);
    for (size_t at = 3; at < pixels.size(); at += 4) pixels[at] = 255;
}

void Texture2D::ReadPixels(int x, int y, int w, int h, int destX, int destY) {
    const RenderTexture* source = RenderTexture::active.Get();
    const int sourceWidth = source ? source->width() : Screen::width;
    const int sourceHeight = source ? source->height() : Screen::height;
    if (!source && screenReader) {
        // Clips the area to the screen before asking the reader: x = -10 and w = 100 on a screen
        // 80 wide read columns 0 to 79.
        const int x0 = std::max(x, 0), y0 = std::max(y, 0);
        const int x1 = std::min(x + w, sourceWidth), y1 = std::min(y + h, sourceHeight);
        const int readWidth = x1 - x0, readHeight = y1 - y0;
        // The read covers this whole texture: the window writes straight into its pixels.
        if (readWidth == pixelWidth && readHeight == pixelHeight && destX + x0 - x == 0 && destY + y0 - y == 0) {
            // The reader's buffer becomes the texture's pixels, so its size must match exactly;
            // the separate buffer further down may be larger.
            if (readWidth > 0 && readHeight > 0 && screenReader(x0, y0, readWidth, readHeight, pixels) &&
                pixels.size() == static_cast<size_t>(readWidth) * static_cast<size_t>(readHeight) * 4)
                return;
            pixels.clear();   // a failed read left nothing usable: the screen reads as black below
        } else {
            std::vector<uint8_t> screen;
            if (readWidth > 0 && readHeight > 0 && screenReader(x0, y0, readWidth, readHeight, screen) &&
                screen.size() >= static_cast<size_t>(readWidth) * static_cast<size_t>(readHeight) * 4) {
                // Done only after a successful read, so that pixels the read does not cover are
                // opaque black. A failed read falls through to the black fill below.
                KeepOwnPixels();
                // The columns of the read that land inside this texture, the same on every row.
                const int firstColumn = std::max(x0, x - destX), lastColumn = std::min(x1, x - destX + pixelWidth);
                // With x = 10, w = 8, destX = 0 and a texture 4 wide, the columns are 10 to 13 and
                // the other four are dropped. An empty column range skips the loop.
                for (int sy = y0; sy < y1 && firstColumn < lastColumn; ++sy) {
                    const int dy = destY + sy - y;
                    if (dy < 0 || dy >= pixelHeight) continue;
                    // The read buffer starts at (x0, y0), not at the screen's origin, so both
                    // offsets are taken relative to that corner.
                    const size_t from = (static_cast<size_t>(sy - y0) * readWidth + (firstColumn - x0)) * 4;
                    const size_t to = (static_cast<size_t>(dy) * pixelWidth + destX + firstColumn - x) * 4;
                    std::copy_n(screen.begin() + static_cast<long>(from), static_cast<size_t>(lastColumn - firstColumn) * 4,
                                pixels.begin() + static_cast<long>(to));
                }
                return;
            }
        }
    }
    // The headless screen is opaque black, which a texture without pixels already shows.
    if (!source && !KeepsPixels()) return;
    // A whole render target of this texture's size, into a texture without pixels yet:
    // copied row by row into room reserved once, nothing cleared before it.
    if (source && !KeepsPixels() && x == 0 && y == 0 && destX == 0 && destY == 0 && w == pixelWidth &&
        h == pixelHeight && sourceWidth == pixelWidth && sourceHeight == pixelHeight &&
        source->pixels.size() == static_cast<size_t>(pixelWidth) * static_cast<size_t>(pixelHeight) * 4) {
        const size_t row = static_cast<size_t>(pixelWidth) * 4;
        pixels.reserve(source->pixels.size());
        for (size_t at = 0; at < source->pixels.size(); at += row)
            pixels.insert(pixels.end(), source->pixels.begin() + static_cast<long>(at),
                          source->pixels.begin() + static_cast<long>(at + row));
        return;
    }
    KeepOwnPixels();
    // The columns that lie inside both the source and this texture, the same on every row.
    const int first = std::max({0, -x, -destX});
    // Both limits are offsets into the requested area. With x = -10, w = 100, destX = 0, a source
    // 80 wide and a texture 64 wide, first is 10 and last is min(100, 90, 64) = 64, so 54 columns
    // are copied.
    const int last = std::min({w, sourceWidth - x, pixelWidth - destX});
    if (first >= last) return;
    const size_t span = static_cast<size_t>(last - first) * 4;
    for (int row = 0; row < h; ++row) {
        const int sy = y + row, dy = destY + row;
        if (sy < 0 || sy >= sourceHeight || dy < 0 || dy >= pixelHeight) continue;
        // destX may be negative, but first is at least -destX, so the column does not fall before
        // the row's start; x is covered the same way below.
        uint8_t* to = pixels.data() + (static_cast<size_t>(dy) * pixelWidth + destX + first) * 4;
        if (!source) {
            // The headless screen is opaque black.
            for (size_t at = 0; at < span; at += 4) {
                to[at] = to[at + 1] = to[at + 2] = 0;
                to[at + 3] = 255;
            }
            continue;
        }
        const uint8_t* from = source->pixels.data() + (static_cast<size_t>(sy) * source->width() + x + first) * 4;
        std::copy_n(from, span, to);
    }
}
