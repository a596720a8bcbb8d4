#pragma once
// The publisher's SDK, simulated: readiness after a delay, remote configuration,
// rewarded videos and interstitials that "play" for a while, level-progress reports,
// the rating prompt, the privacy page and the cross-promotion object. Everything it
// is told is kept in a journal that tests read.
//
// One thread: calls return at once and every notification (readiness, opened,
// rewarded, closed) is sent from the SDK's step, which runs with the frame's input
// step (step 2) of a later frame. The SDK joins the running engine on first use and
// starts afresh with every engine.
//
// Settings come from `<streaming assets>/sdk.json`, object "publisher" (or the file
// given to SetSettingsPath), read on first use:
//   { "publisher": { "readyDelaySeconds": 0.5, "readyDelayFrames": -1,
//                    "rewardedSeconds": 1, "interstitialSeconds": 1,
//                    "videoOutcome": "watch" | "skip" | "nofill",
//                    "interstitialAvailable": true, "unavailablePlacements": ["..."],
//                    "rewardedAdUnit": "...", "interstitialAdUnit": "...",
//                    "rewardName": "...", "rewardAmount": 1, "privacyUrl": "...",
//                    "logFolder": "...", "remoteConfig": { "AddItem_MidLevelINT": 2 } } }
// The file's numbers have ranges: the readiness delay at most 30 s (or 1800 frames),
// a video at most 300 s, the reward amount 0 to 1,000,000. A number outside its
// range, or of another kind, keeps the default with a log line.

#include "platform/core/Ref.h"
#include "platform/sdk/SdkNotification.h"

#include <functional>
#include <string>
#include <vector>

class CrossPromotion;

// How the viewer ends the rewarded videos shown from now on.
enum class VideoOutcome {
    Watch,    // to the end: rewarded, then closed
    Skip,     // closes early: closed without a reward
    NoFill,   // nothing to show: no video is available and Show refuses
};

// The ad unit of an opened or closed notification.
struct SdkAdUnit {
    std::string adUnitId;
    std::string placementName;
};

// The open ad as a screen shows it (the desktop window's overlay).
struct SdkAdView {
    bool rewarded = false;        // a rewarded video, else an interstitial
    std::string placementName;
    float secondsLeft = 0.0f;     // of its play time (the full time until it has opened)
};

// The placement record of a rewarded notification.
struct SdkPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

struct PublisherSdkSettings {
    float readyDelaySeconds = 0.5f;     // real time from the first Initialize
    int readyDelayFrames = -1;          // when >= 0, counts frames instead of seconds
    float rewardedSeconds = 1.0f;       // real time a rewarded video plays
    float interstitialSeconds = 1.0f;   // real time an interstitial plays
    VideoOutcome videoOutcome = VideoOutcome::Watch;
    bool interstitialAvailable = true;
    std::vector<std::string> unavailablePlacements;
    std::string rewardedAdUnit = "sim-rewarded";
    std::string interstitialAdUnit = "sim-interstitial";
    std::string rewardName = "Reward";
    int rewardAmount = 1;
    std::string privacyUrl = "https://publisher.example/privacy";
};

class PublisherSdk {
public:
    using Listener = std::function<void()>;

    // Starts the SDK with its default settings (once; later calls only add the
    // listener). The listener is called once, from the SDK's step, when the SDK is
    // ready; given later, at the next step. A listener with an owner is not called
    // after the owner's end.
    static void Initialize(Listener readinessListener = {}, Ref<Object> owner = {});
    static void AddReadinessListener(Listener listener, Ref<Object> owner = {});
    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static bool IsReady();

    // Remote configuration: the caller's default until the SDK is ready or when the
    // key is missing or of another kind. Numbers in text ("3") count as numbers.
    [[nodiscard]] static int GetRemoteInt(const std::string& key, int defaultValue);
    [[nodiscard]] static float GetRemoteFloat(const std::string& key, float defaultValue);
    [[nodiscard]] static std::string GetRemoteString(const std::string& key, const std::string& defaultValue);
    [[nodiscard]] static bool HasRemoteValue(const std::string& key);
    static void SetRemoteValue(const std::string& key, int value);
    static void SetRemoteValue(const std::string& key, float value);
    static void SetRemoteValue(const std::string& key, const std::string& value);
    static void RemoveRemoteValue(const std::string& key);

    // Rewarded videos. Available when ready, no ad is playing, the outcome is not
    // NoFill and (with a name) the placement is not listed unavailable.
    [[nodiscard]] static bool IsRewardedVideoAvailable();
    [[nodiscard]] static bool IsRewardedVideoAvailable(const std::string& placementName);
    // True when the video starts: opened at the next step, then after the play time
    // rewarded (watched) and closed a step later, or closed alone (skipped).
    static bool ShowRewardedVideo(const std::string& placementName);
    // The player declined an offered video.
    static void RewardedVideoDeclined(const std::string& placementName);
    static SdkNotification<const SdkAdUnit&>& RewardedVideoOpened();
    static SdkNotification<const SdkAdUnit&>& RewardedVideoClosed();
    static SdkNotification<const SdkPlacement&>& RewardedVideoRewarded();

    // Interstitials: opened at the next step, closed after their play time.
    [[nodiscard]] static bool IsInterstitialAvailable();
    static bool ShowInterstitial(const std::string& placementName = "");
    static SdkNotification<const SdkAdUnit&>& InterstitialOpened();
    static SdkNotification<const SdkAdUnit&>& InterstitialClosed();
    // An ad (rewarded or interstitial) is open.
    [[nodiscard]] static bool IsShowingAd();
    // The open ad; false when none is.
    [[nodiscard]] static bool FindOpenAd(SdkAdView& view);
    // Ends the open ad at the next step (a test, or the desktop overlay's buttons):
    // a watched rewarded video is rewarded, then closed.
    static void EndAd(bool watched);

    // Level progress with the game's level number.
    static void LevelStarted(int level);
    static void LevelCompleted(int level);
    static void LevelFailed(int level);
    static void ShowRatingPrompt();
    [[nodiscard]] static std::string PrivacyPolicyUrl();
    static void OpenPrivacyPolicy();
    // The live cross-promotion object, if one was created; null otherwise.
    [[nodiscard]] static CrossPromotion* FindCrossPromotion();

    // Settings, read from the file on first use; tests change them in place.
    static PublisherSdkSettings& Settings();
    // Reads the settings (and remote configuration) from another file at once.
    static void SetSettingsPath(const std::string& path);
    // The journal: calls with their arguments ("LevelStarted(3)"), refusals
    // ("ShowRewardedVideo(Revive): refused, no fill") and notifications sent
    // ("-> RewardedVideoOpened(sim-rewarded, Revive)").
    [[nodiscard]] static const std::vector<std::string>& Calls();
    static void ClearCalls();
    // Also appends the journal to `<folder>/publisher-sdk.log`; empty stops it.
    static void SetLogFolder(const std::string& folder);

    // Used by CrossPromotion.
    static void NoteCrossPromotion(CrossPromotion& crossPromotion, bool shown);
};
