#pragma once
// Small null-safe operations over XML documents (pugixml): loading from text, bytes,
// a text resource or a file (with a scrambled ".data" copy as fallback), reading child
// and attribute values as text, numbers, flags, vectors, rotations and colours,
// writing value elements, and scrambling files.

#include "platform/core/Math.h"
#include "platform/core/Var.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TextAsset;

using XmlDocument = std::shared_ptr<pugi::xml_document>;

// Nodes are pugixml handles: an empty handle is the "null" node, and every reader
// answers its default for it. A node path is an XPath relative to the node ("id",
// "Assets/asset"); an empty path selects nothing.
class CXml {
public:
    // The byte every scrambled byte is combined with (exclusive or). Scrambling is
    // obfuscation, not security: anyone holding the game can undo it. Files scrambled
    // with one key read back only with the same key, so the value never changes.
    static constexpr std::uint8_t scrambleKey = 0x5A;
    // Elements inside each other that a loaded document may hold (the weapon
    // catalogue nests 3); a deeper one does not load.
    static constexpr int maximumDepth = 64;

    // Loading. A text that is not well-formed XML answers null and, when `failure` is
    // given, the parser's reason there; these forms leave the logging to the caller.
    [[nodiscard]] static XmlDocument LoadXml(std::string_view xmldata, std::string* failure = nullptr);
    // The bytes read as UTF-8.
    [[nodiscard]] static XmlDocument LoadXml(std::span<const std::uint8_t> bytes, std::string* failure = nullptr);
    // The bytes with their encoding detected from a byte-order mark or the declaration.
    [[nodiscard]] static XmlDocument Load(std::span<const std::uint8_t> bytes, std::string* failure = nullptr);
    // Null for a null resource.
    [[nodiscard]] static XmlDocument Load(const TextAsset* resource, std::string* failure = nullptr);
    // The file, or when it is missing its scrambled copy (EncodeXmlPath); null for an
    // empty path, when neither exists, or on a failure, which is logged.
    [[nodiscard]] static XmlDocument Load(const std::string& filepath);
    // Writes the document as UTF-8 with a byte-order mark over an existing file;
    // nothing when the file does not exist or no document is given.
    static void Save(const std::string& filepath, const XmlDocument& document);

    // Reading text; null for a null node, an empty path or name, or nothing selected.
    [[nodiscard]] static std::optional<std::string> GetValue(pugi::xml_node node);
    [[nodiscard]] static std::optional<std::string> GetChildValue(pugi::xml_node node, std::string_view path);
    [[nodiscard]] static std::optional<std::string> GetAttributesValue(pugi::xml_node node, std::string_view name);
    [[nodiscard]] static std::optional<std::string> GetChildAttributesValue(pugi::xml_node node, std::string_view childname,
                                                                            std::string_view name);

    // Reading numbers and flags; 0 or false by default. The child forms log non-empty
    // text that is not a number ("정수가 아닙니다. : <text>" for the integer forms);
    // the attribute forms answer 0 quietly.
    [[nodiscard]] static int GetChildInt(pugi::xml_node node, std::string_view path);
    // Only texts that are 32-bit integers are accepted; negative ones give 0.
    [[nodiscard]] static std::uint64_t GetChildULong(pugi::xml_node node, std::string_view path);
    [[nodiscard]] static std::int64_t GetChildLong(pugi::xml_node node, std::string_view path);
    [[nodiscard]] static float GetChildFloat(pugi::xml_node node, std::string_view path);
    // True only for the exact text "True".
    [[nodiscard]] static bool GetChildBoolean(pugi::xml_node node, std::string_view path);
    [[nodiscard]] static int GetAttributesValueInt(pugi::xml_node node, std::string_view name);
    // Negative texts give 0.
    [[nodiscard]] static std::uint32_t GetAttributesValueUInt(pugi::xml_node node, std::string_view name);
    // Only texts that are 32-bit integers are accepted.
    [[nodiscard]] static std::int64_t GetAttributesValueLong(pugi::xml_node node, std::string_view name);
    [[nodiscard]] static float GetAttributesValueFloat(pugi::xml_node node, std::string_view name);
    // True for "true" in any letter case, or exactly "1".
    [[nodiscard]] static bool GetAttributesValueBoolean(pugi::xml_node node, std::string_view name);
    // convertVector3 of the child's text; the zero vector when there is none.
    [[nodiscard]] static Vector3 GetChildVector(pugi::xml_node node, std::string_view path);
    [[nodiscard]] static Vector3 GetChildValueVector(pugi::xml_node node, std::string_view path) {
        return GetChildVector(node, path);
    }
    // convertQuaternion of the child's text; the identity when there is none.
    [[nodiscard]] static Quaternion GetChildQuaternion(pugi::xml_node node, std::string_view path);
    [[nodiscard]] static Quaternion GetChildValueQuaternion(pugi::xml_node node, std::string_view path) {
        return GetChildQuaternion(node, path);
    }

