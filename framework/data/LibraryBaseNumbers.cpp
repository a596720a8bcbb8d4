// The utility library's frame times, random values, arithmetic, text formatting,
// colours, angles and path helpers.
#include "framework/data/LibraryBase.h"

#include "framework/data/SYSTEM_BASE.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/core/Random.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

// DeltaTime compares Time::time with this stored time. If it stayed ahead of a restarted clock,
// the old result would be returned until the clock caught up.
const bool resetDeltaTime = RunReset::Register([] {
    LibraryBase::lastDeltaTime = 0.0f;
    LibraryBase::deltaTime = 0.0f;
});


// Bounds only the upper side: a frame of 0.1 s comes back as 1/30 s, or as 1/60 s with harp, while
// shorter and negative values pass unchanged.
float Cap(float value, bool harp) {
    const float cap = harp ? SYSTEM_BASE::UNSCALE_TIME_GRAPHIC_LIMIT_UNDER_FRAME_HARP
                           : SYSTEM_BASE::UNSCALE_TIME_GRAPHIC_LIMIT_UNDER_FRAME;
    return value > cap ? cap : value;
}

// Float to int without the undefined behaviour of an out-of-range conversion:
// saturates at the int range, not-a-number gives 0.
int SaturatedInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

// Groups a run of characters from the right, unit characters each, joined by ",".
std::string Group(std::string_view digits, int unit) {
    std::string out;
    const size_t step = static_cast<size_t>(unit);
    // The leading group takes the remainder so that the later ones are full: "1234567" by 3 leaves
    // 1 and gives "1", then "234" and "567".
    size_t first = digits.size() % step;
    // Without a remainder the first group is a full one, so "123456" does not start with a comma;
    // the min keeps empty text empty.
    if (first == 0) first = std::min(step, digits.size());
    out.append(digits.substr(0, first));
    for (size_t at = first; at < digits.size(); at += step) {
        out += ',';
        out.append(digits.substr(at, step));
    }
    return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// Frame times.

float LibraryBase::GetDeltaTime(float value, bool harp) { return Cap(value, harp); }
float LibraryBase::GetDeltaTime(bool harp) { return Cap(Time::deltaTime, harp); }
float LibraryBase::GetFixedDeltaTime(bool harp) { return Cap(Time::fixedDeltaTime, harp); }
float LibraryBase::GetUnscaleDeltaTime(bool harp) { return Cap(Time::unscaledDeltaTime, harp); }

// Undoes the time scale: at scale 0.5 a fixed step of 0.02 s becomes 0.04 s, which Cap then cuts.
// A scale of 0 would divide by zero, so the step is used as it stands.
float LibraryBase::GetUnscaleFixedDeltaTime(bool harp) {
    const float step = Time::timeScale > 0.0f ? Time::fixedDeltaTime / Time::timeScale : Time::fixedDeltaTime;
    return Cap(step, harp);
}

// Gives the frame time as a multiple of the target frame: at a target of 60, a 1/30 s frame gives
// 2. It is worked out once per clock value, so later calls at the same Time::time get the first
// call's result whatever UnscaleTime they pass.
float LibraryBase::DeltaTime(bool UnscaleTime) {
    const int targetFrameRate = Application::targetFrameRate;
    const float now = Time::time;
    if (now > lastDeltaTime) {
        // A rate of 0 is as unset as -1: it would otherwise divide by zero.
        const float frameRate = targetFrameRate > 0 ? static_cast<float>(targetFrameRate) : 60.0f;
        const float frameSeconds = UnscaleTime ? Time::unscaledDeltaTime : Time::deltaTime;
        deltaTime = frameSeconds * frameRate;
        lastDeltaTime = now;
    }
    return deltaTime;
}

// Random values.

float LibraryBase::Random(float min, float max) { return ::Random::Range(std::min(min, max), std::max(min, max)); }

float LibraryBase::Random(Vector2 range) { return Random(range.x, range.y); }

int LibraryBase::Random(int min, int max) {
    // Reversed bounds are swapped, as in the float form, so the draw stays between them.
    const int low = std::min(min, max);
    const int high = std::max(min, max);
    // The engine's integer range leaves out its top, so the top is moved up by one;
    // at INT_MAX the whole range is moved down instead.
    if (high < INT_MAX) return ::Random::Range(low, high + 1);
    // Here high is INT_MAX: drawing from low - 1 up to INT_MAX - 1 and adding 1 covers low to
    // INT_MAX without overflow.
    if (low > INT_MIN) return ::Random::Range(low - 1, high) + 1;
    // Every int: a draw from the lower half, moved into the upper half on a coin.
    const bool upper = ::Random::Range(0, 2) == 1;
    const int lowerHalf = ::Random::Range(INT_MIN, 0);
    // Flipping the sign bit moves INT_MIN to 0 and -1 to INT_MAX, so the two halves cover each int
    // once.
    return upper ? lowerHalf ^ INT_MIN : lowerHalf;
}

// Fractions are cut toward zero before the draw and both ends count: (1.9, 5.2) draws from 1 to 5.
int LibraryBase::RandomInt(Vector2 range) { return Random(SaturatedInt(range.x), SaturatedInt(range.y)); }

// A chance in percent: the draw is 0 to 99, so 30 succeeds for 30 of the 100 values, 0 or less
// never and 100 or more always.
bool LibraryBase::Random(int value) { return ::Random::Range(0, 100) < value; }

// Draws the size first, then its sign on an even coin: bounds of 2 and 5 give a value from 2 to 5
// or from -5 to -2, never one in the gap between.
float LibraryBase::BothRandom(float min, float max) {
    const float magnitude = Random(min, max);
    return ::Random::Range(0, 100) < 50 ? -magnitude : magnitude;
}

float LibraryBase::BothRandom(float value) { return BothRandom(0.0f, value); }

// Arithmetic.

float LibraryBase::Divide(float value1, float value2) { return value2 == 0.0f ? 0.0f : value1 / value2; }

float LibraryBase::Dividef(int value1, int value2) {
    return value2 == 0 ? 0.0f : static_cast<float>(value1) / static_cast<float>(value2);
}

float LibraryBase::Limit(float fMin, float fMax, float value) {
    return std::clamp(value, std::min(fMin, fMax), std::max(fMin, fMax));
}

int LibraryBase::Limit(int nMin, int nMax, int value) {
    // Reversed bounds are not swapped as in the float form: an empty index range such as 0 to -1
    // gives 0 whatever the value.
    if (nMin > nMax) return nMin;
    return std::clamp(value, nMin, nMax);
}

// Shifted as unsigned so index 31 gives the sign bit without overflow.
int LibraryBase::Shift(int index) { return static_cast<int>(1u << (static_cast<unsigned>(index) & 31u)); }

int LibraryBase::BoolenToInt(bool value) { return value ? 1 : 0; }
bool LibraryBase::IntToBoolean(int value) { return value != 0; }

// Text tests.

bool LibraryBase::Is(const std::string& value) { return !value.empty(); }

bool LibraryBase::IsNumber(const std::string& value) {
    size_t begin = 0;
    size_t end = value.size();
    while (begin < end && IsSpace(value[begin])) ++begin;
    while (end > begin && IsSpace(value[end - 1])) --end;
    if (begin == end) return false;
    // from_chars reads a "-" itself but not a "+"; after a "+" a digit must follow.
    if (value[begin] == '+') {
        ++begin;
        if (begin == end || !std::isdigit(static_cast<unsigned char>(value[begin]))) return false;
    }
    int parsed = 0;
    const char* first = value.data() + begin;
    const char* last = value.data() + end;
    const auto [stop, error] = std::from_chars(first, last, parsed);
    // The parse must end at the last character, so "12a" fails; "2147483648" fails through error
    // because it does not fit an int.
    return error == std::errc() && stop == last;
}

// Checks the shape of the text and converts nothing: "99999999999" is too large for IsNumber yet
// passes the character scan, while exponents are refused because "e" is not a digit.
bool LibraryBase::IsSingle(const std::string& value) {
    if (value.empty()) return false;
    if (IsNumber(value)) return true;
    int points = 0;
    for (const char c : value) {
        if (c == '.') {
            ++points;
        } else if (c != '-' && !std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    if (points > 1) return false;
    const size_t dash = value.find('-');
    return dash == std::string::npos || dash == 0;
}

// Formatting.

std::string LibraryBase::NumberFormat(int value) {
    // Widened before taking the absolute value, because INT_MIN has no positive int counterpart.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    const std::string digits = Group(std::to_string(magnitude), 3);
    return value < 0 ? "-" + digits : digits;
}

std::string LibraryBase::NumberFormat(const std::string& value, int unit) {
    // Grouping by less than one character has no meaning; the text is left whole.
    if (value.empty() || unit < 1) return value;
    // A sign stays outside the groups so "-123" does not become "-,123".
    const bool hasSign = value[0] == '-' || value[0] == '+';
    const std::string grouped = Group(std::string_view(value).substr(hasSign ? 1 : 0), unit);
    return hasSign ? value[0] + grouped : grouped;
}

std::string LibraryBase::NumberFormat(const Var& value) { return NumberFormat(value.ToString(), 3); }

std::string LibraryBase::NumberFormat(float value) {
    if (std::isnan(value)) return "0";
    const float magnitude = std::fabs(value);
    // From 100 up the fraction is dropped, not rounded: 150.7 gives "150". Infinity also comes
    // this way and is saturated.
    if (value == 0.0f || magnitude >= 100.0f) return NumberFormat(SaturatedInt(value));
    // Hundredths rounded half to even; a carry (1.999 to 2) goes into the whole part.
    const int hundredths = static_cast<int>(std::nearbyint(magnitude * 100.0f));
    const int whole = hundredths / 100;
    const int fraction = hundredths % 100;
    // The sign depends on the rounded value, so -0.001 gives "0" and not "-0".
    const std::string sign = value < 0.0f && hundredths != 0 ? "-" : "";
    std::string text = sign + NumberFormat(whole);
    if (fraction != 0) {
        text += '.';
        // Keeps the hundredths in their place: 1.05 leaves a fraction of 5 and must read "1.05",
        // not "1.5".
        if (fraction < 10) text += '0';
        text += std::to_string(fraction);
    }
    return text;
}

std::string LibraryBase::LetterWord(const std::string& value, int length) {
    // The zeros go after a leading "-" so -5 reads -05 rather than 0-5.
    const bool negative = !value.empty() && value[0] == '-';
    const size_t digits = value.size() - (negative ? 1 : 0);
    // The sign counts toward the length: "-5" at length 3 wants 2 digits and gets one zero. The
    // signed type lets a negative length fall below the digit count instead of wrapping.
    const long long wanted = static_cast<long long>(length) - (negative ? 1 : 0);
    if (wanted <= static_cast<long long>(digits)) return value;
    const std::string zeros(static_cast<size_t>(wanted) - digits, '0');
    return negative ? "-" + zeros + value.substr(1) : zeros + value;
}

std::string LibraryBase::LetterWord(int value, int length) { return LetterWord(std::to_string(value), length); }

std::string LibraryBase::LetterWord(float value, int length) {
    return LetterWord(SaturatedInt(std::floor(static_cast<double>(value))), length);
}

// Colours.

::Color LibraryBase::Color(int r, int g, int b, float a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

::Color LibraryBase::Color(::Color color, float a) {
    color.a = a > 0.0f ? a : 0.0f;
    return color;
}

::Color LibraryBase::Color(const std::string& value, float a) {
    if (value.empty()) return {0.0f, 0.0f, 0.0f, 0.0f};
    if (value.size() < 2) return {0.0f, 0.0f, 0.0f, a};
    const auto pair = [&value](size_t at) {
        // A missing pair counts as 0, so "FF80" gives red 1, green 128/255 and blue 0.
        return value.size() >= at + 2 ? static_cast<float>(HexToDec(value.substr(at, 2))) / 255.0f : 0.0f;
    };
    return {pair(0), pair(2), pair(4), a};
}

int LibraryBase::HexToDec(const std::string& code) {
    if (code.empty()) return 0;
    if (code.size() == 1) return HexToDecByte(code);
    // The high digit comes first: "1F" gives 16 * 1 + 15 = 31. Characters after the second are
    // ignored.
    return 16 * HexToDecByte(code.substr(0, 1)) + HexToDecByte(code.substr(1, 1));
}

int LibraryBase::HexToDecByte(const std::string& value) {
    if (value.size() != 1) return 0;
    const char c = value[0];
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Splits a value of 0 to 255 into two digits: 171 is 10 and 11, giving "AB".
std::string LibraryBase::DecToHex(int value) { return DecToHexByte(value / 16) + DecToHexByte(value % 16); }

std::string LibraryBase::DecToHexByte(int value) {
    if (value < 1 || value > 15) return "0";
    return std::string(1, "0123456789ABCDEF"[value]);
}

// Angles.

float LibraryBase::GetAngle(Vector2 vector) {
    // The result is in radians, counted from +x toward +y, at least 0 and below a full turn; (0,
    // 1) gives PI / 2.
    const float length = std::hypot(vector.x, vector.y);
    if (length == 0.0f) return 0.0f;
    // Clamped: a rounded length a hair short of |x| must not push acos out of its domain.
    const float angle = std::acos(std::clamp(vector.x / length, -1.0f, 1.0f));
    if (vector.y >= 0.0f) return angle;
    const float turn = 2.0f * Mathf::PI;
    // acos covers only 0 to PI, so the lower half is mirrored: (0, -1) starts as PI / 2 and
    // becomes 3 PI / 2.
    const float below = turn - angle;
    // A vector a hair below +x would give a full turn; that direction is 0.
    return below < turn ? below : 0.0f;
}

float LibraryBase::GetAngle(float x1, float y1) { return GetAngle(Vector2(x1, y1)); }

// The y difference is reversed, so a target with a larger y counts as below: from (0, 0) to (0, 1)
// gives 3 PI / 2.
float LibraryBase::GetAngle(float x1, float y1, float x2, float y2) { return GetAngle(Vector2(x2 - x1, y1 - y2)); }

// Files and paths.

bool LibraryBase::IsFile(const std::string& filepath) {
    if (filepath.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(filepath, error);
}

std::string LibraryBase::Ext(const std::string& filepath) {
    if (filepath.empty()) return {};
    // The query is cut before the dot is looked for, so "a/b.PNG?v=1.2" gives "png"; without a "?"
    // find returns npos and the whole text is kept.
    std::string part = filepath.substr(0, filepath.find('?'));
    const size_t dot = part.rfind('.');
    if (dot != std::string::npos) part.erase(0, dot + 1);
    std::transform(part.begin(), part.end(), part.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return part;
}

std::string LibraryBase::GetFileNameExt(const std::string& filepath) {
    if (filepath.empty()) return {};
    const size_t slash = filepath.find_last_of("/\\");
    return slash == std::string::npos ? filepath : filepath.substr(slash + 1);
}

std::string LibraryBase::GetFileName(const std::string& filepath) {
    if (filepath.empty()) return {};
    const std::string name = GetFileNameExt(filepath);
    const size_t dot = name.rfind('.');
    // A name ending in its dot is kept whole; "b.tar.gz" loses only its last part and gives
    // "b.tar".
    if (dot == std::string::npos || dot + 1 == name.size()) return name;
    return name.substr(0, dot);
}

std::string LibraryBase::GetPath(const std::string& filepath) {
    if (filepath.empty()) return {};
    // Keeps the closing separator: "a/b.txt" gives "a/", and a bare file name gives an empty
    // string.
    return filepath.substr(0, filepath.size() - GetFileNameExt(filepath).size());
}

std::string LibraryBase::RemoveExt(const std::string& filepath) {
    if (filepath.empty()) return {};
    // Searching only before the "?" keeps a dot in the query from being taken for the extension's.
    // The query goes with the extension: "a/b.png?v=1.2" gives "a/b".
    const size_t dot = filepath.substr(0, filepath.find('?')).rfind('.');
    if (dot == std::string::npos) return {};
    return filepath.substr(0, dot);
}

// Works level by level, because create_directory makes one folder at a time: "a/b" makes "a", then
// "a/b".
void LibraryBase::CreateDirectory(const std::string& path) {
    if (path.empty()) return;
    std::string clean = path;
    for (size_t at = clean.find("file://"); at != std::string::npos; at = clean.find("file://", at)) clean.erase(at, 7);
    std::replace(clean.begin(), clean.end(), '\\', '/');

    std::string prefix;
    size_t start = 0;
    while (start <= clean.size()) {
        const size_t slash = std::min(clean.find('/', start), clean.size());
        const std::string part = clean.substr(start, slash - start);
        start = slash + 1;
        if (!prefix.empty()) prefix += '/';
        prefix += part;
        // A ".." joins the prefix but is not created itself; later parts are then resolved from
        // the parent.
        if (part == ".." || prefix.empty()) continue;
        std::error_code error;
        if (std::filesystem::exists(prefix, error)) continue;
        // False without an error means the folder has appeared since the check, so the walk goes
        // on. A real error ends it, since deeper levels would have no parent.
        if (!std::filesystem::create_directory(prefix, error) && error) {
            Log::Warning("LibraryBase: [%s] folder not created (%s), stopping", prefix.c_str(), error.message().c_str());
            return;
        }
    }
}
