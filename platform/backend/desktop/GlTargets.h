#pragma once
// GlTargets: the OpenGL objects behind the engine's textures. A Texture2D's pixels
// are uploaded on first use and again after each Apply (one black texel for a
// texture that keeps no pixels), with their colours
// premultiplied by alpha (so filtering never mixes in the colour of transparent
// pixels; whoever samples one divides again), and with mipmaps when the texture
// keeps a mip chain (so a large picture drawn small stays smooth). A RenderTexture
// gets a frame buffer with a colour texture (and a depth buffer when it asks for one).
// The screen is a frame buffer of the window's size too: every frame is drawn
// there and then shown, so that reading the screen at any point of a frame gives
// the last finished frame. Entries of destroyed textures are released each frame.

#include "platform/core/Ref.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class RenderTexture;
class Texture;

class GlTargets {
public:
    GlTargets() = default;
    ~GlTargets();
    GlTargets(const GlTargets&) = delete;
    GlTargets& operator=(const GlTargets&) = delete;

    // The GL texture showing `texture`; 0 when it cannot be made.
    unsigned TextureOf(Texture& texture);
    // Binds the render texture's frame buffer (making it first) and sets its viewport.
    void BindTarget(RenderTexture& target);
    // Binds the screen's frame buffer at `width` x `height`, remade when the size changes.
    void BindScreen(int width, int height);
    // Copies the screen's frame buffer to the window's and leaves the window's bound.
    void PresentScreen(int width, int height);
    // RGBA rows from the bottom of an area of the screen, clipped to it.
    bool ReadScreen(int x, int y, int w, int h, std::vector<uint8_t>& rgba);
    // Reads the render texture's pixels back into its `pixels` (for ReadPixels and
    // anything the game reads from it).
    void ReadBack(RenderTexture& target);
    // Releases the entries of textures that no longer exist.
    void Prune();

private:
    struct Entry {
        Ref<Texture> texture;
        unsigned glTexture = 0;
        unsigned frameBuffer = 0;
        unsigned depthBuffer = 0;
        int uploads = -1;   // the Texture2D's Apply count last uploaded
        bool blank = false; // glTexture is the one black texel of a texture without pixels
    };
    struct Screen {
        unsigned frameBuffer = 0;
        unsigned colour = 0;
        unsigned depth = 0;
        int width = 0;
        int height = 0;
    };
    Entry& EntryOf(Texture& texture);
    static void Release(Entry& entry);

    std::unordered_map<int, Entry> entries;   // by instance id
    std::vector<uint8_t> upload;              // premultiplied pixels on their way to the GPU
    Screen screen;
};
