/*
 * Picks which app from a downloaded table to advertise and starts the routine for its cached
 * video. LoadNativeDataRoutine compares the table's date with the stored one, then parses either
 * the cached copy or a fresh one into the boost and normal lists. LoadNativeData later walks one
 * of these lists, keeping its position, show count and tap flag in PlayerPrefs so the rotation
 * carries on in the next run. The lists must be filled first; with an empty list it returns
 * without loading.
 */
#include "studio/services/HouseAdManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/device/Device.h"
#include "platform/loop/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/VideoPlayer.h"
#include "platform/ui/RawImage.h"
#include "platform/scene/GameObject.h"
#include "studio/services/DataManager.h"
#include "studio/services/DeviceManager.h"
#include "studio/services/PublishManager.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

const bool reset = RunReset::Register([] {
    HouseAdManager::instance.Reset();
    HouseAdManager::NativeVideoFolderUrl.clear();
    HouseAdManager::NativeBoostDatas.clear();
    HouseAdManager::NativeNormalDatas.clear();
    HouseAdManager::HaveToShowNativeBoost = HouseAdManager::HaveToShowNativeNormal = false;
    HouseAdManager::LoadedNativeData = false;
    HouseAdManager::ExistNotInstalledNativeVideo = HouseAdManager::ExistNotInstalledNativeImage = false;
    HouseAdManager::nativeUpdateDate = 0;
    HouseAdManager::LoadNativeDataEndAction.Clear();
});

// Keeps empty cells so that column numbers stay put: a, tab, tab, b gives three cells, the middle
// one empty.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab; (tab = row.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(row.substr(start, tab - start));
    cells.push_back(row.substr(start));
    return cells;
}

std::string Cell(const std::vector<std::string>& cells, size_t index) {
    return index < cells.size() ? cells[index] : std::string();
}

// The year, month, day and hour stored under a key prefix; the release date's parts by default.
std::time_t StoredDate(const std::string& prefix) {
    const std::time_t release = PublishManager::ReleaseDate();
    std::tm releaseParts{};
    if (release != 0) releaseParts = *std::localtime(&release);
    else releaseParts.tm_year = 70, releaseParts.tm_mday = 1;
    std::tm local{};
    // A tm counts years from 1900 and months from 0, while the stored numbers are the calendar's
    // own: 2024 is kept as 2024 and becomes 124 here.
    local.tm_year = PlayerPrefs::GetInt(prefix + "Year", releaseParts.tm_year + 1900) - 1900;
    local.tm_mon = PlayerPrefs::GetInt(prefix + "Month", releaseParts.tm_mon + 1) - 1;
    local.tm_mday = PlayerPrefs::GetInt(prefix + "Day", releaseParts.tm_mday);
    local.tm_hour = PlayerPrefs::GetInt(prefix + "Hour", releaseParts.tm_hour);
    // With -1 mktime works out daylight saving for that date itself. Minutes are not stored, so
    // 14:35 comes back as 14:00.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

void StoreDate(const std::string& prefix, std::time_t date) {
    const std::tm local = *std::localtime(&date);
    PlayerPrefs::SetInt(prefix + "Year", local.tm_year + 1900);
    PlayerPrefs::SetInt(prefix + "Month", local.tm_mon + 1);
    PlayerPrefs::SetInt(prefix + "Day", local.tm_mday);
    PlayerPrefs::SetInt(prefix + "Hour", local.tm_hour);
}

// A cached file's name comes from the server: it must stay a plain name in the cache folder.
bool SafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    // The cast keeps bytes above 0x7f, as in UTF-8 names, from turning negative and failing the
    // control character test.
    for (const char each : name)
        if (each == '/' || each == '\\' || static_cast<unsigned char>(each) < 0x20 || each == 0x7f) return false;
    return true;
}

