#pragma once
// Textures: an RGBA image in memory (Texture2D) and a render target (RenderTexture).
// Screen reads take the pixels of the active render target, or of the screen when
// none is set. Headless nothing is drawn: the screen reads as opaque black of the
// screen's size, and a render texture keeps whatever pixels it holds (transparent
// black when new).
//
// Content names a render texture as a resource "<path>.rendertexture.json":
//   { "width": 512, "height": 512, "depth": 24 }
// and an image as "<path>.png", which loads as a Texture2D named after its file,
// its pixels decoded when it is loaded. A file that is no readable PNG loads
// nothing, with one log line naming it.

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Texture : public Object {
public:
    Texture(int width, int height);
    [[nodiscard]] std::string GetName() const override { return name; }
    [[nodiscard]] int width() const { return pixelWidth; }
    [[nodiscard]] int height() const { return pixelHeight; }

    std::string name;
    // RGBA, 8 bits a channel, rows from the bottom.
    std::vector<uint8_t> pixels;

protected:
    int pixelWidth;
    int pixelHeight;
};

enum class TextureFormat { RGBA32, RGB24 };

class Texture2D final : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    // Copies the area (x, y, w, h) of the active render target (or the screen) to
    // (destX, destY) of this texture, rows from the bottom; parts outside either
    // are left alone.
    void ReadPixels(int x, int y, int w, int h, int destX, int destY);
    // Where screen reads come from while a window draws: fills `rgba` with the area
    // (x, y, w, h) of the screen, rows from the bottom, and answers true. Unset (or
    // answering false), the screen reads as opaque black.
    using ScreenReader = std::function<bool(int x, int y, int w, int h, std::vector<uint8_t>& rgba)>;
    static void SetScreenReader(ScreenReader reader);
    // Uploads the pixels (a count of uploads is kept for tests).
    void Apply() { ++applied; }

    TextureFormat format;
    bool mipChain;
    int applied = 0;
};

class RenderTexture final : public Texture {
public:
    // A render texture made at run time, kept by the running engine until it is
    // released as unused or the engine ends. Null when no engine runs.
    static RenderTexture* Create(int width, int height, int depth, std::string name);

    // `depth`: bits of the depth buffer (0 for none).
    RenderTexture(int width, int height, int depth = 24) : Texture(width, height), depth(depth) {}

    int depth;

    // The render target that drawing and screen reads use; empty for the screen.
    // A texture that is released reads as the screen again.
    static inline Ref<RenderTexture> active;
};
