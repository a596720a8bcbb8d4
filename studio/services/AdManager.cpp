/*
 * Offers static calls that show advertisements through the one registered instance and run the
 * caller's callbacks afterwards. An interstitial or rewarded call resets its static flags, asks
 * the back end to show, and starts a routine that checks the close flag every frame until the back
 * end sets it. When nothing is loaded, closeAction runs straight away, so a caller can put its
 * next step there. Banners take no callbacks and are shown once one is loaded.
 */
#include "studio/services/AdManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"
#include "studio/extensions/BehaviourExtensions.h"
#include "studio/extensions/TimeExtensions.h"

namespace {
const bool reset = RunReset::Register([] { AdManager::Instance.Reset(); });
}  // namespace

void AdManager::OnCreated() {
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
}

void AdManager::PrintLog(const std::string& message) {
    if (Instance && Instance->showFlow) Log::Info("AdManager: %s", message.c_str());
}

void AdManager::ShowInterstitialAd(std::function<void()> closeAction) {
    PrintLog("ShowInterstitialAd A");
    if (Instance && Instance->IsInterstitialAdLoaded()) {
        PrintLog("ShowInterstitialAd B");
        // Reset before showing: a back end that reports the close from within the call would
        // otherwise have its report overwritten, and the routine would wait without end.
        closeInterstitialAd = false;
        Instance->ShowInterstitialAd();
        // Instance is tested again because the show call runs back-end code, which may have
        // removed it.
        if (Instance) Instance->StartRoutine(CheckInterstitialAdFinishRoutine(std::move(closeAction)));
        return;
    }
    if (closeAction) closeAction();
}

Routine AdManager::CheckInterstitialAdFinishRoutine(std::function<void()> closeAction) {
    while (!closeInterstitialAd) co_await WaitForNextFrame{};
    PrintLog("CheckInterstitialAdFinishRoutine");
    if (closeAction) closeAction();
}

void AdManager::ShowRewardedAd(std::function<void()> finishAction, std::function<void()> closeAction) {
    PrintLog("ShowRewardedAd A");
    if (Instance && Instance->IsRewardedAdLoaded()) {
        PrintLog("ShowRewardedAd B");
        closeRewardedAd = false;
        finishRewardedAd = false;
        Instance->ShowRewardedAd();
        if (Instance)
            BehaviourExtensions::SafeStartRoutine(*Instance, checkRewardedAdCloseRoutine,
                                                  CheckRewardedAdCloseRoutine(std::move(finishAction),
                                                                              std::move(closeAction)));
        return;
    }
    if (closeAction) closeAction();
}

Routine AdManager::CheckRewardedAdCloseRoutine(std::function<void()> finishAction, std::function<void()> closeAction) {
    while (!closeRewardedAd) co_await WaitForNextFrame{};
    PrintLog("CheckRewardedAdCloseRoutine A");
    if (closeAction) closeAction();
    // The payout flag is read once, right after closeAction, so the back end has to set it by then
    // for finishAction to run.
    if (!finishRewardedAd) co_return;
    PrintLog("CheckRewardedAdCloseRoutine B");
    if (finishAction) finishAction();
}

void AdManager::LoadBannerAd() {}

void AdManager::ShowBannerAd() {
    if (!Instance) return;
    PrintLog("ShowBannerAd");
    Instance->StartRoutine(ShowBannerAdRoutine());
}

Routine AdManager::ShowBannerAdRoutine() {
    while (Instance && !Instance->IsBannerAdLoaded()) co_await TimeExtensions::WaitForSeconds(1.0f);
    // The loop also ends when the instance is gone, hence the second test.
    if (!Instance) co_return;
    PrintLog("ShowBannerAdRoutine");
    Instance->ShowBannerAdDetail();
}

void AdManager::HideBannerAd() {
    if (Instance) Instance->HideBannerAdDetail();
}

REGISTER_COMPONENT(AdManager, Behaviour, FIELD(AdManager, showFlow));
