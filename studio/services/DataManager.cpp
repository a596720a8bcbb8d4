/*
 * Loads local and web content with a cache on disk, and holds the parsing, path and colour helpers
 * that go with it. The public load calls start a routine on the instance and return at once;
 * results come later through a buffer, a component or a callback. An image or video routine looks
 * for the local file first, otherwise downloads until an answer is accepted, and then writes it to
 * the cache. Cache writes pass one path check that keeps them within the application's two data
 * folders.
 */
#include "studio/services/DataManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/content/TextFiles.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/device/Device.h"
#include "platform/loop/Application.h"
#include "platform/render/Texture.h"
#include "platform/render/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"
#include "platform/web/WebRequest.h"

#include <charconv>
#include <cmath>
#include <filesystem>

namespace {
const bool reset = RunReset::Register([] {
    DataManager::Instance.Reset();
    DataManager::EnglishNamesMake.clear();
    DataManager::EnglishNamesGenerated.clear();
});

// `path` with every "." and ".." step resolved (without touching the disk).
std::filesystem::path Resolved(const std::string& path) {
    // Purely textual: /data/a/../b becomes /data/b, and symbolic links are not followed.
    return std::filesystem::absolute(std::filesystem::path(path)).lexically_normal();
}

bool Inside(const std::filesystem::path& path, const std::string& root) {
    if (root.empty()) return false;
    const std::filesystem::path base = Resolved(root);
    // Compares whole path steps, not characters, so /data/game2 is not inside /data/game. The path
    // also has to go on past the root, so the root itself is refused.
    const auto [rootEnd, pathAt] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
    // A trailing separator of the root gives an empty last step.
    return (rootEnd == base.end() || (std::next(rootEnd) == base.end() && rootEnd->empty())) && pathAt != path.end();
}

// Reads two decimal digits at `at`.
bool TwoDigits(const std::string& text, size_t at, int& out) {
    // The length is tested first, which keeps both reads in range. The casts are needed because
    // isdigit is undefined for negative char values.
    if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) ||
        !std::isdigit(static_cast<unsigned char>(text[at + 1])))
        return false;
    out = (text[at] - '0') * 10 + (text[at + 1] - '0');
    return true;
}

bool WriteCacheFile(const std::string& localPath, std::string_view bytes) {
    // The check sits here so that each cache write of this class passes it, whatever local path
    // the caller gave.
    if (!DataManager::IsCachePath(localPath)) {
        Log::Warning("DataManager: [%s] lies outside the game's data folders; not written", localPath.c_str());
        return false;
    }
    if (!TextFiles::Write(localPath, bytes)) {
        Log::Warning("DataManager: [%s] cannot be written; the download is not kept", localPath.c_str());
        return false;
    }
    return true;
}

// Hue, saturation and value of a colour, and back, without clamping.
void ToHsv(Color color, float& h, float& s, float& v) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    v = high;
    s = high != 0.0f ? range / high : 0.0f;
    if (range == 0.0f) {
        h = 0.0f;
        return;
    }
    // Hue is counted in sixths of the colour circle, starting from the largest channel. Magenta
    // (1, 0, 1) gives (0 - 1) / 1 = -1, then -1/6, and adding 1 brings it to about 0.83.
    if (high == color.r) h = (color.g - color.b) / range;
    else if (high == color.g) h = 2.0f + (color.b - color.r) / range;
    else h = 4.0f + (color.r - color.g) / range;
    h /= 6.0f;
    if (h < 0.0f) h += 1.0f;
}

Color FromHsv(float h, float s, float v) {
    if (s == 0.0f) return {v, v, v, 1.0f};
    const float sector = h * 6.0f;
    // The remainder folds a hue of 1 back to sector 0. Hue 0.25 with full saturation and value
    // gives sector 1.5, so index 1, f 0.5 and q 0.5: the colour (0.5, 1, 0).
    const int index = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (index) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
    }
}

// Scales brightness while hue and saturation stay: (1, 0.5, 0) with factor 0.5 gives (0.5, 0.25,
// 0). The input's alpha is not carried over; the result has alpha 1.
Color ScaledValue(Color color, float factor) {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    ToHsv(color, h, s, v);
    return FromHsv(h, s, v * factor);
}

