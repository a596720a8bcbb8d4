/*
 * Turns XML text, bytes or files into shared pugixml documents, reads values out of them with
 * quiet defaults, appends value elements, and scrambles files byte by byte. The loaders all end in
 * Parse, which refuses text that is not well-formed or nests too deeply, and the recursive text
 * reading relies on that limit. Child readers go from an XPath to the joined text and then to a
 * strict whole-text conversion; attribute readers look the name up directly. No state is kept
 * between calls. Node handles do not own their document, so the caller must hold the XmlDocument
 * while using them.
 */
#include "framework/data/CXml.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/TextAsset.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr int copyEncodeSpacing = 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Narrows the view without copying, so the result points into the caller's text and lives only as
// long as that does. The characters in extra are stripped together with blanks in any mixture:
// with "," as extra, " ,2, " becomes "2".
std::string_view Trim(std::string_view text, std::string_view extra = {}) {
    const auto strip = [&](char c) { return IsBlank(c) || extra.find(c) != std::string_view::npos; };
    while (!text.empty() && strip(text.front())) text.remove_prefix(1);
    while (!text.empty() && strip(text.back())) text.remove_suffix(1);
    return text;
}

// Whole-text number reading, culture-free; a "+" sign is allowed.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    text = Trim(text);
    // from_chars rejects a leading plus, so one is dropped here: "+5" reads as 5. "+-5" keeps its
    // plus and a lone "+" stays whole, so both fail below.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* last = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), last, out);
    // The number must reach the end of the text, so "12abc" fails, and so does a value too large
    // for T. After a failure out may already hold the leading digits (12 in that example), so
    // callers must look at the result before using it.
    return error == std::errc() && stop == last;
}

float FloatOrZero(std::string_view text) {
    float value = 0.0f;
    return ParseWhole(text, value) ? value : 0.0f;
}

// Empty parts are kept, because callers pick parts by position: "1,,3" gives "1", "" and "3",
// leaving the 3 in third place. Even empty text gives one part, an empty one. The views point into
// the given text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t at = text.find(separator, begin);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(begin));
            return parts;
        }
        parts.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
}

// Blank-separated parts, or comma-separated ones when blanks give two parts or fewer.
std::vector<std::string_view> SplitParts(std::string_view text) {
    std::vector<std::string_view> parts = Split(text, ' ');
    // "1,2,3" holds no blank and comes out as one part, so it is split again at commas into three.
    // "1, 2, 3" already gives three parts at the blanks, with the commas still attached to the
    // first two.
    if (parts.size() <= 2) parts = Split(text, ',');
    return parts;
}

bool IsNumber(std::string_view text) { return LibraryBase::IsNumber(std::string(text)); }
bool IsSingle(std::string_view text) { return LibraryBase::IsSingle(std::string(text)); }

// Joins the text and CDATA pieces below the node in document order, so an element holding "a", a
// child with "b", then "c" gives "abc". The recursion goes as deep as the document, which is what
// the nesting limit in Parse bounds.
void AppendInnerText(pugi::xml_node node, std::string& out) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        out += node.value();
        return;
    }
    for (pugi::xml_node child : node.children()) AppendInnerText(child, out);
}

std::string InnerText(const pugi::xpath_node& selected) {
    // An XPath may select an attribute instead of an element, for example "@type"; its value is
    // then the text, since it has no child nodes to walk.
    if (selected.attribute()) return selected.attribute().value();
    std::string text;
    AppendInnerText(selected.node(), text);
    return text;
}

// Gives the first match in document order. pugixml throws when an expression does not compile;
// catching it here makes a malformed path behave like one that matches nothing, apart from the
// warning, so the readers above need no handling of their own.
pugi::xpath_node SelectFirst(pugi::xml_node node, std::string_view path) {
    if (!node || path.empty()) return {};
    const std::string query(path);
    try {
        return node.select_node(query.c_str());
    } catch (const pugi::xpath_exception& error) {
        Log::Warning("CXml: [%s] is not a node path (%s), selecting nothing", query.c_str(), error.what());
        return {};
    }
}

