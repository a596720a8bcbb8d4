#pragma once
// ContentFormatter: writes a content file (JSON) in the one shape every content
// file has, and names the enumerations that scene and template files give by
// number.
//
// The shape: two spaces of indent, keys in their given order, numbers and text as
// JSON writes them at their shortest, one value per line, except that
//  - a list or object goes on one line when it nests at most three levels
//    (`[1, 2]`, `{"type": "Image", "color": [1, 1, 1, 1]}`,
//    `"components": [{"type": "Image", "color": [1, 1, 1, 1]}]`) and that line
//    stays within 120 columns;
//  - a longer list of small parts (numbers, texts, short lists of those, `{"ref": …}`)
//    puts as many on each line as fit.
// The text ends with a line break. The shape depends only on the parsed value, so
// formatting is deterministic and formatting twice changes nothing.
//
// In scene and template files (".scene.json", ".prefab.json") the fields of
// registered components that hold enumerations are checked against the
// registry: a number is a fault that the fixing mode rewrites to its name, a
// number without a name or an unknown name is a fault left for a person to mend.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class ContentFormatter {
public:
    struct Result {
        bool parsed = false;              // false: the text is not JSON (or repeats a key); nothing else is set
        std::string text;                 // the text in shape (with enumerations named when fixing)
        int named = 0;                    // numbers rewritten to names (when fixing)
        std::vector<std::string> faults;  // enumeration faults: numbers (when not fixing), unknown names
        std::string error;                // why the text does not parse
    };

    // Formats the text of a file of that name (the name tells scene and template
    // files); with `nameEnumerations`, numbers of enumerations become their names.
    [[nodiscard]] static Result Format(const std::string& text, const std::string& fileName, bool nameEnumerations);
    // The value in shape, without the final line break.
    [[nodiscard]] static std::string Layout(const nlohmann::ordered_json& value);
};