// GETs `url` into `request` until an answer without error that `accept` takes: after
// any other, the error (if any) is logged, a fresh request sent and one second of game
// time waited. There is no limit: the routine ends with its host.
::Routine FetchUntilAccepted(std::string url, std::shared_ptr<std::shared_ptr<WebRequest>> request,
                             std::function<bool(const WebRequest&)> accept) {
    *request = WebRequest::Get(url);
    // The outer pointer is shared with the caller, so after a retry has replaced the inner one the
    // caller still reads the request that was accepted.
    co_await (*request)->operation();
    while (!((*request)->error().empty() && accept(**request))) {
        if (!(*request)->error().empty())
            Log::Warning("DataManager: [%s]: %s; trying again", url.c_str(), (*request)->error().c_str());
        (*request)->Dispose();
        *request = WebRequest::Get(url);
        // A retry goes out at once; the pause comes after its answer and before the loop judges
        // it.
        co_await (*request)->operation();
        co_await WaitForSeconds{1.0f};
    }
}

bool HostReady(const char* what) {
    if (DataManager::Instance) return true;
    Log::Warning("DataManager: no DataManager runs; %s is not loaded", what);
    return false;
}
}  // namespace

void DataManager::OnCreated() {
    // Running again on the instance that is already registered must not switch it off, hence the
    // comparison with this.
    if (Instance && Instance.Get() != this) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
}

std::string DataManager::GetStringFromLocalText(const std::string& fileName) {
    const std::string path = "Data/" + fileName;
    // Existence is asked first, so a missing file takes the logged branch below. Callers get an
    // empty string for a missing and for an empty file alike.
    const TextAsset* text = Engine::Exists() && Engine::Current().Resources().Exists(path) ? Resources::Load<TextAsset>(path) : nullptr;
    if (!text) {
        Log::Error("%s : 파일 없음.", fileName.c_str());
        return {};
    }
    if (text->text.empty()) {
        Log::Error("%s : 내용 없음.", fileName.c_str());
        return {};
    }
    return text->text;
}

std::vector<int> DataManager::StringToIntList(const std::string& value) {
    std::vector<int> list;
    if (value.empty()) return list;
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        const std::string_view piece(value.data() + start, (comma == std::string::npos ? value.size() : comma) - start);
        int number = 0;
        // The number has to fill the whole piece. "3,x,,5" gives 3 and 5 with two warnings; "12a",
        // " 4" with its leading space and values too large for int are skipped too.
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        if (error == std::errc() && end == piece.data() + piece.size() && !piece.empty())
            list.push_back(number);
        else
            Log::Warning("DataManager: [%.*s] in the list [%s] is not a whole number; skipped", static_cast<int>(piece.size()),
                         piece.data(), value.c_str());
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return list;
}

