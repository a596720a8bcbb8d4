/*
 * Holds the live publishing settings and opens web pages through the device. The first component
 * becomes the instance and works out the release date once; the static getters read from it. Store
 * pages open directly, while social and privacy pages pass a network check first.
 */
#include "studio/services/PublishManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/device/Device.h"
#include "platform/loop/Application.h"
#include "platform/scene/GameObject.h"
#include "studio/ui/CommonUI.h"

namespace {
const bool reset = RunReset::Register([] { PublishManager::Instance.Reset(); });

void Open(const std::string& page) {
    // A page left unset is skipped without a message.
    if (!page.empty()) Device::OpenURL(page);
}
}  // namespace

void PublishManager::OnCreated() {
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 1 January 2020 is stored as 120, 0 and
    // 1.
    local.tm_year = releaseYear - 1900;
    local.tm_mon = releaseMonth - 1;
    local.tm_mday = releaseDay;
    local.tm_hour = releaseHour;
    // A negative value lets mktime decide whether daylight saving applies. The result is in the
    // device's time zone, so the same settings give different instants in different zones.
    local.tm_isdst = -1;
    releaseDate = std::mktime(&local);
}

std::string PublishManager::Domain() { return Instance ? Instance->domain : std::string(); }
std::string PublishManager::ControllerFolder() { return Instance ? Instance->controllerFolder : std::string(); }
std::string PublishManager::GameFolder() { return Instance ? Instance->gameFolder : std::string(); }
std::time_t PublishManager::ReleaseDate() { return Instance ? Instance->releaseDate : 0; }

void PublishManager::OpenProductPage() {
    Log::Info("PublishManager: store page of [%s] requested", Application::productName.c_str());
    if (Instance) Open(Instance->androidProductPage);
}

void PublishManager::OpenDeveloperStore() { Open(AndroidDeveloperStore); }

bool PublishManager::OpenWhenOnline(const std::string& page) {
    // The check comes before opening, so an offline player gets the dialog instead of a page that
    // cannot load.
    if (Device::internetReachability() == NetworkReachability::NotReachable) {
        CommonUI::ShowInternetCautionScreen();
        return false;
    }
    Open(page);
    return true;
}

bool PublishManager::OpenFacebookPage() { return OpenWhenOnline(FacebookPage); }
bool PublishManager::OpenInstagramPage() { return OpenWhenOnline(InstagramPage); }
bool PublishManager::OpenTwitterPage() { return OpenWhenOnline(TwitterPage); }
void PublishManager::OpenPolicyPage() { OpenWhenOnline(PolicyPage); }

// releaseDate is not listed because OnCreated derives it; the four release fields need their
// values before that runs.
REGISTER_COMPONENT(PublishManager, Behaviour, FIELD(PublishManager, releaseYear), FIELD(PublishManager, releaseMonth),
                   FIELD(PublishManager, releaseDay), FIELD(PublishManager, releaseHour), FIELD(PublishManager, domain),
                   FIELD(PublishManager, controllerFolder), FIELD(PublishManager, gameFolder),
                   FIELD(PublishManager, androidProductPage), FIELD(PublishManager, iosProductPage));
