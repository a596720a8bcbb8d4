#pragma once
// EnumNames<E>: the names content writes for the values of an enumeration, given
// next to the enumeration that content may set, spelt as the values are:
//
//   template <>
//   struct EnumNames<OutlineMode> {
//       static constexpr EnumName<OutlineMode> values[] = {
//           {OutlineMode::All, "All"}, {OutlineMode::Visible, "Visible"}, {OutlineMode::Hidden, "Hidden"}};
//   };
//
// A content field of an enumeration without names does not compile (FieldCodec.h).

#include <optional>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::values; };

namespace EnumText {

// The value of that exact name; nothing for a name the enumeration does not have.
template <NamedEnum E>
[[nodiscard]] std::optional<E> Parse(std::string_view name) {
    for (const EnumName<E>& entry : EnumNames<E>::values)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// The name of a value; "" for a value without one.
template <NamedEnum E>
[[nodiscard]] std::string_view Name(E value) {
    for (const EnumName<E>& entry : EnumNames<E>::values)
        if (entry.value == value) return entry.name;
    return {};
}

}  // namespace EnumText
