/*
 * Turns JSON values into field values and supplies what that needs: object ids, delayed
 * references, and messages for values that do not fit. While content is read, ids are collected
 * and work that must wait is queued; ResolveAll then runs the queue. The readers answer false for
 * a value of the wrong form and leave the target as it was, and the shape of a field supplies the
 * wording of the refusal. Conversions between a game object and its components go through
 * RefResolve.
 */
#include "platform/content/FieldCodec.h"

#include "platform/content/ResourceCache.h"
#include "platform/core/Log.h"
#include "platform/core/Var.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <limits>

void ReadContext::Name(const std::string& id, Object& object) {
    if (ids.contains(id)) Warn("id [" + id + "] is used twice; the first object keeps it");
    else ids[id] = &object;
}

Object* ReadContext::FindId(const std::string& id) const {
    const auto it = ids.find(id);
    return it == ids.end() ? nullptr : it->second;
}

// Drops the ids of the removed object and of those Walk visits, including ids that name one of
// their components. Objects named in the table must still be alive here, because the dynamic casts
// look into them.
void ReadContext::Forget(GameObject& removed) {
    removed.Walk([this](GameObject& object) {
        std::erase_if(ids, [&object](const auto& entry) {
            return entry.second == &object || RefResolve::GameObjectOf(entry.second) == &object;
        });
        return true;
    });
}

void ReadContext::ResolveAll() {
    // The size is read again each round, so entries queued by a running one are run as well before
    // the list is cleared.
    for (size_t i = 0; i < pending.size(); ++i) pending[i]();
    pending.clear();
}

void ReadContext::Warn(const std::string& what) const {
    Log::Warning("Content: [%s] %s", source.c_str(), what.c_str());
}

std::string ReadContext::Shown(const nlohmann::json& value) {
    constexpr size_t shownBytes = 60;
    // A large list or object is not written out at all: dumping it would cost as much as it holds.
    if (value.is_structured() && value.size() > 8) return value.is_array() ? "[...]" : "{...}";
    // The replace handler matters: by default dump throws on text that is not valid UTF-8, and a
    // warning must not fail over the value it describes.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= shownBytes) return text;
    // Steps back over UTF-8 continuation bytes so that no character is split. With a two-byte
    // character at bytes 59 and 60, the cut moves from 60 to 59 and the character is left out
    // whole.
    size_t end = shownBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

namespace RefResolve {

// Accepts a game object or one of its components, and returns the first component in the owner's
// list that `isWanted` accepts.
Object* ComponentOf(Object* object, const std::function<bool(Object*)>& isWanted) {
    GameObject* owner = GameObjectOf(object);
    if (!owner) return nullptr;
    for (const auto& component : owner->Components())
        if (isWanted(component.get())) return component.get();
    return nullptr;
}

// Null gives null, since a dynamic cast of a null pointer is null.
GameObject* GameObjectOf(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) return gameObject;
    if (auto* component = dynamic_cast<Component*>(object)) return &component->gameObject();
    return nullptr;
}

Object* LoadResource(const std::string& path, const std::function<Object*(Object*)>& pick, const std::type_info& wanted) {
    if (!Engine::Exists()) return nullptr;
    return Engine::Current().Resources().Load(path, pick, VarText::OfType(wanted).c_str());
}

}  // namespace RefResolve

namespace FieldRead {

// The list must have exactly `count` numbers. On failure `out` may already be partly filled, so
// callers pass a local array and copy it only on success.
bool Numbers(const nlohmann::json& value, float* out, size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        const double number = value[i].get<double>();
        // Checked before the cast, because converting a double beyond float's range is undefined;
        // 1e39 is refused, as float ends near 3.4e38.
        if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
            return false;
        out[i] = static_cast<float>(number);
    }
    return true;
}