// The 32-bit integer of a text that LibraryBase::IsNumber accepts; other non-empty
// text is logged. Empty or absent text gives nullopt without a line.
std::optional<int> ReadInteger(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    int value = 0;
    // Both tests must pass: ParseWhole also enforces the range of int, so "3000000000" is logged
    // and dropped instead of wrapping round.
    if (IsNumber(*text) && ParseWhole(*text, value)) return value;
    Log::Warning("정수가 아닙니다. : %s", text->c_str());
    return std::nullopt;
}

// The same two tests as ReadInteger without the warning, which is what keeps the attribute readers
// quiet.
std::optional<int> ReadAttributeInteger(const std::optional<std::string>& text) {
    int value = 0;
    if (text && IsNumber(*text) && ParseWhole(*text, value)) return value;
    return std::nullopt;
}

std::string PlainDecimal(float value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that read back as the same float,
    // and fixed rules out exponents: 0.1 gives "0.1" and 1 gives "1". The decimal point does not
    // depend on the locale, which matters because the writers join components with commas. The
    // longest fixed form of a finite float fits in the 64 characters.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& filepath) {
    // Binary mode keeps line-end translation away from the bytes, which scrambling needs to be
    // exact. An empty file gives an empty vector; nullopt means the file did not open.
    std::ifstream file(filepath, std::ios::binary);
    if (!file) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WriteBytes(const std::string& filepath, std::span<const std::uint8_t> bytes) {
    std::ofstream file(filepath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool FileExists(const std::string& filepath) {
    std::error_code error;
    // The overload taking an error code reports failures as false instead of throwing. A directory
    // does not count as a file.
    return !filepath.empty() && std::filesystem::is_regular_file(filepath, error);
}

// The deepest nesting of elements below `root`, walked without recursion and
// stopping once it passes `limit`.
int Depth(pugi::xml_node root, int limit) {
    int depth = 0;
    int deepest = 0;
    pugi::xml_node node = root.first_child();
    if (node) depth = 1;
    while (node && deepest <= limit) {
        deepest = std::max(deepest, depth);
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // At the last sibling, climbs until an ancestor has a next one, lowering depth with each
        // step so that it matches the node visited next. Reaching root means the whole tree has
        // been walked.
        while (node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        node = node == root ? pugi::xml_node() : node.next_sibling();
    }
    return deepest;
}

XmlDocument Parse(const void* data, size_t size, pugi::xml_encoding encoding, std::string* failure) {
    auto document = std::make_shared<pugi::xml_document>();
    // load_buffer copies the input, so the caller's bytes may go away afterwards. The default
    // parse options drop comments and whitespace-only text, so a document that is loaded and then
    // saved comes back without them. Empty input counts as a failure.
    const pugi::xml_parse_result result = document->load_buffer(data, size, pugi::parse_default, encoding);
    if (!result) {
        if (failure) *failure = Format("%s at offset %td", result.description(), result.offset);
        return nullptr;
    }
    // The readers walk a document recursively; a deeper one is refused whole.
    if (Depth(*document, CXml::maximumDepth) > CXml::maximumDepth) {
        if (failure) *failure = Format("it nests elements deeper than %d", CXml::maximumDepth);
        return nullptr;
    }
    return document;
}

void AppendValue(pugi::xml_node writer, std::string_view column, const std::string& text) {
    // append_child never replaces: writing the same column twice leaves two elements, and
    // GetChildValue with that name then reads the first.
    if (!writer || column.empty()) return;
    writer.append_child(std::string(column).c_str()).text().set(text.c_str());
}

}  // namespace

// Loading.

XmlDocument CXml::LoadXml(std::string_view xmldata, std::string* failure) {
    return Parse(xmldata.data(), xmldata.size(), pugi::encoding_utf8, failure);
}

XmlDocument CXml::LoadXml(std::span<const std::uint8_t> bytes, std::string* failure) {
    return Parse(bytes.data(), bytes.size(), pugi::encoding_utf8, failure);
}

XmlDocument CXml::Load(std::span<const std::uint8_t> bytes, std::string* failure) {
    return Parse(bytes.data(), bytes.size(), pugi::encoding_auto, failure);
}

XmlDocument CXml::Load(const TextAsset* resource, std::string* failure) {
    if (!resource) return nullptr;
    const std::string& bytes = resource->bytes();
    return Parse(bytes.data(), bytes.size(), pugi::encoding_auto, failure);
}

XmlDocument CXml::Load(const std::string& filepath) {
    if (filepath.empty()) return nullptr;
    std::string failure;
    // An existing plain file decides the outcome: if it does not parse, the scrambled copy is not
    // tried.
    if (FileExists(filepath)) {
        const auto bytes = ReadBytes(filepath);
        XmlDocument document = bytes ? Load(*bytes, &failure) : nullptr;
        if (!bytes) failure = "the file could not be read";
        if (!document) Log::Warning("Error loading %s:\n%s", filepath.c_str(), failure.c_str());
        return document;
    }
    const std::string copy = EncodeXmlPath(filepath);
    if (!FileExists(copy)) return nullptr;
    // The copy is unscrambled in memory and parsed as UTF-8, whereas the plain file has its
    // encoding detected.
    const std::optional<std::string> text = Decode(copy);
    XmlDocument document = text ? LoadXml(*text, &failure) : nullptr;
    if (!text) failure = "the file is empty";
    if (!document) Log::Warning("Error loading %s:\n%s", copy.c_str(), failure.c_str());
    return document;
}

void CXml::Save(const std::string& filepath, const XmlDocument& document) {
    if (!document || !FileExists(filepath)) return;
    if (!document->save_file(filepath.c_str(), "\t", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf8))
        Log::Warning("CXml: [%s] could not be written", filepath.c_str());
}

// Reading text.

std::optional<std::string> CXml::GetValue(pugi::xml_node node) {
    if (!node) return std::nullopt;
    return InnerText(pugi::xpath_node(node));
}

std::optional<std::string> CXml::GetChildValue(pugi::xml_node node, std::string_view path) {
    const pugi::xpath_node selected = SelectFirst(node, path);
    if (!selected) return std::nullopt;
    return InnerText(selected);
}

std::optional<std::string> CXml::GetAttributesValue(pugi::xml_node node, std::string_view name) {
    if (!node || name.empty()) return std::nullopt;
    const pugi::xml_attribute attribute = node.attribute(std::string(name).c_str());
    // An absent attribute gives nullopt, while one that is present but empty gives an empty
    // string, so callers can tell them apart.
    if (!attribute) return std::nullopt;
    return std::string(attribute.value());
}

std::optional<std::string> CXml::GetChildAttributesValue(pugi::xml_node node, std::string_view childname,
                                                         std::string_view name) {
    // A childname that selects an attribute or nothing yields an empty node here, which
    // GetAttributesValue answers with nullopt.
    return GetAttributesValue(SelectFirst(node, childname).node(), name);
}

// Reading numbers and flags.

int CXml::GetChildInt(pugi::xml_node node, std::string_view path) {
    return ReadInteger(GetChildValue(node, path)).value_or(0);
}

std::uint64_t CXml::GetChildULong(pugi::xml_node node, std::string_view path) {
    const int value = ReadInteger(GetChildValue(node, path)).value_or(0);
    return value < 0 ? 0 : static_cast<std::uint64_t>(value);
}

std::int64_t CXml::GetChildLong(pugi::xml_node node, std::string_view path) {
    const std::optional<std::string> text = GetChildValue(node, path);
    if (!text || text->empty()) return 0;
    std::int64_t value = 0;
    // Unlike the other integer readers this one parses straight into 64 bits, so "3000000000" is
    // read in full where GetChildInt would log it and give 0.
    if (ParseWhole(*text, value)) return value;
    Log::Warning("정수가 아닙니다. : %s", text->c_str());
    return 0;
}

float CXml::GetChildFloat(pugi::xml_node node, std::string_view path) {
    const std::optional<std::string> text = GetChildValue(node, path);
    if (!text || text->empty()) return 0.0f;
    float value = 0.0f;
    if (ParseWhole(*text, value)) return value;
    Log::Warning("CXml: [%s] is not a number, reading 0", text->c_str());
    return 0.0f;
}

bool CXml::GetChildBoolean(pugi::xml_node node, std::string_view path) {
    const std::optional<std::string> text = GetChildValue(node, path);
    // Matches the spelling WriteNodeValue uses for flags, so written flags read back; "true" and
    // "1" are false here, unlike in the attribute form.
    return text && *text == "True";
}

int CXml::GetAttributesValueInt(pugi::xml_node node, std::string_view name) {
    return ReadAttributeInteger(GetAttributesValue(node, name)).value_or(0);
}

std::uint32_t CXml::GetAttributesValueUInt(pugi::xml_node node, std::string_view name) {
    const int value = ReadAttributeInteger(GetAttributesValue(node, name)).value_or(0);
    return value < 0 ? 0u : static_cast<std::uint32_t>(value);
}

std::int64_t CXml::GetAttributesValueLong(pugi::xml_node node, std::string_view name) {
    return ReadAttributeInteger(GetAttributesValue(node, name)).value_or(0);
}

float CXml::GetAttributesValueFloat(pugi::xml_node node, std::string_view name) {
    const std::optional<std::string> text = GetAttributesValue(node, name);
    return text && IsSingle(*text) ? FloatOrZero(*text) : 0.0f;
}

bool CXml::GetAttributesValueBoolean(pugi::xml_node node, std::string_view name) {
    const std::optional<std::string> text = GetAttributesValue(node, name);
    if (!text) return false;
    if (*text == "1") return true;
    if (text->size() != 4) return false;
    std::string lower;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (const char c : *text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "true";
}

Vector3 CXml::GetChildVector(pugi::xml_node node, std::string_view path) {
    const std::optional<std::string> text = GetChildValue(node, path);
    return text ? convertVector3(*text) : Vector3(0.0f);
}

Quaternion CXml::GetChildQuaternion(pugi::xml_node node, std::string_view path) {
    const std::optional<std::string> text = GetChildValue(node, path);
    // The constructor takes w first, so this is w = 1 with x, y and z at 0.
    return text ? convertQuaternion(*text) : Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

// Text converters.

Vector3 CXml::convertVector3(std::string_view text) {
    const std::vector<std::string_view> parts = SplitParts(text);
    Vector3 result(0.0f);
    // Stripping commas is what lets "1, 2, 3" work: its blank-separated parts are "1,", "2," and
    // "3".
    for (size_t i = 0; i < 3 && i < parts.size(); ++i) result[static_cast<int>(i)] = FloatOrZero(Trim(parts[i], ","));
    return result;
}

Quaternion CXml::convertQuaternion(std::string_view text) {
    // With brackets and blanks gone the comma is the sole separator: "(0, 0, 0, 1)" becomes
    // "0,0,0,1". Numbers separated by blanks alone would run together into one part.
    std::string kept;
    for (const char c : text)
        if (c != '(' && c != ')' && c != ' ') kept += c;
    const std::vector<std::string_view> parts = Split(kept, ',');
    float xyzw[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < 4 && i < parts.size(); ++i) xyzw[i] = IsSingle(parts[i]) ? FloatOrZero(parts[i]) : 0.0f;
    // The text order is x, y, z, w but the constructor wants w first, hence the fourth value in
    // front.
    return Quaternion(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
}

Color CXml::convertColor(std::string_view text) {
    if (text.empty()) return Color{1.0f, 1.0f, 1.0f, 1.0f};
    const std::vector<std::string_view> parts = SplitParts(text);
    // Turns one part into a fraction of 255 without clamping: "128" gives about 0.502 and "510"
    // gives 2. A missing or non-integer part gives 0.
    const auto channel = [&](size_t i) {
        int value = 0;
        return i < parts.size() && IsNumber(parts[i]) && ParseWhole(parts[i], value) ? static_cast<float>(value) / 255.0f
                                                                                     : 0.0f;
    };
    Color color{channel(0), channel(1), channel(2), 1.0f};
    if (parts.size() > 3) {
        const std::string_view alpha = parts[3];
        // The integer test comes first, so an alpha of "128" is divided by 255 while "0.5" is
        // taken as it is. An alpha of "1" therefore means 1/255, not opaque.
        if (IsNumber(alpha)) {
            color.a = channel(3);
        } else {
            color.a = IsSingle(alpha) ? FloatOrZero(alpha) : 0.0f;
        }
    }
    return color;
}

// Writing.

void CXml::WriteNodeValue(pugi::xml_node writer, std::string_view column, const std::string& value) {
    AppendValue(writer, column, value);
}

// Needed as its own overload: a string literal would otherwise convert to bool in preference to
// std::string and be written as "True".
void CXml::WriteNodeValue(pugi::xml_node writer, std::string_view column, const char* value) {
    if (value) AppendValue(writer, column, value);
}

void CXml::WriteNodeValue(pugi::xml_node writer, std::string_view column, const Var& value) {
    if (!value.IsEmpty()) AppendValue(writer, column, value.ToString());
}

void CXml::WriteNodeValue(pugi::xml_node writer, std::string_view column, Vector3 value) {
    // The form has no blanks, so convertVector3 falls back to splitting at commas and reads the
    // same three values.
    AppendValue(writer, column, PlainDecimal(value.x) + "," + PlainDecimal(value.y) + "," + PlainDecimal(value.z));
}

void CXml::WriteNodeValue(pugi::xml_node writer, std::string_view column, Quaternion value) {
    AppendValue(writer, column,
                PlainDecimal(value.x) + "," + PlainDecimal(value.y) + "," + PlainDecimal(value.z) + "," +
                    PlainDecimal(value.w));
}

void CXml::WriteNodeValue(pugi::xml_node writer, std::string_view column, bool value) {
    AppendValue(writer, column, value ? "True" : "False");
}

// Scrambling.

std::vector<std::uint8_t>& CXml::Encode(std::vector<std::uint8_t>& bytes, int density) {
    if (density <= 0) return bytes;
    // Exclusive or undoes itself, so a second call with the same density restores the bytes. For 5
    // bytes and density 2 the positions 0, 2 and 4 change. The check above also guards this loop,
    // which would never advance with a step of 0.
    for (size_t i = 0; i < bytes.size(); i += static_cast<size_t>(density)) bytes[i] ^= scrambleKey;
    return bytes;
}

std::vector<std::uint8_t> CXml::CopyEncode(const std::vector<std::uint8_t>& bytes, int density) {
    std::vector<std::uint8_t> copy = bytes;
    if (density <= 0) return copy;
    // The density only switches the change on or off; the step is always copyEncodeSpacing. A copy
    // of 2500 bytes changes at 0, 1024 and 2048. Decode does not restore this form, because it
    // combines every byte.
    for (size_t i = 0; i < copy.size(); i += copyEncodeSpacing) copy[i] ^= scrambleKey;
    return copy;
}

std::optional<std::string> CXml::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    std::string text(bytes.size(), '\0');
    for (size_t i = 0; i < bytes.size(); ++i) text[i] = static_cast<char>(bytes[i] ^ scrambleKey);
    return text;
}

std::optional<std::string> CXml::Decode(const std::string& filepath) {
    if (!FileExists(filepath)) return std::nullopt;
    const auto bytes = ReadBytes(filepath);
    if (!bytes) return std::nullopt;
    return Decode(std::span<const std::uint8_t>(*bytes));
}

void CXml::Encode(const std::string& filepath, bool ext_change) {
    if (!FileExists(filepath)) return;
    std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(filepath);
    if (!bytes) return;
    // Density 1 touches every byte, as Decode expects. Without ext_change, running this twice on a
    // file brings back its first content.
    Encode(*bytes, 1);
    const std::string target = ext_change ? EncodeXmlPath(filepath) : filepath;
    if (!WriteBytes(target, *bytes)) {
        Log::Warning("CXml: [%s] could not be written, [%s] left as it was", target.c_str(), filepath.c_str());
        return;
    }
    // A file that already has the copy's name was just overwritten, not copied.
    if (target == filepath) return;
    std::error_code error;
    // Reached only after the copy has been written, so a failed write never costs the source file.
    // Load with the old path then finds the copy. A failed removal is ignored and leaves both
    // files, in which case Load prefers the plain one.
    std::filesystem::remove(filepath, error);
}

std::string CXml::EncodeXmlPath(const std::string& filepath) {
    if (filepath.empty()) return {};
    return LibraryBase::GetPath(filepath) + LibraryBase::GetFileName(filepath) + ".data";
}
