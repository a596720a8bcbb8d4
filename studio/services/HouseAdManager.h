#pragma once
// Cross-promotion of the studio's other apps: a tab-separated list of sibling apps
// (a boosted block, then a normal block) fetched from the studio's server behind a
// version date and cached on the device, and the rotation that picks the app a
// house-ad card shows: the next one not installed, after a number of showings.

#include "platform/core/Event.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Behaviour.h"

#include <ctime>
#include <string>
#include <vector>

class RawImage;
class VideoPlayer;

struct HouseAdNativeData {
    std::string androidPackageName;
    std::string androidStoreLink;
    std::string iosPackageName;
    std::string iosStoreLink;
    std::string videoFileName;
    std::string gameName;
    std::string contents;
    bool installed = false;
};

class HouseAdManager : public Behaviour {
public:
    static inline Ref<HouseAdManager> instance;

    std::string nativeVersionTextFile;   // the version text's file name on the server
    std::string nativeDataTextFile;      // the app list's file name, on the server and in the cache
    int defaultShowNum = 3;              // showings of an app before moving on, untapped
    int clickedShowNum = 6;              // the same after the card was tapped

    static inline std::string NativeVideoFolderUrl;
    static inline std::vector<HouseAdNativeData> NativeBoostDatas;
    static inline std::vector<HouseAdNativeData> NativeNormalDatas;
    static inline bool HaveToShowNativeBoost = false;
    static inline bool HaveToShowNativeNormal = false;
    static inline bool LoadedNativeData = false;
    static inline bool ExistNotInstalledNativeVideo = false;
    static inline bool ExistNotInstalledNativeImage = false;
    static inline std::time_t nativeUpdateDate = 0;
    // Run when the web loading has parsed a list.
    static inline Event<> LoadNativeDataEndAction;

    // Stored rotation state and dates.
    [[nodiscard]] static int NativeIndex();
    static void NativeIndex(int value);
    [[nodiscard]] static int NativeShowNum();
    static void NativeShowNum(int value);
    [[nodiscard]] static bool NativeClicked();
    static void NativeClicked(bool value);
    [[nodiscard]] static bool HouseAdPopupState();
    static void HouseAdPopupState(bool value);
    [[nodiscard]] static std::time_t LastUpdateHouseAdPopup();
    static void UpdateLastHouseAdPopupDate(std::time_t date);
    [[nodiscard]] static std::time_t LastUpdateHouseAdNative();
    static void UpdateLastHouseAdNativeDate(std::time_t date);

    // The cached list's path: the temporary cache folder + "/" + nativeDataTextFile.
    [[nodiscard]] static std::string LocalDataPath();
    // Waits for the network, fetches the version text and, when it is newer than the
    // cached list (or nothing is cached), the list; parses it and tells the listeners.
    Routine LoadNativeDataRoutine();
    // Parses the cached list, when there is one (the listeners are not told).
    static void LoadLocalNativeDataRoutine();
    // Parses a list text, replacing both lists.
    static void LoadNativeDatas(const std::string& text);
    // Reads the app lines after `rowIndex` up to a separator line (an empty package
    // cell), which is left in rowIndex for the next list; existNotInstalled tells
    // whether one of them is not installed.
    static void LoadNativeDataList(const std::vector<std::string>& rows, int& rowIndex,
                                   std::vector<HouseAdNativeData>& list, bool& existNotInstalled);
    // Picks the app to promote, loads its video when it changed (or haveToLoad says
    // so) and answers its list position; storeLink, gameName and contents are set
    // from the app then.
    static int LoadNativeData(Ref<VideoPlayer> video, Ref<RawImage> image, std::string& storeLink,
                              std::string& gameName, std::string& contents, bool& haveToLoad);
    // False only when the Android version reads as 20 or lower.
    [[nodiscard]] static bool CheckAndroidVersion();

protected:
    void OnCreated() override;

private:
    static std::vector<std::string> SplitLines(const std::string& text);
    static void Fetch(HouseAdManager& host, const std::string& url, std::shared_ptr<std::string> buffer);
};
