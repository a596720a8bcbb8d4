#pragma once
// The app's publishing settings (release date, the studio's web server and folders,
// the store pages) and the pages it opens: the app's store page, the studio's
// developer page, its social pages and its privacy page.

#include "platform/scene/Behaviour.h"

#include <ctime>
#include <string>

class PublishManager : public Behaviour {
public:
    static inline Ref<PublishManager> Instance;

    static constexpr const char* AndroidDeveloperStore = "https://play.google.com/store/apps/dev?id=quillfern";
    static constexpr const char* IosDeveloperStore = "https://apps.apple.com/developer/quillfern/id0";
    static constexpr const char* FacebookPage = "https://www.facebook.com/quillfern";
    static constexpr const char* InstagramPage = "https://www.instagram.com/quillfern";
    static constexpr const char* TwitterPage = "https://twitter.com/quillfern";
    static constexpr const char* PolicyPage = "https://www.quillfern.com/privacy";
    // A package name is appended as the value of `id`.
    static constexpr const char* AndroidStorePrefix = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* IosStorePrefix = "https://apps.apple.com/app/";

    int releaseYear = 2020, releaseMonth = 1, releaseDay = 1, releaseHour = 0;
    std::string domain = "https://www.quillfern.com";
    std::string controllerFolder;
    std::string gameFolder;
    std::string androidProductPage;
    std::string iosProductPage;

    // The live settings' values ("" and the epoch without a live service).
    [[nodiscard]] static std::string Domain();
    [[nodiscard]] static std::string ControllerFolder();
    [[nodiscard]] static std::string GameFolder();
    [[nodiscard]] static std::time_t ReleaseDate();

    // The store pages open whatever the network says.
    static void OpenProductPage();
    static void OpenDeveloperStore();
    // Open the page and answer true when the network is reachable; otherwise show
    // the no-internet dialog and answer false.
    static bool OpenFacebookPage();
    static bool OpenInstagramPage();
    static bool OpenTwitterPage();
    static void OpenPolicyPage();

protected:
    void OnCreated() override;

private:
    static bool OpenWhenOnline(const std::string& page);
    std::time_t releaseDate = 0;
};
