#include "platform/content/ContentJson.h"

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
    if (Depth(text) > maximumDepth) {
        problem = Format("nests deeper than %d lists and objects", maximumDepth);
        out = nullptr;
        return false;
    }
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        problem = "is not valid JSON";
        out = nullptr;
        return false;
    }
    return true;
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
