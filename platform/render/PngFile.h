#pragma once
// PngFile: PNG images through libpng. Reads a file's bytes into RGBA pixels with
// rows from the bottom, as textures keep them, and writes RGBA pixels (rows from the
// bottom, as screen reads give them) to a PNG file without its alpha.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PngFile {
public:
    // Any PNG (palette, grey, 16-bit, interlaced) as 8-bit RGBA. False with the reason
    // in `error` when the bytes are no PNG, are cut short or damaged, or the image is
    // wider or taller than `maximumSide`.
    static bool Decode(std::string_view bytes, int maximumSide, int& width, int& height, std::vector<uint8_t>& rgba,
                       std::string& error);
    // False with a log line when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};