std::string Name(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object()) return {};
    const auto found = entry.find(key);
    if (found == entry.end()) return {};
    // A value that is not a string is given as its JSON text, so the number 12 becomes "12".
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::string Refusal(const FieldShape& shape, const nlohmann::json& value) {
    if (shape.kind != FieldShape::Kind::Enumeration) return "has the wrong kind of value";
    const std::string text = ReadContext::Shown(value);
    // A number that matches an entry gets a hint with the name to write instead: 0 for an entry
    // {0, "Left"} suggests "Left". A number without a name falls through to the full list.
    if (value.is_number_integer()) {
        if (const std::string* name = shape.NameOf(value.get<long long>()))
            return "[" + text + "] is a number; an enumeration is written by name (\"" + *name + "\")";
    }
    std::string names;
    for (const auto& [number, name] : shape.names) names += (names.empty() ? "" : ", ") + name;
    return "[" + text + "] is not one of its names (" + names + ")";
}

}  // namespace FieldRead

const std::string* FieldShape::NameOf(long long number) const {
    // When two names share a number, the first listed is given.
    for (const auto& [value, name] : names)
        if (value == number) return &name;
    return nullptr;
}

bool FieldShape::HasName(const std::string& name) const {
    for (const auto& entry : names)
        if (entry.second == name) return true;
    return false;
}

// Looks through lists and records to any depth; a list without an element shape counts as holding
// none.
bool FieldShape::HoldsEnumeration() const {
    switch (kind) {
        case Kind::Other: return false;
        case Kind::Enumeration: return true;
        case Kind::List: return element && element->HoldsEnumeration();
        case Kind::Record:
            for (const auto& field : fields)
                if (field.shape.HoldsEnumeration()) return true;
            return false;
    }
    return false;
}

bool FieldCodec<Quaternion>::Read(Quaternion& out, const nlohmann::json& value, ReadContext&) {
    float euler[3];
    if (FieldRead::Numbers(value, euler, 3)) {
        out = Rotation::Euler(Vector3(euler[0], euler[1], euler[2]));
        return true;
    }
    // The object form needs "w", while missing x, y or z count as 0. The result is normalised, so
    // {"w": 2} reads as the rotation (1, 0, 0, 0).
    if (value.is_object() && value.contains("w")) {
        float parts[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        const char* const keys[] = {"w", "x", "y", "z"};
        for (size_t i = 0; i < 4; ++i) {
            const auto found = value.find(keys[i]);
            if (found == value.end()) continue;
            // Wrapped in a list of one so that Numbers applies its kind and range checks to a
            // single value.
            const nlohmann::json one = nlohmann::json::array({*found});
            if (!FieldRead::Numbers(one, &parts[i], 1)) return false;
        }
        const Quaternion read(parts[0], parts[1], parts[2], parts[3]);
        // A rotation of no length has no direction to normalise to.
        if (glm::dot(read, read) <= 1e-12f) return false;
        out = glm::normalize(read);
        return true;
    }
    return false;
}

bool FieldCodec<Color>::Read(Color& out, const nlohmann::json& value, ReadContext&) {
    float channels[4] = {0, 0, 0, 1};
    // Three numbers leave alpha at 1. Channels in a list are not clamped, so values above 1 are
    // kept.
    if (FieldRead::Numbers(value, channels, 4) || FieldRead::Numbers(value, channels, 3)) {
        out = {channels[0], channels[1], channels[2], value.size() == 4 ? channels[3] : 1.0f};
        return true;
    }
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    unsigned parts[4] = {0, 0, 0, 255};
    // Reads two hex digits per channel: "#FF8000" has 7 characters, gives 255, 128 and 0 in three
    // rounds, and keeps the preset alpha of 255. Nine characters add a fourth round for alpha.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const std::string pair = text.substr(1 + i * 2, 2);
        char* end = nullptr;
        parts[i] = static_cast<unsigned>(std::strtoul(pair.c_str(), &end, 16));
        // strtoul stops at the first character it cannot use, so "1G" leaves `end` at the G and
        // the colour is refused.
        if (*end != '\0') return false;
    }
    out = {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
    return true;
}
