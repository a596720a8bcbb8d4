#pragma once
// JsonReader: a strict one-pass reader of JSON text straight into a JSON value. It
// accepts and builds exactly what the JSON library's own parser does with exceptions
// off (the same numbers, strings, duplicate keys and byte-order mark), and stops
// with false once lists and objects nest deeper than a limit, so that no content
// file can run it or a later reader out of stack.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class JsonReader {
public:
    // Reads `text` as one JSON document into `out`; false, with `out` null, when it is
    // not one or nests deeper than `maximumDepth` lists and objects. `used`, when given,
    // is how many characters the document took: less than the text's size only when a
    // NUL character after the document ended it early, as it ends it for the library.
    static bool Read(std::string_view text, nlohmann::json& out, int maximumDepth, std::size_t* used = nullptr);

private:
    JsonReader(std::string_view text, int maximumDepth);
    bool Value(nlohmann::json& out, int depth);
    bool Object(nlohmann::json& out, int depth);
    bool Array(nlohmann::json& out, int depth);
    bool String(std::string& out);
    bool Escape(std::string& out);
    bool Number(nlohmann::json& out);
    bool Literal(std::string_view word);
    // Steps over `c` when it comes next.
    bool Take(char c);
    void SkipSpace();

    const char* at;
    const char* end;
    int maximumDepth;
};
