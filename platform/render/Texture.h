#pragma once
// Textures: an RGBA image in memory (Texture2D) and a render target (RenderTexture).
// Screen reads take the pixels of the active render target, or of the screen when
// none is set; every frame starts with none set. Headless nothing is drawn: the
// screen reads as opaque black of the screen's size, and a render texture keeps
// whatever pixels it holds (transparent black when new).
//
// A screen capture (Texture2D::CaptureScreen) of the headless screen keeps no pixels
// at all: it has the screen's size and reads as opaque black, so the full-screen
// pictures of scene changes cost no memory where nothing is drawn.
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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Texture : public Object {
public:
    Texture(int width, int height);
    [[nodiscard]] std::string GetName() const override { return name; }
    [[nodiscard]] int width() const { return pixelWidth; }
    [[nodiscard]] int height() const { return pixelHeight; }

    std::string name;
    // RGBA, 8 bits a channel, rows from the bottom; width x height x 4 bytes, or
    // empty for a texture that keeps no pixels (see KeepsPixels).
    std::vector<uint8_t> pixels;

    // False for a texture without pixels of its own (a headless screen capture):
    // it reads as opaque black everywhere. Reading pixels into it gives it its own.
    [[nodiscard]] bool KeepsPixels() const { return !pixels.empty(); }

protected:
    // `keepsPixels` false: no pixels (opaque black), nothing allocated.
    Texture(int width, int height, bool keepsPixels);

    int pixelWidth;
    int pixelHeight;
};

enum class TextureFormat { RGBA32, RGB24 };

class Texture2D final : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    // A picture of the whole screen as a screen read gives it now (the active render
    // target, or the last finished frame in a window), of the screen's size. The
    // window's pixels are read straight into the picture's one buffer. Headless the
    // picture keeps no pixels (it reads as opaque black): nothing is allocated.
    [[nodiscard]] static std::unique_ptr<Texture2D> CaptureScreen();
    // A picture of the area (0, 0, width, height) of the active render target (or the
    // screen), as CaptureScreen: a render target of that size is copied once into the
    // picture's pixels, which are not cleared first.
    [[nodiscard]] static std::unique_ptr<Texture2D> Capture(int width, int height);
    // Copies the area (x, y, w, h) of the active render target (or the screen) to
    // (destX, destY) of this texture, rows from the bottom; parts outside either
    // are left alone. A texture without pixels gets its own (opaque black) first,
    // unless what is read is the headless screen, which it already shows.
    void ReadPixels(int x, int y, int w, int h, int destX, int destY);
    // Where screen reads come from while a window draws: fills `rgba` with the area
    // (x, y, w, h) of the screen, rows from the bottom (resized to w x h x 4 bytes;
    // what it held before need not be cleared), and answers true. Unset (or
    // answering false), the screen reads as opaque black.
    using ScreenReader = std::function<bool(int x, int y, int w, int h, std::vector<uint8_t>& rgba)>;
    static void SetScreenReader(ScreenReader reader);
    // Uploads the pixels (a count of uploads is kept for tests).
    void Apply() { ++applied; }
    // Replaces the picture, and its size, with a PNG image's; false (the texture as
    // it was) for bytes that are no readable PNG.
    bool LoadImage(std::string_view bytes);
    // A texture of decoded pixels (width x height x 4 bytes, rows from the bottom),
    // taken over as they are: no buffer of its own is made and cleared first.
    [[nodiscard]] static std::unique_ptr<Texture2D> FromPixels(int width, int height, std::vector<uint8_t> rgba);

    TextureFormat format;
    bool mipChain;
    int applied = 0;

    // Gives a texture without pixels of its own (a headless screen capture) its own,
    // opaque black as it reads; a texture that keeps pixels is left as it is.
    void KeepOwnPixels();

private:
    // A texture that keeps no pixels until some are read into it.
    Texture2D(int width, int height, bool keepsPixels);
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
