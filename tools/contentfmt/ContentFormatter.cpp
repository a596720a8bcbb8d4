/*
 * Parses a content file's JSON, optionally replaces enumeration numbers with their names, and
 * prints the value again in one fixed shape. Format drives it in a set order: the parse and the
 * repeated-key check can end the run early, then EnumerationPass walks scene and prefab documents,
 * and Layout prints last so that line widths are measured on the names already put in. The pass
 * edits the document in place and adds its faults and count to the same Result that Format
 * returns. Printing is recursive: Write tries one line through Inline, then packed lines, then one
 * entry per line.
 */
#include "tools/contentfmt/ContentFormatter.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/FieldCodec.h"

#include <algorithm>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

// Compared with std::string sizes, so it counts bytes: a non-ASCII letter takes up more than one
// of the 120.
constexpr size_t kLineWidth = 120;
constexpr int kInlineDepth = 3;

bool EndsWith(const std::string& text, const std::string& ending) {
    // The size test must come first, as the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Scalars 0, a list or object of scalars 1, and so on.
int Depth(const Json& value) {
    // An empty list or object doesn't stop here; its loop runs zero times and it gets depth 1.
    if (!value.is_structured()) return 0;
    int deepest = 0;
    for (const Json& item : value) deepest = std::max(deepest, Depth(item));
    return deepest + 1;
}

std::string Inline(const Json& value) {
    if (!value.is_structured()) return value.dump();
    std::string text = value.is_object() ? "{" : "[";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) text += ", ";
        first = false;
        // The key goes through a Json string so that it gets its quotes and escapes.
        if (value.is_object()) text += Json(it.key()).dump() + ": ";
        text += Inline(*it);
    }
    return text + (value.is_object() ? "}" : "]");
}

// Small parts of a list that may share lines: scalars, lists of scalars and objects
// of one scalar ({"ref": "x"}).
bool Packs(const Json& item) {
    if (!item.is_structured()) return true;
    // An empty list has depth 1 and packs, while an empty object fails the size test below and
    // keeps its list from packing.
    if (item.is_array()) return Depth(item) == 1;
    return item.size() == 1 && !item.begin()->is_structured();
}

// As many parts on each line as fit.
void WritePacked(std::string& out, const Json& list, size_t indent) {
    out += "[\n";
    std::string line;
    for (const Json& item : list) {
        const std::string text = Inline(item);
        // Counts the indent, the line so far, ", ", the new part and a closing comma. With indent
        // 2 and 100 characters collected, a part of 13 gives 2+2+100+2+13+1 = 120 and stays; one
        // of 14 starts a new line. A part too wide by itself still gets a line, because an empty
        // line is never flushed.
        if (!line.empty() && indent + 2 + line.size() + 2 + text.size() + 1 > kLineWidth) {
            out.append(indent + 2, ' ');
            out += line + ",\n";
            line.clear();
        }
        line += (line.empty() ? "" : ", ") + text;
    }
    // The last line is still pending here. It holds at least one part, since Write handles empty
    // lists before calling this.
    out.append(indent + 2, ' ');
    out += line + "\n";
    out.append(indent, ' ');
    out += "]";
}

// `lead` is what stands before the value on its line after the indent (its key).
void Write(std::string& out, const Json& value, size_t indent, size_t lead) {
    // The caller has already written the indent and key, and adds the comma and line break after
    // the return. Empty containers end here as [] or {}.
    if (!value.is_structured() || value.empty()) {
        out += Inline(value);
        return;
    }
    if (Depth(value) <= kInlineDepth) {
        const std::string line = Inline(value);
        // One column for the comma that may follow.
        if (indent + lead + line.size() + 1 <= kLineWidth) {
            out += line;
            return;
        }
    }
    const bool isObject = value.is_object();
    // A list whose parts all pack nests at most two levels, so it gets here only when its single
    // line was too wide. Objects never pack; their keys stay one per line.
    if (!isObject && std::all_of(value.begin(), value.end(), Packs)) {
        WritePacked(out, value, indent);
        return;
    }
    out += isObject ? "{\n" : "[\n";
    size_t index = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++index) {
        out.append(indent + 2, ' ');
        size_t keyLength = 0;
        if (isObject) {
            const std::string key = Json(it.key()).dump() + ": ";
            out += key;
            keyLength = key.size();
        }
        // The key length goes along as lead: at indent 4 after a 9-character key, a value of up to
        // 106 characters stays on the line (4+9+106+1 = 120).
        Write(out, *it, indent + 2, keyLength);
        if (index + 1 < value.size()) out += ",";
        out += "\n";
    }
    out.append(indent, ' ');
    out += isObject ? "}" : "]";
}

// The scalar as the engine's reader sees it, for the refusal text.
nlohmann::json Scalar(const Json& value) {
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_string()) return value.get<std::string>();
    return nlohmann::json::parse(value.dump());
}

// Walks the objects of a scene or template document and checks (or names) the
// enumerations of their registered components.
class EnumerationPass {
public:
    EnumerationPass(bool nameEnumerations, ContentFormatter::Result& result)
        : nameEnumerations(nameEnumerations), result(result) {}

    // Takes both forms, a list under "objects" and a single root under "object"; a document with
    // neither passes through unchanged.
    void Document(Json& document) {
        if (!document.is_object()) return;
        if (const auto list = document.find("objects"); list != document.end() && list->is_array())
            for (Json& entry : *list) Object(entry);
        if (const auto root = document.find("object"); root != document.end()) Object(*root);
    }

private:
    void Object(Json& entry) {
        if (!entry.is_object()) return;
        const std::string name = NameOf(entry);
        if (const auto components = entry.find("components"); components != entry.end() && components->is_array()) {
            for (Json& component : *components) {
                if (!component.is_object()) continue;
                const auto type = component.find("type");
                if (type == component.end() || !type->is_string()) continue;
                Fields(name, type->get<std::string>(), component);
            }
        }
        Children(entry);
        if (const auto overrides = entry.find("overrides"); overrides != entry.end()) Overrides(name, *overrides);
    }