bool ReadText(const std::string& path, std::string& text) {
    std::error_code error;
    // The error_code form returns false instead of throwing. A folder fails here too, which covers
    // LocalDataPath without an instance, where the path ends in a slash.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

void HouseAdManager::OnCreated() {
    if (instance) {
        gameObject().SetActive(false);
        return;
    }
    instance = this;
    NativeBoostDatas.clear();
    NativeNormalDatas.clear();
}

int HouseAdManager::NativeIndex() { return PlayerPrefs::GetInt("NativeIndex", 0); }
void HouseAdManager::NativeIndex(int value) { PlayerPrefs::SetInt("NativeIndex", value); }
int HouseAdManager::NativeShowNum() { return PlayerPrefs::GetInt("NativeShowNum", 0); }
void HouseAdManager::NativeShowNum(int value) { PlayerPrefs::SetInt("NativeShowNum", value); }
bool HouseAdManager::NativeClicked() { return PlayerPrefs::GetInt("NativeClicked", 0) != 0; }
void HouseAdManager::NativeClicked(bool value) { PlayerPrefs::SetInt("NativeClicked", value ? 1 : 0); }
bool HouseAdManager::HouseAdPopupState() { return PlayerPrefs::GetInt("HouseAdPopupState", 1) == 1; }
void HouseAdManager::HouseAdPopupState(bool value) { PlayerPrefs::SetInt("HouseAdPopupState", value ? 1 : 0); }
std::time_t HouseAdManager::LastUpdateHouseAdPopup() { return StoredDate("HouseAdPopup"); }
void HouseAdManager::UpdateLastHouseAdPopupDate(std::time_t date) { StoreDate("HouseAdPopup", date); }
std::time_t HouseAdManager::LastUpdateHouseAdNative() { return StoredDate("HouseAdNative"); }
void HouseAdManager::UpdateLastHouseAdNativeDate(std::time_t date) { StoreDate("HouseAdNative", date); }

std::string HouseAdManager::LocalDataPath() {
    return Application::temporaryCachePath + "/" + (instance ? instance->nativeDataTextFile : std::string());
}

// Drops the CR of a CRLF pair and leaves a lone CR in place. The result has at least one row even
// for empty text, which LoadNativeDatas relies on when it calls rows.front().
std::vector<std::string> HouseAdManager::SplitLines(const std::string& text) {
    std::string unified;
    unified.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) unified.push_back(text[i]);
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t feed; (feed = unified.find('\n', start)) != std::string::npos; start = feed + 1)
        rows.push_back(unified.substr(start, feed - start));
    rows.push_back(unified.substr(start));
    return rows;
}

void HouseAdManager::LoadNativeDatas(const std::string& text) {
    const std::vector<std::string> rows = SplitLines(text);
    NativeVideoFolderUrl = Cell(Cells(rows.front()), 1);
    // A second parse (a local load, then a web load) replaces the lists rather than doubling them.
    NativeBoostDatas.clear();
    NativeNormalDatas.clear();
    // LoadNativeDataList steps forward before it reads, so row 1 is passed over and the boost list
    // begins at row 2.
    int rowIndex = 1;
    LoadNativeDataList(rows, rowIndex, NativeBoostDatas, HaveToShowNativeBoost);
    // rowIndex rests on the row that ended the boost list, and the step past it begins the normal
    // list: an empty package name in row 5 means normal apps from row 6.
    LoadNativeDataList(rows, rowIndex, NativeNormalDatas, HaveToShowNativeNormal);
}

void HouseAdManager::LoadNativeDataList(const std::vector<std::string>& rows, int& rowIndex,
                                        std::vector<HouseAdNativeData>& list, bool& existNotInstalled) {
    existNotInstalled = false;
    for (++rowIndex; rowIndex >= 0 && rowIndex < static_cast<int>(rows.size()); ++rowIndex) {
        const std::vector<std::string> cells = Cells(rows[static_cast<size_t>(rowIndex)]);
        HouseAdNativeData app{.androidPackageName = Cell(cells, 1), .androidStoreLink = Cell(cells, 2),
                              .iosPackageName = Cell(cells, 3), .iosStoreLink = Cell(cells, 4),
                              .videoFileName = Cell(cells, 5), .gameName = Cell(cells, 6), .contents = Cell(cells, 7)};
        if (app.androidPackageName.empty()) return;
        // The order matters: the full package name is needed for both the store link and the
        // installed check. A name without a dot is a short form and gets the prefix.
        if (app.androidPackageName.find('.') == std::string::npos)
            app.androidPackageName = "com.quillfern." + app.androidPackageName;
        if (app.androidStoreLink.find("http") == std::string::npos)
            app.androidStoreLink = PublishManager::AndroidStorePrefix + app.androidPackageName;
        app.installed = DeviceManager::IsPackageInstalled(app.androidPackageName);
        if (!app.installed) existNotInstalled = true;
        list.push_back(std::move(app));
    }
}

