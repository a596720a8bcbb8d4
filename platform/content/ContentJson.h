#pragma once
// ContentJson: the one way content and settings files are parsed as JSON. It never
// throws, and it refuses a document nested deeper than `maximumDepth`, reading no
// deeper itself, so that no reader (they all walk the document recursively) can run
// out of stack. JsonReader reads the text in one pass, as the JSON library would.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

class ContentJson {
public:
    // Lists and objects inside each other, counted from the document's outermost one.
    // The game's deepest file (the HUD template) nests 17.
    static constexpr int maximumDepth = 128;

    // Parses `text` into `out`; false, with `problem` saying why ("is not valid JSON",
    // "nests deeper than 128 lists and objects"), when it does not read.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& problem);
    // The deepest nesting of lists and objects in `text`, counted without parsing it
    // and stopping once it passes `limit`.
    [[nodiscard]] static int Depth(std::string_view text, int limit = maximumDepth);
    // Runs `read`, and answers false after one log line naming `file` when it throws
    // the JSON library's exception: the loading boundary where no such exception may
    // pass. Readers check kinds themselves; this is the guard for one they miss.
    static bool Guard(const std::string& file, const std::function<void()>& read);
};
