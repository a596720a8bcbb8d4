#pragma once
// Textures: an RGBA image in memory (Texture2D) and a render target (RenderTexture).
// Screen reads take the pixels of the active render target, or of the screen when
// none is set (headless, the screen reads as black).

#include "platform/core/Object.h"

#include <cstdint>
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
    // (destX, destY) of this texture; parts outside either are left alone.
    void ReadPixels(int x, int y, int w, int h, int destX, int destY);
    // Uploads the pixels (a count of uploads is kept for tests).
    void Apply() { ++applied; }

    TextureFormat format;
    bool mipChain;
    int applied = 0;
};

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}
    // The render target that drawing and screen reads use; null for the screen.
    static RenderTexture* active;
};
