#pragma once
// FieldCodec<T>: how a field of type T is read from content and copied by
// Instantiate. Numbers, flags, text, enumerations (by the names of EnumNames<T>,
// never by number), vectors, rotations (Euler degrees), colours, Ref<T> (an object
// of the same file by {"ref": id}, or a resource by {"asset": path}), lists of
// these, and records that describe their own fields. ShapeOf<T>() tells content
// tools where a field's value holds enumerations.

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Tracked.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

class Component;
class GameObject;

// The state of reading one content file: the objects named by "id", the
// references waiting for the whole file to be built, and where to log.
class ReadContext {
public:
    explicit ReadContext(std::string source) : source(std::move(source)) {}
    std::string source;
    std::string objectName;   // the object being read, for log lines

    void Name(const std::string& id, Object& object);
    [[nodiscard]] Object* FindId(const std::string& id) const;
    // Drops the ids of an object tree that is removed while the file is read.
    void Forget(GameObject& removed);
    void Defer(std::function<void()> resolve) { pending.push_back(std::move(resolve)); }
    // Resolves the references of the file, in the order they were read.
    void ResolveAll();
    void Warn(const std::string& what) const;
    // A value as shown in a log line: its JSON, cut short when long.
    [[nodiscard]] static std::string Shown(const nlohmann::json& value);

private:
    std::unordered_map<std::string, Object*> ids;
    std::vector<std::function<void()>> pending;
};

// Original to copy, for the objects and components of one Instantiate.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies[&original] = &copy; }
    [[nodiscard]] Object* Find(const Object* original) const {
        const auto it = copies.find(original);
        return it == copies.end() ? nullptr : it->second;
    }
    // A reference into the copied tree points to the copy; others stay.
    template <class T>
    [[nodiscard]] Ref<T> Remap(const Ref<T>& original) const;

private:
    std::unordered_map<const Object*, Object*> copies;
};

// Finds the object a reference of type T names: the object itself, a component of
// that type on a named object, or the object of a named component.
namespace RefResolve {
Object* ComponentOf(Object* object, const std::function<bool(Object*)>& isWanted);
GameObject* GameObjectOf(Object* object);
Object* LoadResource(const std::string& path, const std::function<Object*(Object*)>& pick, const std::type_info& wanted);
}  // namespace RefResolve

template <class T, class Enable = void>
struct FieldCodec;

// What a field's value holds, as far as reading its enumerations goes: an
// enumeration's names, a list's elements, a record's fields; anything else is
// Other.
struct NamedFieldShape;

struct FieldShape {
    enum class Kind { Other, Enumeration, List, Record };
    Kind kind = Kind::Other;
    std::vector<std::pair<long long, std::string>> names;    // an enumeration's values, in order
    std::shared_ptr<const FieldShape> element;              // a list's elements
    std::vector<NamedFieldShape> fields;                    // a record's fields, in order

    // The name of an enumeration's value given by number; null when it has none.
    [[nodiscard]] const std::string* NameOf(long long number) const;
    [[nodiscard]] bool HasName(const std::string& name) const;
    // Whether any part of the value is an enumeration.
    [[nodiscard]] bool HoldsEnumeration() const;
};

// One field of a record, by name.
struct NamedFieldShape {
    std::string name;
    FieldShape shape;
};

template <class T>
FieldShape ShapeOf();

template <class R>
struct RecordFields;

// Default copy: assignment.
template <class T>
struct PlainCopy {
    static void Copy(T& to, const T& from, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static bool Read(bool& out, const nlohmann::json& value, ReadContext&) {
        if (value.is_boolean()) out = value.get<bool>();
        else if (value.is_number_integer()) out = value.get<long long>() != 0;
        else return false;
        return true;
    }
};

// A whole number outside the field's range and a number too large for a float are
// refused like a value of the wrong kind, never wrapped or made infinite.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
    static bool Read(T& out, const nlohmann::json& value, ReadContext&) {
        if (!value.is_number()) return false;
        if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                const auto number = value.get<unsigned long long>();
                if (!std::in_range<T>(number)) return false;
                out = static_cast<T>(number);
            } else if (value.is_number_integer()) {
                const auto number = value.get<long long>();
                if (!std::in_range<T>(number)) return false;
                out = static_cast<T>(number);
            } else {
                return false;
            }
        } else {
            const double number = value.get<double>();
            if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(number);
        }
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
    static_assert(NamedEnum<T>, "an enumeration that content sets lists its names in EnumNames<T>");
    // A number is refused like an unknown name: content names its enumerations.
    static bool Read(T& out, const nlohmann::json& value, ReadContext&) {
        if (!value.is_string()) return false;
        const std::optional<T> named = EnumText::Parse<T>(value.get_ref<const std::string&>());
        if (!named) return false;
        out = *named;
        return true;
    }
};

