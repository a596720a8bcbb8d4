#pragma once
// StrictJson: compares two JSON values kind for kind, for tests and fuzz targets that
// check one reader against another. The JSON library's own comparison takes 1, 1u and
// 1.0 for the same value and -0.0 for 0.0, which would hide a number read into the
// wrong kind.

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

namespace StrictJson {

inline bool Same(const nlohmann::json& a, const nlohmann::json& b) {
    using Kind = nlohmann::json::value_t;
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case Kind::number_float: {
        const double x = a.get<double>();
        const double y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case Kind::array:
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    case Kind::object: {
        if (a.size() != b.size()) return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !Same(x.value(), y.value())) return false;
        return true;
    }
    default:
        return a == b;
    }
}

// The value as JSON text with each number's kind before it (u unsigned, i signed,
// f floating, the latter with every digit), for a failure message.
inline std::string Describe(const nlohmann::json& value) {
    using Kind = nlohmann::json::value_t;
    switch (value.type()) {
    case Kind::number_unsigned:
    case Kind::number_integer: {
        std::string text(1, value.type() == Kind::number_unsigned ? 'u' : 'i');
        return text += value.dump();
    }
    case Kind::number_float: {
        char digits[40];
        std::snprintf(digits, sizeof digits, "f%.17g", value.get<double>());
        return digits;
    }
    case Kind::array: {
        std::string text = "[";
        for (const auto& item : value) {
            if (text.size() > 1) text += ',';
            text += Describe(item);
        }
        return text + "]";
    }
    case Kind::object: {
        std::string text = "{";
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (text.size() > 1) text += ',';
            text += nlohmann::json(member.key()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            text += ':';
            text += Describe(member.value());
        }
        return text + "}";
    }
    default:
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

}  // namespace StrictJson
