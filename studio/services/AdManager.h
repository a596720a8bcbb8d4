#pragma once
// The advertising facade: interstitial, rewarded and banner advertisements shown
// through a concrete back end derived from it. Without one, the close callbacks run
// at once and banners do nothing.

#include "platform/loop/Routine.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <string>

class AdManager : public Behaviour {
public:
    static inline Ref<AdManager> Instance;
    bool showFlow = false;   // log the flow's steps

    static void ShowInterstitialAd(std::function<void()> closeAction);
    // Runs closeAction when the advertisement closes, then finishAction when it paid out.
    static void ShowRewardedAd(std::function<void()> finishAction, std::function<void()> closeAction);
    static void LoadBannerAd();
    static void ShowBannerAd();
    static void HideBannerAd();

    [[nodiscard]] static bool CloseInterstitialAd() { return closeInterstitialAd; }
    [[nodiscard]] static bool FinishRewardedAd() { return finishRewardedAd; }
    [[nodiscard]] static bool CloseRewardedAd() { return closeRewardedAd; }

protected:
    void OnCreated() override;
    virtual bool IsInterstitialAdLoaded() = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual bool LoadBannerAdDetail() = 0;
    virtual bool IsBannerAdLoaded() = 0;
    virtual void ShowBannerAdDetail() = 0;
    virtual void HideBannerAdDetail() = 0;

    // The back end tells the facade what happened.
    static void CloseInterstitialAd(bool value) { closeInterstitialAd = value; }
    static void FinishRewardedAd(bool value) { finishRewardedAd = value; }
    static void CloseRewardedAd(bool value) { closeRewardedAd = value; }

private:
    static void PrintLog(const std::string& message);
    static Routine CheckInterstitialAdFinishRoutine(std::function<void()> closeAction);
    static Routine CheckRewardedAdCloseRoutine(std::function<void()> finishAction, std::function<void()> closeAction);
    static Routine ShowBannerAdRoutine();

    static inline bool closeInterstitialAd = false;
    static inline bool finishRewardedAd = false;
    static inline bool closeRewardedAd = false;
    static inline RoutineHandle checkRewardedAdCloseRoutine;
};
