#include "platform/content/ContentJson.h"

#include "platform/content/JsonReader.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

int ContentJson::Depth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

bool ContentJson::Parse(std::string_view text, nlohmann::json& out, std::string& problem) {
    size_t used = 0;
    const bool read = JsonReader::Read(text, out, maximumDepth, &used);
    // The reader stops at the depth limit, so a document it read nests no deeper. What
    // a NUL character cut off after it is still counted, as for a text that does not read.
    if (read && used == text.size()) return true;
    if (Depth(text) > maximumDepth) {
        problem = Format("nests deeper than %d lists and objects", maximumDepth);
    } else if (read) {
        return true;
    } else {
        problem = "is not valid JSON";
    }
    out = nullptr;
    return false;
}

bool ContentJson::Guard(const std::string& file, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Content: [%s] holds a value the reader did not expect (%s); nothing loaded from it", file.c_str(),
                   error.what());
        return false;
    }
}