std::string DataManager::GetFileNameFromUrl(const std::string& url) {
    // No slash gives the whole text, a slash at the end gives an empty name, and a query part
    // stays: a/b.png?v=1 gives b.png?v=1.
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

bool DataManager::IsCachePath(const std::string& localPath) {
    // A NUL character would end the path early in C file functions, so the path checked and the
    // path opened could differ.
    if (localPath.empty() || localPath.find('\0') != std::string::npos) return false;
    const std::string name = GetFileNameFromUrl(localPath);
    if (name.empty() || name == "." || name == "..") return false;
    const std::filesystem::path resolved = Resolved(localPath);
    return Inside(resolved, Application::persistentDataPath) || Inside(resolved, Application::temporaryCachePath);
}

bool DataManager::FindAndCreateFolder(const std::string& localPath) {
    // The folder is everything before the last '/'. (Cutting every occurrence of the
    // file name out of the path would also cut a folder of the same name.)
    const size_t slash = localPath.rfind('/');
    if (slash == std::string::npos) return true;   // a bare name lies in the working folder
    if (!IsCachePath(localPath)) {
        Log::Warning("DataManager: [%s] lies outside the game's data folders; no folder made", localPath.c_str());
        return false;
    }
    const std::string folder = localPath.substr(0, slash);
    std::error_code error;
    // The overload with an error code does not throw, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Warning("DataManager: the folder [%s] cannot be made (%s)", folder.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

std::optional<std::tm> DataManager::GetDateTime(const std::string& text) {
    std::string cell = TextFiles::UnixLineEnds(text);
    cell = cell.substr(0, cell.find('\n'));
    cell = cell.substr(0, cell.find('\t'));
    // Two dots mean yy.mm.dd with 8 characters; otherwise yy.mm.dd.hh with 11 is expected. The
    // size is tested before the fixed positions are read.
    const bool withHour = std::count(cell.begin(), cell.end(), '.') != 2;
    if (cell.size() != (withHour ? 11u : 8u) || cell[2] != '.' || cell[5] != '.' || (withHour && cell[8] != '.'))
        return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0;
    if (!TwoDigits(cell, 0, year) || !TwoDigits(cell, 3, month) || !TwoDigits(cell, 6, day) ||
        (withHour && !TwoDigits(cell, 9, hour)))
        return std::nullopt;
    static constexpr int daysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Years are taken as 2000 to 2099: 24.02.29 passes, 23.02.29 does not.
    const bool leap = (2000 + year) % 4 == 0 && ((2000 + year) % 100 != 0 || (2000 + year) % 400 == 0);
    if (month < 1 || month > 12 || day < 1 || day > daysIn[month - 1] || (month == 2 && day == 29 && !leap) || hour > 23)
        return std::nullopt;
    std::tm date{};
    date.tm_year = 2000 + year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = hour;
    date.tm_isdst = -1;
    // mktime works on a copy, as it may shift the hour around a clock change; just the two derived
    // fields are taken from it.
    std::tm normalised = date;
    std::mktime(&normalised);   // fills the weekday and the day of the year
    date.tm_wday = normalised.tm_wday;
    date.tm_yday = normalised.tm_yday;
    return date;
}

void DataManager::LoadCachedWebText(TextBuffer result, const std::string& localPath, const std::string& webUrl) {
    if (HostReady("the web text")) Instance->StartRoutine(LoadCachedWebTextRoutine(std::move(result), localPath, webUrl));
}

void DataManager::LoadCachedWebImage(const std::string& localPath, const std::string& webUrl, Ref<RawImage> rawImage,
                                     std::function<void()> finishLoadEvent) {
    if (HostReady("the web image"))
        Instance->StartRoutine(LoadCachedWebImageRoutine(localPath, webUrl, std::move(rawImage), std::move(finishLoadEvent)));
}

void DataManager::LoadCachedWebVideo(const std::string& localPath, const std::string& webUrl, Ref<VideoPlayer> video,
                                     std::function<void()> finishLoadEvent) {
    if (HostReady("the web video"))
        Instance->StartRoutine(LoadCachedWebVideoRoutine(localPath, webUrl, std::move(video), std::move(finishLoadEvent)));
}

::Routine DataManager::LoadCachedWebTextRoutine(TextBuffer result, std::string localPath, std::string webUrl) {
    if (!result) co_return;
    // Emptied before the fetch, because the wait below takes text in the buffer as the sign that
    // it has arrived.
    result->clear();
    if (TextFiles::Exists(localPath)) {
        std::string text;
        if (TextFiles::Read(localPath, text)) {
            *result += text;
            co_return;
        }
    }
    const RoutineHandle fetch = Instance ? Instance->StartRoutine(LoadWebTextRoutine(result, webUrl)) : RoutineHandle();
    // Without a running fetch the wait below would not end.
    if (!fetch.IsValid()) {
        Log::Error("DataManager: no routine fetches the web text [%s]; [%s] stays uncached", webUrl.c_str(), localPath.c_str());
        co_return;
    }
    while (result->empty()) co_await WaitForNextFrame{};
    if (FindAndCreateFolder(localPath)) WriteCacheFile(localPath, *result);
}

::Routine DataManager::LoadWebTextRoutine(TextBuffer, std::string) { return {}; }

::Routine DataManager::LoadWebTextAndParseRoutine(std::string webUrl, std::function<void(const std::string&)> parseFunction) {
    // Waiting for a connection at the start uses up no tries; each failed answer after that counts
    // as one.
    int tries = 0;
    while (Device::internetReachability() == NetworkReachability::NotReachable) co_await WaitForSecondsRealtime{1.0f};
    std::shared_ptr<WebRequest> request = WebRequest::Get(webUrl);
    co_await request->operation();
    while (true) {
        if (request->error().empty()) {
            if (parseFunction) parseFunction(request->text());
            co_return;
        }
        ++tries;
        Log::Warning("DataManager: [%s]: %s", webUrl.c_str(), request->error().c_str());
        request->Dispose();
        // The eleventh failed answer ends the routine without calling parseFunction.
        if (tries > 10) co_return;
        request = WebRequest::Get(webUrl);
        co_await request->operation();
    }
}

::Routine DataManager::LoadCachedWebImageRoutine(std::string localPath, std::string webUrl, Ref<RawImage> rawImage,
                                                 std::function<void()> finishLoadEvent) {
    if (!Engine::Exists()) co_return;
    // The new texture is handed over to the engine's resources; the routine keeps a Ref and tests
    // it again after the download.
    Ref<Texture2D> texture(Engine::Current().Resources().Adopt(
        std::make_unique<Texture2D>(512, 512, TextureFormat::RGBA32, false)));
    bool loaded = false;
    if (TextFiles::Exists(localPath)) {
        std::string bytes;
        // Each step guards the next, and a cached file that fails at one of them leads to a fresh
        // download.
        loaded = TextFiles::Read(localPath, bytes) && CheckPngFile(bytes) && texture->LoadImage(bytes);
    }
    if (!loaded) {
        auto request = std::make_shared<std::shared_ptr<WebRequest>>();
        // The signature test keeps an error page sent as a successful answer out of the cache:
        // such an answer is fetched again.
        co_await FetchUntilAccepted(webUrl, request, [](const WebRequest& answer) { return CheckPngFile(answer.data()); });
        const std::shared_ptr<WebRequest>& downloaded = *request;
        // The image is decoded from the bytes in memory, so a failed write does not stop it from
        // being shown.
        WriteCacheFile(localPath, downloaded->data());
        if (texture) texture->LoadImage(downloaded->data());
    }
    if (rawImage) rawImage->texture = Ref<Texture>(texture.Get());
    if (finishLoadEvent) finishLoadEvent();
}

::Routine DataManager::LoadCachedWebVideoRoutine(std::string localPath, std::string webUrl, Ref<VideoPlayer> video,
                                                 std::function<void()> finishLoadEvent) {
    if (!TextFiles::Exists(localPath)) {
        auto request = std::make_shared<std::shared_ptr<WebRequest>>();
        co_await FetchUntilAccepted(webUrl, request, [](const WebRequest&) { return true; });
        WriteCacheFile(localPath, (*request)->data());
    }
    // The player gets the local path, not the web address, so the cache write has to come before
    // this.
    if (video) video->url = localPath;
    if (!(video && video->isPrepared())) co_await WaitForNextFrame{};
    if (finishLoadEvent) finishLoadEvent();
}

bool DataManager::CheckPngFile(std::string_view data) {
    static constexpr unsigned char png[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    static constexpr unsigned char jfif[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46};
    const auto startsWith = [data](const unsigned char* bytes, size_t count) {
        return data.size() >= count && std::equal(bytes, bytes + count, reinterpret_cast<const unsigned char*>(data.data()));
    };
    if (startsWith(png, sizeof png) || startsWith(jfif, sizeof jfif)) return true;
    Log::Warning("Texture cannot be loaded");
    return false;
}

Color DataManager::ConvertColorValueInHalf(Color color) { return ScaledValue(color, 0.5f); }

// A ratio of 0.25 keeps 0.75 of the value, 0 keeps it all and 1 gives black.
Color DataManager::ReduceColorValueByRatio(Color color, float ratio) { return ScaledValue(color, 1.0f - ratio); }

REGISTER_COMPONENT(DataManager, Behaviour);
