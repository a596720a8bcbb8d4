#pragma once
// TextPainter: turns strings into OpenGL textures through SDL2_ttf with the bundled
// DejaVu fonts. A text is laid out in white (drawing tints it), wrapped at a width
// in pixels and aligned left, centre or right. Images are cached by their text and
// layout and dropped after a while unused, so a steady HUD costs no work a frame.

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

enum class TextAlign { Left, Centre, Right };

struct TextImage {
    unsigned texture = 0;
    int width = 0;    // pixels
    int height = 0;
};

class TextPainter {
public:
    TextPainter() = default;
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Starts SDL2_ttf with the fonts of `fontFolder` (DejaVuSans.ttf, DejaVuSans-Bold.ttf);
    // false with a log line when the regular font is missing.
    bool Open(const std::string& fontFolder);

    // The text at `pixelSize`, wrapped at `wrapPixels` (0: only at line breaks);
    // null for empty text or when nothing can be drawn. Valid until the next EndFrame.
    const TextImage* Render(const std::string& text, int pixelSize, bool bold, int wrapPixels, TextAlign align);
    // The largest size from `maxSize` down to `minSize` at which the text, wrapped at
    // `wrapPixels`, fits in `heightPixels`; `minSize` when none does.
    int BestFit(const std::string& text, bool bold, int wrapPixels, int heightPixels, int minSize, int maxSize);
    // Frees images not drawn for a while.
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize, bool bold);
    struct Cached {
        TextImage image;
        long lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, bool, int, int>;

    std::string folder;
    bool opened = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<Key, Cached> images;
    std::map<Key, int> fits;
    long frame = 0;
};