    // Here components are an object keyed by type name, not a list with "type" entries. Overridden
    // children extend the name used in fault texts, as in Parent/Child, while added children are
    // whole objects and go back through Object under their own names.
    void Overrides(const std::string& name, Json& overrides) {
        if (!overrides.is_object()) return;
        if (const auto components = overrides.find("components");
            components != overrides.end() && components->is_object())
            for (auto it = components->begin(); it != components->end(); ++it) Fields(name, it.key(), it.value());
        if (const auto children = overrides.find("children"); children != overrides.end() && children->is_object())
            for (auto it = children->begin(); it != children->end(); ++it) Overrides(name + "/" + it.key(), it.value());
        Children(overrides, "addChildren");
    }

    // "children" of an object, "addChildren" of overrides.
    void Children(Json& entry, const char* key = "children") {
        if (const auto children = entry.find(key); children != entry.end() && children->is_array())
            for (Json& child : *children) Object(child);
    }

    void Fields(const std::string& objectName, const std::string& typeName, Json& fields) {
        const ComponentType* type = ComponentRegistry::Find(typeName);
        // A type the registry doesn't know is passed over without a fault, as are unknown fields
        // below.
        if (!type || !fields.is_object()) return;
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (it.key() == "type" || it.key() == "id") continue;
            const ComponentField* field = ComponentRegistry::FindField(*type, it.key());
            if (!field || !field->shape.HoldsEnumeration()) continue;
            Value(field->shape, it.value(), "object [" + objectName + "]: " + typeName + "." + it.key());
        }
    }

    // Follows the field's shape down to its enumerations and extends the path on the way, for
    // example Type.field[1].key. A value that doesn't match a list or record shape is left alone
    // and adds no fault.
    void Value(const FieldShape& shape, Json& value, const std::string& where) {
        switch (shape.kind) {
            case FieldShape::Kind::Other: return;
            case FieldShape::Kind::Enumeration: Enumeration(shape, value, where); return;
            case FieldShape::Kind::List:
                if (!value.is_array() || !shape.element) return;
                for (size_t i = 0; i < value.size(); ++i)
                    Value(*shape.element, value[i], where + "[" + std::to_string(i) + "]");
                return;
            case FieldShape::Kind::Record:
                if (!value.is_object()) return;
                for (const auto& [key, part] : shape.fields)
                    if (const auto found = value.find(key); found != value.end())
                        Value(part, *found, where + "." + key);
                return;
        }
    }

    void Enumeration(const FieldShape& shape, Json& value, const std::string& where) {
        // A known name is accepted in either mode. A number is replaced only when naming is on and
        // the shape has a name for it; everything else, including a valid number when naming is
        // off, becomes a fault.
        if (value.is_string() && shape.HasName(value.get<std::string>())) return;
        if (value.is_number_integer() && nameEnumerations) {
            if (const std::string* name = shape.NameOf(value.get<long long>())) {
                // Assigns to the element in place, so the iterators of the callers' loops stay
                // valid.
                value = *name;
                ++result.named;
                return;
            }
        }
        result.faults.push_back(where + " " + FieldRead::Refusal(shape, Scalar(value)));
    }

    static std::string NameOf(const Json& entry) {
        if (const auto name = entry.find("name"); name != entry.end() && name->is_string()) return name->get<std::string>();
        if (const auto path = entry.find("template"); path != entry.end() && path->is_string())
            return "instance of " + path->get<std::string>();
        return "GameObject";
    }

    bool nameEnumerations;
    ContentFormatter::Result& result;
};

}  // namespace

std::string ContentFormatter::Layout(const nlohmann::ordered_json& value) {
    std::string out;
    Write(out, value, 0, 0);
    return out;
}

ContentFormatter::Result ContentFormatter::Format(const std::string& text, const std::string& fileName,
                                                  bool nameEnumerations) {
    Result result;
    // Keys met so far in each object being parsed: a repeated key would be lost.
    std::vector<std::set<std::string>> keys;
    std::string repeated;
    // Keeps one key set per open object, innermost last, so {"a": {"x": 1}, "b": {"x": 2}} passes
    // while {"x": 1, "x": 2} is caught. Only the first repeated key is remembered.
    const Json::parser_callback_t watchKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        else if (event == Json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
        else if (event == Json::parse_event_t::key && !keys.empty() && !keys.back().insert(parsed.get<std::string>()).second &&
                 repeated.empty())
            repeated = parsed.get<std::string>();
        // Returning false would make the parser drop the value.
        return true;
    };
    Json document;
    try {
        document = Json::parse(text, watchKeys);
    } catch (const Json::exception& error) {
        result.error = error.what();
        return result;
    }
    if (!repeated.empty()) {
        result.error = "the key [" + repeated + "] is given twice in one object";
        return result;
    }
    // Other files are only laid out, and their numbers are never looked at as enumerations.
    if (EndsWith(fileName, ".scene.json") || EndsWith(fileName, ".prefab.json"))
        EnumerationPass(nameEnumerations, result).Document(document);
    try {
        result.text = Layout(document) + "\n";
    } catch (const Json::exception& error) {
        result.error = error.what();   // text that is not UTF-8
        return result;
    }
    // Set only once the text is complete; the command line tool leaves a file untouched while this
    // is false. Enumeration faults don't prevent it.
    result.parsed = true;
    return result;
}