int HouseAdManager::LoadNativeData(Ref<VideoPlayer> video, Ref<RawImage> /*image*/, std::string& storeLink,
                                   std::string& gameName, std::string& contents, bool& haveToLoad) {
    if ((HaveToShowNativeBoost && NativeBoostDatas.empty()) || (HaveToShowNativeNormal && NativeNormalDatas.empty()))
        return 0;
    // Boost apps are used for as long as one of them was not installed when the table was parsed;
    // otherwise the normal list is used.
    const std::vector<HouseAdNativeData>& list = HaveToShowNativeBoost ? NativeBoostDatas : NativeNormalDatas;
    int i = NativeIndex();
    if (list.empty()) return i;
    const int count = static_cast<int>(list.size());
    const int shown = NativeShowNum();
    const bool tapped = NativeClicked();
    const int clickedLimit = instance ? instance->clickedShowNum : 6;
    const int defaultLimit = instance ? instance->defaultShowNum : 3;
    const bool outside = i < 0 || i >= count;
    // Moves on when the app has been shown often enough, when the index falls outside the list or
    // when the app is installed. With the fallback limits an untapped app leaves at 3 shows and a
    // tapped one at 6. Both lists share one stored index, so a change of list can put it outside.
    if ((tapped && shown >= clickedLimit) || (!tapped && shown >= defaultLimit) || outside ||
        list[static_cast<size_t>(i)].installed) {
        NativeShowNum(0);
        NativeClicked(false);
        const int stored = i;
        // The double modulo also brings a negative index into range: with 3 apps, -5 gives -4 % 3
        // = -1, then -1 + 3 = 2.
        i = ((i + 1) % count + count) % count;
        bool found = false;
        for (int looked = 0; looked < count && !found; ++looked) {
            if (!list[static_cast<size_t>(i)].installed) found = true;
            else i = (i + 1) % count;
        }
        // With each app installed the old index returns. If it lies within the list, that app is
        // used again; if not, the range check below returns before the list is read.
        if (!found) i = stored;
        NativeIndex(i);
        haveToLoad = true;
    }
    if (!haveToLoad) return i;
    if (i < 0 || i >= count) return i;
    const HouseAdNativeData& app = list[static_cast<size_t>(i)];
    std::string address, fileName;
    if (app.videoFileName.find("http") != std::string::npos) {
        address = app.videoFileName;
        fileName = address.substr(address.rfind('/') + 1);
    } else {
        address = NativeVideoFolderUrl + "/" + app.videoFileName;
        fileName = app.videoFileName;
    }
    // A refused name costs just the video: the store link and texts are still filled in below, and
    // haveToLoad is cleared.
    if (!SafeFileName(fileName)) {
        Log::Warning("HouseAdManager: video [%s] of [%s] is no plain file name; no video cached",
                     app.videoFileName.c_str(), app.androidPackageName.c_str());
    } else if (instance) {
        instance->StartRoutine(DataManager::LoadCachedWebVideoRoutine(Application::temporaryCachePath + "/" + fileName,
                                                                      address, video, nullptr));
    }
    storeLink = app.androidStoreLink;
    gameName = app.gameName;
    contents = app.contents;
    haveToLoad = false;
    return i;
}

bool HouseAdManager::CheckAndroidVersion() {
    int version = 0;
    // An unreadable version counts as passing; of the readable ones 20 fails and 21 passes.
    if (!DeviceManager::GetAndroidVersionNum(version)) return true;
    return version > 20;
}

void HouseAdManager::LoadLocalNativeDataRoutine() {
    std::string text;
    if (!ReadText(LocalDataPath(), text)) return;
    LoadNativeDatas(text);
    LoadedNativeData = true;
}

void HouseAdManager::Fetch(HouseAdManager& host, const std::string& url, std::shared_ptr<std::string> buffer) {
    // An empty routine (the stub's answer) starts nothing and the buffer stays empty.
    host.StartRoutine(DataManager::LoadWebTextRoutine(std::move(buffer), url));
}

Routine HouseAdManager::LoadNativeDataRoutine() {
    // Waits in real seconds, so a pause that sets the time scale to 0 does not hold it up.
    while (Device::internetReachability() == NetworkReachability::NotReachable)
        co_await WaitForSecondsRealtime{1.0f};
    const std::string folder = PublishManager::Domain() + "/" + PublishManager::ControllerFolder() + "/";
    auto version = std::make_shared<std::string>();
    Fetch(*this, folder + nativeVersionTextFile, version);
    while (version->empty()) co_await WaitForNextFrame{};
    std::optional<std::tm> date = DataManager::GetDateTime(*version);
    if (!date) {
        Log::Warning("HouseAdManager: version text [%s] has no date; the app list is not loaded", version->c_str());
        co_return;
    }
    nativeUpdateDate = std::mktime(&*date);
    const std::string local = LocalDataPath();
    std::error_code error;
    // Equal dates count as current. The file check is needed as well, since the cached copy can be
    // gone while its date is still in PlayerPrefs; then the list is fetched again.
    if (LastUpdateHouseAdNative() >= nativeUpdateDate && std::filesystem::is_regular_file(local, error)) {
        LoadLocalNativeDataRoutine();
        LoadNativeDataEndAction.Invoke();
        co_return;
    }
    auto list = std::make_shared<std::string>();
    Fetch(*this, folder + nativeDataTextFile, list);
    while (list->empty()) co_await WaitForNextFrame{};
    // An ofstream creates a file but no folders, so the folder has to exist first.
    DataManager::FindAndCreateFolder(local);
    std::ofstream(local, std::ios::binary) << *list;
    // The list's date is stored once its copy is written, so an unfinished fetch
    // never marks an old copy as current.
    UpdateLastHouseAdNativeDate(nativeUpdateDate);
    LoadNativeDatas(*list);
    // Set before the listeners are invoked, so they find the lists parsed and the flag true.
    LoadedNativeData = true;
    LoadNativeDataEndAction.Invoke();
}

REGISTER_COMPONENT(HouseAdManager, Behaviour, FIELD(HouseAdManager, nativeVersionTextFile),
                   FIELD(HouseAdManager, nativeDataTextFile), FIELD(HouseAdManager, defaultShowNum),
                   FIELD(HouseAdManager, clickedShowNum));