    // Text converters. Parts are split at blanks, or at "," when that gives two parts
    // or fewer; a part that is not a number reads as 0.
    // x, y, z; missing parts 0. Blanks and "," around a part are ignored, so
    // "1, 2, 3" reads as (1, 2, 3).
    [[nodiscard]] static Vector3 convertVector3(std::string_view text);
    // "(", ")" and blanks removed, then x, y, z, w split at ","; missing parts 0 (w
    // too: the identity belongs to a missing text, see GetChildQuaternion).
    [[nodiscard]] static Quaternion convertQuaternion(std::string_view text);
    // Red, green, blue: integers over 255, other parts 0. Alpha: an integer over 255,
    // else a decimal taken as it is; 1 without a fourth part. Empty text gives white.
    [[nodiscard]] static Color convertColor(std::string_view text);

    // Writing: appends under `writer` an element named `column` holding the value's
    // text; nothing for a null writer or an empty column.
    static void WriteNodeValue(pugi::xml_node writer, std::string_view column, const std::string& value);
    // Nothing for a null text.
    static void WriteNodeValue(pugi::xml_node writer, std::string_view column, const char* value);
    // The boxed value's text; nothing for an empty box.
    static void WriteNodeValue(pugi::xml_node writer, std::string_view column, const Var& value);
    // "x,y,z" in plain decimals.
    static void WriteNodeValue(pugi::xml_node writer, std::string_view column, Vector3 value);
    // "x,y,z,w" in plain decimals.
    static void WriteNodeValue(pugi::xml_node writer, std::string_view column, Quaternion value);
    // "True" or "False".
    static void WriteNodeValue(pugi::xml_node writer, std::string_view column, bool value);

    // Scrambling.
    // Combines the bytes at 0, density, 2 x density, ... with the key in place; nothing
    // for a density of 0 or less. Density 1 gives the form Decode reads.
    static std::vector<std::uint8_t>& Encode(std::vector<std::uint8_t>& bytes, int density);
    // A copy whose bytes at 0, 1024, 2048, ... are combined with the key; the input
    // unchanged for a density of 0 or less.
    [[nodiscard]] static std::vector<std::uint8_t> CopyEncode(const std::vector<std::uint8_t>& bytes, int density);
    // Every byte combined with the key, read as UTF-8; null for no bytes. The input
    // is left as it was.
    [[nodiscard]] static std::optional<std::string> Decode(std::span<const std::uint8_t> bytes);
    // Decode of the file's bytes; null for an empty path or a missing file.
    [[nodiscard]] static std::optional<std::string> Decode(const std::string& filepath);
    // Scrambles every byte of the file: over itself, or with `ext_change` into the
    // scrambled copy's path, deleting the file read. Nothing for a missing file.
    static void Encode(const std::string& filepath, bool ext_change);
    // The scrambled copy's path: dir/name.xml gives dir/name.data, name.xml gives
    // name.data. Empty for an empty path.
    [[nodiscard]] static std::string EncodeXmlPath(const std::string& filepath);
};
