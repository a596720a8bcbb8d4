#include "platform/content/JsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

using Json = nlohmann::json;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters a string holds as they are: printable ASCII but the quote and the
// backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// The value of one hexadecimal digit, or -1.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence of two to four bytes at `at` (its
// first byte 0x80 or above), or 0: no overlong forms, no surrogates, nothing past
// U+10FFFF.
size_t Utf8Length(const char* at, const char* end) {
    const auto byte = [&](size_t i) { return at + i < end ? static_cast<unsigned char>(at[i]) : 0u; };
    const auto in = [](unsigned value, unsigned low, unsigned high) { return value >= low && value <= high; };
    const unsigned lead = byte(0);
    if (in(lead, 0xC2, 0xDF)) return in(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (in(lead, 0xE0, 0xEF)) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(lead, 0xF0, 0xF4)) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// True when the number in [first, last), which the converter found too large or too
// small for a double, is too large: its leading digit stands at a positive power of
// ten. Such a number is refused, a too small one reads as zero.
bool Overflows(const char* first, const char* last) {
    if (*first == '-') ++first;
    int64_t power = 0;  // of the first non-zero digit, before the exponent
    bool found = false;
    const char* at = first;
    for (; at < last && IsDigit(*at); ++at) {
        if (found) ++power;
        else if (*at != '0') found = true;
    }
    if (at < last && *at == '.') {
        for (++at; at < last && IsDigit(*at); ++at) {
            if (found) continue;
            --power;
            if (*at != '0') found = true;
        }
    }
    int64_t exponent = 0;
    if (at < last && (*at == 'e' || *at == 'E')) {
        ++at;
        const bool negative = *at == '-';
        if (*at == '-' || *at == '+') ++at;
        // Saturates far beyond any digit count a text can hold.
        for (; at < last; ++at) exponent = std::min<int64_t>(exponent * 10 + (*at - '0'), int64_t{1} << 50);
        if (negative) exponent = -exponent;
    }
    return power + exponent > 0;
}

}  // namespace

JsonReader::JsonReader(std::string_view text, int maximumDepth)
    : at(text.data()), end(text.data() + text.size()), maximumDepth(maximumDepth) {}

bool JsonReader::Read(std::string_view text, Json& out, int maximumDepth, std::size_t* used) {
    JsonReader reader(text, maximumDepth);
    if (text.starts_with("\xEF\xBB\xBF")) reader.at += 3;
    reader.SkipSpace();
    bool read = reader.Value(out, 0);
    if (read) {
        reader.SkipSpace();
        // A NUL character where the next token would start ends the text.
        read = reader.at == reader.end || *reader.at == '\0';
    }
    if (!read) out = nullptr;
    if (used) *used = static_cast<std::size_t>(reader.at - text.data());
    return read;
}

bool JsonReader::Take(char c) {
    if (at == end || *at != c) return false;
    ++at;
    return true;
}

void JsonReader::SkipSpace() {
    while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
}

bool JsonReader::Value(Json& out, int depth) {
    if (at == end) return false;
    switch (*at) {
    case '{': return Object(out, depth + 1);
    case '[': return Array(out, depth + 1);
    case '"':
        out = Json(Json::value_t::string);
        return String(out.get_ref<Json::string_t&>());
    case 't':
        out = true;
        return Literal("true");
    case 'f':
        out = false;
        return Literal("false");
    case 'n':
        out = nullptr;
        return Literal("null");
    default:
        return Number(out);
    }
}

bool JsonReader::Object(Json& out, int depth) {
    if (depth > maximumDepth) return false;
    ++at;
    out = Json(Json::value_t::object);
    auto& members = out.get_ref<Json::object_t&>();
    SkipSpace();
    if (Take('}')) return true;
    std::string key;
    do {
        SkipSpace();
        if (at == end || *at != '"') return false;
        key.clear();
        if (!String(key)) return false;
        SkipSpace();
        if (!Take(':')) return false;
        SkipSpace();
        // A key given twice keeps its last value.
        if (!Value(members[key], depth)) return false;
        SkipSpace();
    } while (Take(','));
    return Take('}');
}