// A counted field reads and copies as its value; the write is one counted assignment.
template <class T, class Changes, bool Stamped>
struct FieldCodec<Tracked<T, Changes, Stamped>, void> {
    static bool Read(Tracked<T, Changes, Stamped>& out, const nlohmann::json& value, ReadContext& context) {
        T read = out;
        if (!FieldCodec<T>::Read(read, value, context)) return false;
        out = read;
        return true;
    }
    static void Copy(Tracked<T, Changes, Stamped>& to, const Tracked<T, Changes, Stamped>& from, const CloneMap& map) {
        T copy = to;
        FieldCodec<T>::Copy(copy, from.get(), map);
        to = copy;
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static bool Read(std::string& out, const nlohmann::json& value, ReadContext&) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    }
};

namespace FieldRead {
// Reads `count` numbers of an array into `out`.
bool Numbers(const nlohmann::json& value, float* out, size_t count);
// The text of a key that names an enumeration's value in a hand-read format: the
// text, "" when the key is absent, and any other value as JSON ("2"), so that a
// number reads as an unknown name and is refused with its value.
std::string Name(const nlohmann::json& entry, const char* key);
// Why a value of that shape was refused, for a log line after the field's name:
// "has the wrong kind of value", or for an enumeration the value and its names.
std::string Refusal(const FieldShape& shape, const nlohmann::json& value);
}  // namespace FieldRead

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> : PlainCopy<glm::vec<N, float, glm::defaultp>> {
    static bool Read(glm::vec<N, float, glm::defaultp>& out, const nlohmann::json& value, ReadContext&) {
        float numbers[N];
        if (!FieldRead::Numbers(value, numbers, N)) return false;
        for (glm::length_t i = 0; i < N; ++i) out[i] = numbers[i];
        return true;
    }
};

template <>
struct FieldCodec<Quaternion> : PlainCopy<Quaternion> {
    // [x, y, z] Euler degrees, or {"x":..,"y":..,"z":..,"w":..}.
    static bool Read(Quaternion& out, const nlohmann::json& value, ReadContext&);
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static bool Read(Color& out, const nlohmann::json& value, ReadContext&);
};

