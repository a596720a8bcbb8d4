/*
 * Draws strings into OpenGL textures and keeps the results, so that the same text with the same
 * layout is drawn once. Open has to succeed first, since without it no font is handed out and
 * nothing is drawn. Render and BestFit share the font cache and the layout step, but BestFit only
 * measures and uploads nothing. The frame counter moved on by EndFrame dates the images and
 * decides when they go. Rendering, EndFrame and destruction need the OpenGL context to be current.
 */
#include "platform/backend/desktop/TextPainter.h"

#include "platform/core/Log.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

namespace {

// Frames an unused image is kept.
constexpr long keepFrames = 120;
// Font sizes are held within these limits. The upper one must stay below 1000, because BestFit
// packs a minimum size into the last three digits of a key.
constexpr int smallestSize = 4;
constexpr int largestSize = 400;

// Returns a new surface that the caller frees, or null on failure.
SDL_Surface* Layout(TTF_Font* font, const std::string& text, int wrapPixels, TextAlign align) {
    // The alignment is stored in the font, which is shared between texts, so it is set before each
    // layout.
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Centre ? TTF_WRAPPED_ALIGN_CENTER
                                                               : TTF_WRAPPED_ALIGN_RIGHT);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                        static_cast<Uint32>(std::max(wrapPixels, 0)));
    if (!drawn) return nullptr;
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order the
    // GL_RGBA upload reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    return rgba;
}

}  // namespace

TextPainter::~TextPainter() {
    for (auto& [key, cached] : images) glDeleteTextures(1, &cached.image.texture);
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (opened) TTF_Quit();
}

bool TextPainter::Open(const std::string& fontFolder) {
    folder = fontFolder;
    std::error_code error;
    if (!std::filesystem::exists(folder + "/DejaVuSans.ttf", error)) {
        Log::Error("Desktop: [%s/DejaVuSans.ttf] font not found; texts are not drawn", folder.c_str());
        return false;
    }
    if (TTF_Init() != 0) {
        Log::Error("Desktop: SDL_ttf does not start (%s); texts are not drawn", TTF_GetError());
        return false;
    }
    opened = true;
    return true;
}

TTF_Font* TextPainter::Font(int pixelSize, bool bold) {
    if (!opened) return nullptr;
    pixelSize = std::clamp(pixelSize, smallestSize, largestSize);
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    std::string file = folder + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    std::error_code error;
    // Without a bold file, bold text falls back to the regular font.
    if (bold && !std::filesystem::exists(file, error)) file = folder + "/DejaVuSans.ttf";
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) Log::Error("Desktop: [%s] font does not open (%s)", file.c_str(), TTF_GetError());
    // A font that failed is stored as null too, so the failure is logged once per size and weight
    // and not on every call.
    fonts.emplace(key, font);
    return font;
}

const TextImage* TextPainter::Render(const std::string& text, int pixelSize, bool bold, int wrapPixels,
                                     TextAlign align) {
    if (text.empty()) return nullptr;
    const Key key{text, pixelSize, bold, wrapPixels, static_cast<int>(align)};
    if (const auto found = images.find(key); found != images.end()) {
        found->second.lastUsed = frame;
        // A text that could not be drawn stays cached with texture 0 and gives null again without
        // a new attempt, until its entry expires.
        return found->second.image.texture ? &found->second.image : nullptr;
    }
    // The entry is made before drawing, so that a failure below is remembered as well. Map nodes
    // do not move, so the returned pointer survives later insertions.
    Cached& cached = images[key];
    cached.lastUsed = frame;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    SDL_Surface* surface = Layout(font, text, wrapPixels, align);
    if (!surface) return nullptr;
    glGenTextures(1, &cached.image.texture);
    glBindTexture(GL_TEXTURE_2D, cached.image.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // SDL may pad its rows, so the row length is given in pixels: the pitch in bytes divided by 4
    // bytes a pixel.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
    // This setting is context-wide; left in place, it would skew the next upload that relies on
    // the default.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    cached.image.width = surface->w;
    cached.image.height = surface->h;
    SDL_FreeSurface(surface);
    return &cached.image;
}

int TextPainter::BestFit(const std::string& text, bool bold, int wrapPixels, int heightPixels, int minSize,
                         int maxSize) {
    minSize = std::clamp(minSize, smallestSize, largestSize);
    maxSize = std::clamp(maxSize, minSize, largestSize);
    // Height and minimum size share one number: height 60 with minimum 12 gives 60012. The last
    // place, which holds the alignment in Render's keys, holds the maximum size here.
    const Key key{text, heightPixels * 1000 + minSize, bold, wrapPixels, maxSize};
    if (const auto found = fits.find(key); found != fits.end()) return found->second;
    int chosen = minSize;
    // Sizes shrink by a tenth a step, so the result is the first step that fits. From 40 with
    // minimum 24 it tries 40, 36, 32, 28 and 25; the minimum itself is not measured, only returned
    // when nothing larger fits.
    for (int size = maxSize; size > minSize; size = std::max(minSize, size * 9 / 10)) {
        TTF_Font* font = Font(size, bold);
        if (!font) break;
        int width = 0, height = 0;
        bool inside = false;
        if (SDL_Surface* surface = Layout(font, text, wrapPixels, TextAlign::Left)) {
            width = surface->w;
            height = surface->h;
            SDL_FreeSurface(surface);
            inside = height <= heightPixels && (wrapPixels <= 0 || width <= wrapPixels);
        }
        if (inside) {
            chosen = size;
            break;
        }
        if (size * 9 / 10 == size) break;
    }
    // Sizes are returned by value, so the whole cache can be emptied without leaving a caller with
    // a dead pointer.
    if (fits.size() > 2000) fits.clear();
    fits.emplace(key, chosen);
    return chosen;
}

void TextPainter::EndFrame() {
    ++frame;
    for (auto it = images.begin(); it != images.end();) {
        // An image last used in frame 10 is still kept when the counter reaches 130 and goes when
        // it reaches 131.
        if (frame - it->second.lastUsed <= keepFrames) {
            ++it;
            continue;
        }
        if (it->second.image.texture) glDeleteTextures(1, &it->second.image.texture);
        it = images.erase(it);
    }
}
