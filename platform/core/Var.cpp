/*
 * Turns boxed values into text. Var::Box stores a text function chosen by the value's type,
 * ToString calls it, and that function picks among the VarText helpers below.
 */
#include "platform/core/Var.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

std::string Var::ToString() const {
    if (!box || !box->text) return {};
    return box->text(box->value);
}

namespace VarText {

std::string Of(bool value) { return value ? "True" : "False"; }
std::string Of(int value) { return std::to_string(value); }

std::string Of(float value) {
    // The shortest text that reads back as the same float.
    char text[32];
    // Nine significant digits are enough for every float, so the loop ends with an exact text:
    // 0.1f stops at precision 1 with "0.1". NaN equals nothing, itself included, and simply runs
    // to the last pass.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

std::string Of(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string Of(const std::string& value) { return value; }

std::string Of(Vector2 value) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(value.x), static_cast<double>(value.y));
    return text;
}

std::string Of(Vector3 value) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(value.x),
                  static_cast<double>(value.y), static_cast<double>(value.z));
    return text;
}

// TextOf passes null for a dead object, so that reads as "null" too.
std::string Of(const Object* value) { return value ? value->GetName() : "null"; }
std::string OfEnum(long long value) { return std::to_string(value); }

std::string OfRecord(const void* value) {
    char text[32];
    std::snprintf(text, sizeof text, "record@%p", value);
    return value ? text : "null";
}

std::string OfType(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && demangled ? demangled : type.name();
    // The text was copied above, so the malloc'd buffer can go; when demangling failed, the raw
    // type name is used.
    std::free(demangled);
    return text;
}

}  // namespace VarText
