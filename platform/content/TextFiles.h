#pragma once
// Whole-file reads and writes and the case rules of content paths.

#include <string>
#include <string_view>

namespace TextFiles {
// Reads a whole file; false when it cannot be read.
bool Read(const std::string& path, std::string& text);
// Writes a whole file, creating missing parent folders; false on failure.
bool Write(const std::string& path, std::string_view text);
bool Exists(const std::string& path);
std::string ToLower(std::string_view text);
// The text with every "\r\n" turned into "\n".
std::string UnixLineEnds(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
}  // namespace TextFiles
