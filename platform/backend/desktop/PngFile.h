#pragma once
// PngFile: writes RGBA pixels (rows from the bottom, as screen reads give them) to a
// PNG file without its alpha, through libpng.

#include <cstdint>
#include <string>
#include <vector>

class PngFile {
public:
    // False with a log line when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};