template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(Ref<T>& out, const nlohmann::json& value, ReadContext& context) {
        if (value.is_null()) {
            out.Reset();
            return true;
        }
        if (!value.is_object()) return false;
        if (const auto ref = value.find("ref"); ref != value.end() && ref->is_string()) {
            const std::string id = ref->get<std::string>();
            Ref<T>* slot = &out;
            const std::string objectName = context.objectName;
            context.Defer([slot, id, objectName, &context] {
                Object* named = context.FindId(id);
                T* found = named ? Pick(named) : nullptr;
                if (!found) {
                    context.Warn("object [" + objectName + "]: reference [" + id + "] names " +
                                 (named ? "no object of the field's type" : "nothing in this file") + "; left empty");
                }
                *slot = Ref<T>(found);
            });
            return true;
        }
        if (const auto asset = value.find("asset"); asset != value.end() && asset->is_string()) {
            Object* loaded = RefResolve::LoadResource(
                asset->get<std::string>(), [](Object* object) -> Object* { return Pick(object); }, typeid(T));
            out = Ref<T>(loaded ? Pick(loaded) : nullptr);
            return true;
        }
        return false;
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& map) { to = map.Remap(from); }

    static T* Pick(Object* object) {
        if (auto* direct = dynamic_cast<T*>(object)) return direct;
        if constexpr (std::is_same_v<T, GameObject>) {
            return RefResolve::GameObjectOf(object);
        } else if constexpr (std::is_base_of_v<Component, T>) {
            return dynamic_cast<T*>(
                RefResolve::ComponentOf(object, [](Object* candidate) { return dynamic_cast<T*>(candidate) != nullptr; }));
        } else {
            return nullptr;
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(std::vector<T>& out, const nlohmann::json& value, ReadContext& context) {
        if (!value.is_array()) return false;
        // Sized first: deferred references point into the elements.
        out.assign(value.size(), T{});
        for (size_t i = 0; i < value.size(); ++i) {
            if (!FieldCodec<T>::Read(out[i], value[i], context))
                context.Warn("object [" + context.objectName + "]: list element " + std::to_string(i) + " " +
                             FieldRead::Refusal(ShapeOf<T>(), value[i]) + "; left at its default");
        }
        return true;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& map) {
        to.assign(from.size(), T{});
        for (size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(to[i], from[i], map);
    }
};

// A value that content may leave out: given, it reads as T; null empties it.
template <class T>
struct FieldCodec<std::optional<T>> {
    static bool Read(std::optional<T>& out, const nlohmann::json& value, ReadContext& context) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        T read = out.value_or(T{});
        if (!FieldCodec<T>::Read(read, value, context)) return false;
        out = std::move(read);
        return true;
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& map) {
        if (!from) {
            to.reset();
            return;
        }
        if (!to) to.emplace();
        FieldCodec<T>::Copy(*to, *from, map);
    }
};

// A record type lists its fields in `static void Describe(RecordFields<R>&)`.
template <class R>
struct RecordFields {
    struct Entry {
        std::string name;
        std::function<bool(R&, const nlohmann::json&, ReadContext&)> read;
        std::function<void(R&, const R&, const CloneMap&)> copy;
        FieldShape shape{};
    };
    std::vector<Entry> entries;

    template <class T>
    RecordFields& Add(const char* name, T R::*member) {
        entries.push_back({name,
                           [member](R& record, const nlohmann::json& value, ReadContext& context) {
                               return FieldCodec<T>::Read(record.*member, value, context);
                           },
                           [member](R& to, const R& from, const CloneMap& map) {
                               FieldCodec<T>::Copy(to.*member, from.*member, map);
                           },
                           ShapeOf<T>()});
        return *this;
    }
};

template <class R>
struct FieldCodec<R, std::void_t<decltype(R::Describe(std::declval<RecordFields<R>&>()))>> {
    static const RecordFields<R>& Fields() {
        static const RecordFields<R> fields = [] {
            RecordFields<R> made;
            R::Describe(made);
            return made;
        }();
        return fields;
    }
    static bool Read(R& out, const nlohmann::json& value, ReadContext& context) {
        if (!value.is_object()) return false;
        for (const auto& [key, item] : value.items()) {
            bool known = false;
            for (const auto& entry : Fields().entries) {
                if (entry.name != key) continue;
                known = true;
                if (!entry.read(out, item, context))
                    context.Warn("object [" + context.objectName + "]: record field [" + key + "] " +
                                 FieldRead::Refusal(entry.shape, item) + "; left at its default");
            }
            if (!known) context.Warn("object [" + context.objectName + "]: unknown record field [" + key + "]; skipped");
        }
        return true;
    }
    static void Copy(R& to, const R& from, const CloneMap& map) {
        for (const auto& entry : Fields().entries) entry.copy(to, from, map);
    }
};

// The shape of a field of type T; lists and counted fields by their parts.
template <class T>
struct ShapeFor {
    static FieldShape Make() {
        FieldShape shape;
        if constexpr (std::is_enum_v<T>) {
            shape.kind = FieldShape::Kind::Enumeration;
            for (const EnumName<T>& entry : EnumNames<T>::values)
                shape.names.emplace_back(static_cast<long long>(entry.value), std::string(entry.name));
        } else if constexpr (requires { T::Describe(std::declval<RecordFields<T>&>()); }) {
            shape.kind = FieldShape::Kind::Record;
            for (const auto& entry : FieldCodec<T>::Fields().entries) shape.fields.push_back({entry.name, entry.shape});
        }
        return shape;
    }
};
template <class T, class Changes, bool Stamped>
struct ShapeFor<Tracked<T, Changes, Stamped>> {
    static FieldShape Make() { return ShapeFor<T>::Make(); }
};
template <class T>
struct ShapeFor<std::optional<T>> {
    static FieldShape Make() { return ShapeFor<T>::Make(); }
};
template <class T>
struct ShapeFor<std::vector<T>> {
    static FieldShape Make() {
        FieldShape shape;
        shape.kind = FieldShape::Kind::List;
        shape.element = std::make_shared<const FieldShape>(ShapeFor<T>::Make());
        return shape;
    }
};

template <class T>
FieldShape ShapeOf() {
    return ShapeFor<T>::Make();
}

template <class T>
Ref<T> CloneMap::Remap(const Ref<T>& original) const {
    if (Object* copy = Find(original.Raw())) return Ref<T>(dynamic_cast<T*>(copy));
    return original;
}