bool JsonReader::Array(Json& out, int depth) {
    if (depth > maximumDepth) return false;
    ++at;
    out = Json(Json::value_t::array);
    auto& items = out.get_ref<Json::array_t&>();
    SkipSpace();
    if (Take(']')) return true;
    do {
        SkipSpace();
        if (!Value(items.emplace_back(), depth)) return false;
        SkipSpace();
    } while (Take(','));
    return Take(']');
}

bool JsonReader::String(std::string& out) {
    ++at;
    const char* run = at;
    while (at < end) {
        // Runs of plain characters are stepped over a table look-up at a time.
        while (at < end && kPlain[static_cast<unsigned char>(*at)]) ++at;
        if (at == end) break;
        const auto c = static_cast<unsigned char>(*at);
        if (c == '"') {
            out.append(run, at);
            ++at;
            return true;
        }
        if (c == '\\') {
            out.append(run, at);
            if (!Escape(out)) return false;
            run = at;
        } else if (c < 0x80) {
            return false;   // a control character
        } else {
            const size_t length = Utf8Length(at, end);
            if (length == 0) return false;
            at += length;
        }
    }
    return false;
}

bool JsonReader::Escape(std::string& out) {
    ++at;
    if (at == end) return false;
    const char c = *at++;
    switch (c) {
    case '"': out += '"'; return true;
    case '\\': out += '\\'; return true;
    case '/': out += '/'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case 'u': break;
    default: return false;
    }
    const auto unit = [&]() -> int32_t {
        if (end - at < 4) return -1;
        int32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(at[i]);
            if (digit < 0) return -1;
            value = value * 16 + digit;
        }
        at += 4;
        return value;
    };
    const int32_t first = unit();
    if (first < 0 || (first >= 0xDC00 && first <= 0xDFFF)) return false;
    if (first < 0xD800 || first > 0xDBFF) {
        AppendUtf8(out, static_cast<uint32_t>(first));
        return true;
    }
    // A high surrogate counts only with a low one escaped right after it.
    if (end - at < 2 || at[0] != '\\' || at[1] != 'u') return false;
    at += 2;
    const int32_t second = unit();
    if (second < 0xDC00 || second > 0xDFFF) return false;
    AppendUtf8(out, 0x10000 + ((static_cast<uint32_t>(first) - 0xD800) << 10) + (static_cast<uint32_t>(second) - 0xDC00));
    return true;
}

bool JsonReader::Literal(std::string_view word) {
    if (static_cast<size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word) return false;
    at += word.size();
    return true;
}

bool JsonReader::Number(Json& out) {
    const char* first = at;
    const bool negative = *at == '-';
    if (negative) ++at;
    if (at == end || !IsDigit(*at)) return false;
    // Whole numbers are kept exact while they fit: as unsigned when not negative.
    uint64_t magnitude = 0;
    bool fits = true;
    if (*at == '0') {
        ++at;
    } else {
        for (; at < end && IsDigit(*at); ++at) {
            const auto digit = static_cast<uint64_t>(*at - '0');
            if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) fits = false;
            magnitude = magnitude * 10 + digit;
        }
    }
    bool whole = true;
    if (at < end && *at == '.') {
        ++at;
        if (at == end || !IsDigit(*at)) return false;
        while (at < end && IsDigit(*at)) ++at;
        whole = false;
    }
    if (at < end && (*at == 'e' || *at == 'E')) {
        ++at;
        if (at < end && (*at == '+' || *at == '-')) ++at;
        if (at == end || !IsDigit(*at)) return false;
        while (at < end && IsDigit(*at)) ++at;
        whole = false;
    }
    if (whole && fits) {
        constexpr uint64_t lowest = uint64_t{1} << 63;  // the magnitude of int64's lowest value
        if (!negative) {
            out = magnitude;
            return true;
        }
        if (magnitude <= lowest) {
            out = static_cast<int64_t>(0 - magnitude);
            return true;
        }
    }
    // from_chars rounds as strtod does in the C locale, whatever the locale is.
    double value = 0.0;
    const auto [stop, error] = std::from_chars(first, at, value);
    if (error == std::errc::result_out_of_range) {
        if (Overflows(first, at)) return false;
        value = negative ? -0.0 : 0.0;
    } else if (error != std::errc() || stop != at) {
        return false;
    }
    out = value;
    return true;
}
