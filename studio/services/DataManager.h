#pragma once
// The studio library's data utility: the host of its web routines, and static helpers
// for small data needs: shipped texts under "Data/", lists of numbers and dates cut out
// of text, enumeration values by name, web text, images and videos cached in local
// files, image signatures, and darker colours.
//
// Cache files are written only inside the game's data and cache folders, under a
// file name that is neither empty nor "." or ".." (a name taken from a web address
// is outside input); any other path is refused with a log line.

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Behaviour.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RawImage;
class VideoPlayer;

class DataManager : public Behaviour {
public:
    static inline Ref<DataManager> Instance;
    // Slots for name lists that nothing fills (the name lists live in IoGameManager).
    static inline std::vector<std::string> EnglishNamesMake;
    static inline std::vector<std::string> EnglishNamesGenerated;
    static constexpr const char* EnglishNamesMakeFileName = "english_names_make";
    static constexpr const char* EnglishNamesGeneratedFileName = "english_names_generated";

    // The text of the shipped text "Data/<fileName>"; "" with an error line when it is
    // missing or empty.
    [[nodiscard]] static std::string GetStringFromLocalText(const std::string& fileName);
    // "5,12,0" gives [5, 12, 0]; "" gives []. A piece that is no whole number is
    // skipped with a log line.
    [[nodiscard]] static std::vector<int> StringToIntList(const std::string& value);
    // Everything after the last '/' (the whole text when there is none).
    [[nodiscard]] static std::string GetFileNameFromUrl(const std::string& url);
    // Makes the folder of a file path (everything before its last '/') with its
    // parents. False, with a log line, when it lies outside the game's folders or
    // cannot be made.
    static bool FindAndCreateFolder(const std::string& localPath);
    // The date in the first cell (up to a TAB) of the first line: "yy.MM.dd" or
    // "yy.MM.dd.HH", the year in 2000 to 2099. Empty when the cell matches neither.
    [[nodiscard]] static std::optional<std::tm> GetDateTime(const std::string& text);
    // The value whose name, in lower case, equals `value` trimmed and in lower case,
    // walking the values from the lowest number; the lowest value when none matches.
    template <class T>
    [[nodiscard]] static T GetEnumFromString(const std::string& value);

    // Shared text buffers stand for the caller's growing text.
    using TextBuffer = std::shared_ptr<std::string>;
    // Start their routines on Instance (nothing, with a log line, without one).
    static void LoadCachedWebText(TextBuffer result, const std::string& localPath, const std::string& webUrl);
    static void LoadCachedWebImage(const std::string& localPath, const std::string& webUrl, Ref<RawImage> rawImage,
                                   std::function<void()> finishLoadEvent);
    static void LoadCachedWebVideo(const std::string& localPath, const std::string& webUrl, Ref<VideoPlayer> video,
                                   std::function<void()> finishLoadEvent);
    // The text at `localPath`, or else what the web text routine fetches, which is
    // then written there. The web text routine fetches nothing (it gives no
    // routine), so without a cached file this ends with an error line and `result` empty.
    static ::Routine LoadCachedWebTextRoutine(TextBuffer result, std::string localPath, std::string webUrl);
    // Gives no routine: no web text is fetched this way.
    static ::Routine LoadWebTextRoutine(TextBuffer result, std::string webUrl);
    // GETs `webUrl` (waiting, a second at a time, while the network is unreachable)
    // and hands the text to `parseFunction`; tries again at once after an error,
    // eleven tries in all, then ends without calling it.
    static ::Routine LoadWebTextAndParseRoutine(std::string webUrl, std::function<void(const std::string&)> parseFunction);
    // A PNG or JFIF JPEG at `localPath`, or else downloaded (and kept there), into a
    // new texture shown by `rawImage`; failed downloads are tried again each second.
    static ::Routine LoadCachedWebImageRoutine(std::string localPath, std::string webUrl, Ref<RawImage> rawImage,
                                               std::function<void()> finishLoadEvent);
    // The video at `localPath`, or else downloaded there, as the player's source.
    static ::Routine LoadCachedWebVideoRoutine(std::string localPath, std::string webUrl, Ref<VideoPlayer> video,
                                               std::function<void()> finishLoadEvent);

    // True when the data starts with the PNG signature or a JFIF JPEG header;
    // otherwise "Texture cannot be loaded" goes to the log.
    static bool CheckPngFile(std::string_view data);
    // The colour at half its value (HSV), alpha 1.
    [[nodiscard]] static Color ConvertColorValueInHalf(Color color);
    // The colour with its value times (1 - ratio), alpha 1.
    [[nodiscard]] static Color ReduceColorValueByRatio(Color color, float ratio);

    // Whether a cache file may be written at `localPath` (see above).
    [[nodiscard]] static bool IsCachePath(const std::string& localPath);

    void LoadDataFromLocal() {}

protected:
    void OnCreated() override;
};

template <class T>
T DataManager::GetEnumFromString(const std::string& value) {
    static_assert(std::is_enum_v<T>, "T must be an enumerated type");
    auto lower = [](std::string_view text) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    };
    std::string wanted = value;
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    wanted.erase(wanted.begin(), std::find_if(wanted.begin(), wanted.end(), notSpace));
    wanted.erase(std::find_if(wanted.rbegin(), wanted.rend(), notSpace).base(), wanted.end());
    wanted = lower(wanted);
    std::vector<EnumName<T>> values(std::begin(EnumNames<T>::values), std::end(EnumNames<T>::values));
    std::stable_sort(values.begin(), values.end(), [](const EnumName<T>& a, const EnumName<T>& b) {
        return static_cast<std::underlying_type_t<T>>(a.value) < static_cast<std::underlying_type_t<T>>(b.value);
    });
    for (const EnumName<T>& entry : values)
        if (lower(entry.name) == wanted) return entry.value;
    return values.empty() ? T{} : values.front().value;
}
