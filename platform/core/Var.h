#pragma once
// Var: the game's untyped reference (the wParam and lParam of every deferred call).
// Empty, or a shared reference to one boxed value. Copies share the box. "The very
// same reference" is the identity of the box for values (Var::Box makes a new box
// every time, even for equal numbers, flags or texts), and the identity of the
// object itself for engine objects and shared records, which are references already.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

class Var {
public:
    Var() = default;
    Var(std::nullptr_t) {}

    // Boxes a value: bool, int, float, double, std::string (or text), an enumeration
    // value, Vector2/3, Ref<T> to an engine object, or a std::shared_ptr game record.
    template <class T>
    static Var Box(T value);
    static Var Box(const char* text) { return Box(std::string(text)); }

    [[nodiscard]] bool IsEmpty() const { return !box; }
    // True when the box holds exactly a T. For Ref<T>, true when it holds an engine
    // object that is a T (alive or not).
    template <class T>
    [[nodiscard]] bool Is() const;
    // The boxed value, or a default T when it holds something else.
    template <class T>
    [[nodiscard]] T As() const;
    // The boxed value's text ("" when empty).
    [[nodiscard]] std::string ToString() const;

    // The very same reference (see above).
    bool operator==(const Var& other) const {
        if (box == other.box) return true;
        return box && other.box && box->identity && box->identity == other.box->identity;
    }
    bool operator==(std::nullptr_t) const { return !box; }

private:
    struct Boxed {
        std::any value;
        std::string (*text)(const std::any&) = nullptr;
        const void* identity = nullptr;   // the object or record a reference boxes
    };
    std::shared_ptr<const Boxed> box;

    template <class T> struct IsRef : std::false_type {};
    template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };

    template <class T>
    static std::string TextOf(const std::any& value);
};

namespace VarText {
std::string Of(bool value);
std::string Of(int value);
std::string Of(float value);
std::string Of(double value);
std::string Of(const std::string& value);
std::string Of(Vector2 value);
std::string Of(Vector3 value);
std::string Of(const Object* value);
std::string OfEnum(long long value);
std::string OfRecord(const void* value);
std::string OfType(const std::type_info& type);
}  // namespace VarText

template <class T>
std::string Var::TextOf(const std::any& value) {
    const T& v = std::any_cast<const T&>(value);
    if constexpr (std::is_same_v<T, Ref<Object>>) {
        return VarText::Of(v.Raw() && v ? v.Raw() : nullptr);
    } else if constexpr (std::is_enum_v<T>) {
        return VarText::OfEnum(static_cast<long long>(v));
    } else if constexpr (requires { VarText::Of(v); }) {
        return VarText::Of(v);
    } else if constexpr (requires { v.get(); }) {
        return VarText::OfRecord(static_cast<const void*>(v.get()));
    } else if constexpr (requires { v.ToString(); }) {
        return v.ToString();
    } else {
        return VarText::OfType(typeid(T));
    }
}

template <class T>
Var Var::Box(T value) {
    Var var;
    auto boxed = std::make_shared<Boxed>();
    if constexpr (IsRef<T>::value) {
        boxed->identity = static_cast<const void*>(static_cast<const Object*>(value.Raw()));
        boxed->value = Ref<Object>(value);
        boxed->text = &TextOf<Ref<Object>>;
    } else {
        if constexpr (requires { value.get(); }) boxed->identity = static_cast<const void*>(value.get());
        boxed->value = std::move(value);
        boxed->text = &TextOf<T>;
    }
    var.box = std::move(boxed);
    return var;
}

template <class T>
bool Var::Is() const {
    if (!box) return false;
    if constexpr (IsRef<T>::value) {
        const auto* object = std::any_cast<Ref<Object>>(&box->value);
        return object && object->Raw() && dynamic_cast<typename IsRef<T>::Target*>(object->Raw());
    } else {
        return box->value.type() == typeid(T);
    }
}

template <class T>
T Var::As() const {
    if (!box) return T{};
    if constexpr (IsRef<T>::value) {
        const auto* object = std::any_cast<Ref<Object>>(&box->value);
        return object ? object->template As<typename IsRef<T>::Target>() : T{};
    } else {
        const auto* value = std::any_cast<T>(&box->value);
        return value ? *value : T{};
    }
}
