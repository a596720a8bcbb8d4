/*
 * Steps a simulated advertising SDK through readiness and one ad at a time, using a single State
 * reached through S(). Calls from the game change that State or leave a journal line;
 * PublisherSdkSystem::ReadInput then advances it and sends the notifications. Initialize starts
 * the readiness delay, and until a step marks the SDK ready, remote lookups find nothing and the
 * Show calls refuse. A shown ad goes from Opening to Playing; a watched rewarded video then passes
 * through Closing, while other ads end straight from Playing.
 */
#include "platform/sdk/PublisherSdk.h"

#include "platform/content/FieldCodec.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/sdk/SdkJournal.h"
#include "platform/sdk/SdkRuntime.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace {
enum class AdKind { None, Rewarded, Interstitial };
enum class AdPhase { Opening, Playing, Closing };
enum class EndRequest { None, Watched, Skipped };

// A kind of None means that no ad is open, and assigning {} to the whole record is how an ad ends.
// endTime has a meaning only once Opening is over.
struct OpenAd {
    AdKind kind = AdKind::None;
    AdPhase phase = AdPhase::Opening;
    std::string placementName;
    std::string adUnitId;
    double endTime = 0.0;
    EndRequest endRequest = EndRequest::None;
};

struct State {
    PublisherSdkSettings settings;
    // This stays a JSON object throughout: only an object from the settings file replaces it, and
    // the SetRemoteValue calls index it by key.
    nlohmann::json remote = nlohmann::json::object();
    SdkJournal journal{"publisher-sdk.log"};
    bool initialized = false;
    bool ready = false;
    double initTime = 0.0;
    long long initFrame = 0;
    SdkNotification<> readiness;
    SdkNotification<const SdkAdUnit&> rewardedOpened, rewardedClosed, interstitialOpened, interstitialClosed;
    SdkNotification<const SdkPlacement&> rewarded;
    OpenAd ad;
    Ref<CrossPromotion> crossPromotion;
};


// Absorbs rounding in summed frame times: ten steps of 0.1 add up to 0.9999999999999999, which
// would otherwise miss a one-second end by a whole frame.
constexpr double timeTolerance = 1e-6;

// The ranges of the settings file's numbers.
constexpr double maximumReadyDelaySeconds = 30.0;
constexpr double maximumReadyDelayFrames = 1800.0;   // 30 s at 60 frames a second
constexpr double maximumAdSeconds = 300.0;
constexpr double maximumRewardAmount = 1000000.0;

// Gives the spellings that ApplySettingsFile compares against, so the two must change together.
std::string OutcomeName(VideoOutcome outcome) {
    switch (outcome) {
        case VideoOutcome::Watch: return "watch";
        case VideoOutcome::Skip: return "skip";
        case VideoOutcome::NoFill: return "nofill";
    }
    return "watch";
}

// Settings and remote values go back to their defaults before the file is read, so nothing from an
// earlier file or from SetRemoteValue survives, even when the new text cannot be parsed.
// Readiness, the open ad and the listeners are not touched, and the log folder changes only if the
// file names one.
void ApplySettingsFile(State& s, const std::string& path) {
    s.settings = {};
    s.remote = nlohmann::json::object();
    const nlohmann::json file = nlohmann::json::parse(ReadSdkSettingsSection(path, "publisher"), nullptr, false);
    if (!file.is_object()) return;
    PublisherSdkSettings& settings = s.settings;
    // Each number has a range; one outside it (a delay of 1e9 s would hold the start-up
    // for ever) or of another kind keeps the default, with a line.
    const auto number = [&file, &path](const char* key, auto fallback, double least, double most) {
        const auto it = file.find(key);
        if (it == file.end()) return fallback;
        // A value of another kind becomes NaN, which fails both comparisons below, so one negated
        // test refuses wrong kinds and out-of-range numbers alike.
        const double given = it->is_number() ? it->get<double>() : std::nan("");
        // The fallback's type decides: an int setting refuses 2.5 because floor gives 2, while a
        // float setting takes it.
        const bool whole = !std::is_integral_v<decltype(fallback)> || std::floor(given) == given;
        if (!(given >= least && given <= most) || !whole) {
            Log::Warning("PublisherSdk: [%s] %s %s is not a %s from %g to %g; %g is used", path.c_str(), key,
                         ReadContext::Shown(*it).c_str(), std::is_integral_v<decltype(fallback)> ? "whole number" : "number",
                         least, most, static_cast<double>(fallback));
            return fallback;
        }
        return static_cast<decltype(fallback)>(given);
    };
    const auto text = [&file](const char* key, const std::string& fallback) {
        const auto it = file.find(key);
        return it != file.end() && it->is_string() ? it->get<std::string>() : fallback;
    };
    settings.readyDelaySeconds = number("readyDelaySeconds", settings.readyDelaySeconds, 0.0, maximumReadyDelaySeconds);
    // The lower bound is -1 because a negative value makes DelayOver count seconds instead of
    // frames.
    settings.readyDelayFrames = number("readyDelayFrames", settings.readyDelayFrames, -1.0, maximumReadyDelayFrames);
    settings.rewardedSeconds = number("rewardedSeconds", settings.rewardedSeconds, 0.0, maximumAdSeconds);
    settings.interstitialSeconds = number("interstitialSeconds", settings.interstitialSeconds, 0.0, maximumAdSeconds);
    settings.rewardAmount = number("rewardAmount", settings.rewardAmount, 0.0, maximumRewardAmount);
    settings.rewardedAdUnit = text("rewardedAdUnit", settings.rewardedAdUnit);
    settings.interstitialAdUnit = text("interstitialAdUnit", settings.interstitialAdUnit);
    settings.rewardName = text("rewardName", settings.rewardName);
    settings.privacyUrl = text("privacyUrl", settings.privacyUrl);
    if (const auto it = file.find("interstitialAvailable"); it != file.end() && it->is_boolean())
        settings.interstitialAvailable = it->get<bool>();
    const std::string given = FieldRead::Name(file, "videoOutcome");
    // An empty name is replaced by the default's own spelling, so it passes the chain below
    // without a warning.
    const std::string outcome = given.empty() ? OutcomeName(settings.videoOutcome) : given;
    if (outcome == "watch") settings.videoOutcome = VideoOutcome::Watch;
    else if (outcome == "skip") settings.videoOutcome = VideoOutcome::Skip;
    else if (outcome == "nofill") settings.videoOutcome = VideoOutcome::NoFill;
    else Log::Warning("PublisherSdk: [%s] unknown videoOutcome \"%s\", viewers watch to the end", path.c_str(), outcome.c_str());
    if (const auto it = file.find("unavailablePlacements"); it != file.end() && it->is_array())
        for (const nlohmann::json& name : *it)
            if (name.is_string()) settings.unavailablePlacements.push_back(name.get<std::string>());
    if (const auto it = file.find("remoteConfig"); it != file.end() && it->is_object()) s.remote = *it;
    if (const auto it = file.find("logFolder"); it != file.end() && it->is_string()) s.journal.SetFolder(it->get<std::string>());
}

class PublisherSdkSystem : public EngineSystem {
public:
    // SDK notifications arrive with the frame's input, as the device's own messages do.
    void ReadInput() override;
};

PublisherSdkSystem system;
// The run state, made anew with every engine; the system joins each engine once.
SdkRuntime<State> runtime(system, &ApplySettingsFile);

State& S() { return runtime.Get(); }
void Note(const std::string& line) { S().journal.Add(line); }
void Install() { runtime.Install(); }

// Never true in the frame of Initialize itself, so readiness comes from a later frame even with a
// delay of 0. With initFrame 10, a frame delay of 0 or 1 ends at frame 11 and a delay of 3 at
// frame 13; a negative one leaves the decision to unscaled time.
bool DelayOver(const State& s) {
    if (Time::frameCount <= s.initFrame) return false;
    if (s.settings.readyDelayFrames >= 0) return Time::frameCount - s.initFrame >= std::max(s.settings.readyDelayFrames, 1);
    return Time::unscaledTimeAsDouble + timeTolerance >= s.initTime + s.settings.readyDelaySeconds;
}

// Listeners added before Initialize wait here, since nothing is sent until the SDK is ready. Once
// set, ready stays set for this State, and later steps only serve newly added listeners.
void StepReadiness(State& s) {
    if (!s.initialized) return;
    if (!s.ready) {
        if (!DelayOver(s)) return;
        s.ready = true;
        Note("-> Ready");
    }
    if (s.readiness.Count() == 0) return;
    // Each listener hears readiness once; ones added meanwhile wait for the next step.
    SdkNotification<> listeners = std::move(s.readiness);
    // A moved-from object has no promised content, so the member is given a fresh value before
    // Send; a listener may add to it while the local one is being sent.
    s.readiness = {};
    listeners.Send();
}

// Kind and unit come as arguments because s.ad is already cleared when this runs, and may hold the
// next ad by the time the handlers return.
void SendClosed(State& s, AdKind kind, const SdkAdUnit& unit) {
    const bool rewardedKind = kind == AdKind::Rewarded;
    Note(std::string(rewardedKind ? "-> RewardedVideoClosed(" : "-> InterstitialClosed(") + unit.adUnitId + ", " + unit.placementName + ")");
    (rewardedKind ? s.rewardedClosed : s.interstitialClosed).Send(unit);
}

// The open ad's state changes before each notification, so a handler may show the next ad.
void StepAd(State& s) {
    OpenAd& ad = s.ad;
    if (ad.kind == AdKind::None) return;
    const AdKind kind = ad.kind;
    // Copied, because a handler may replace s.ad with the next ad while this unit is still being
    // sent.
    const SdkAdUnit unit{.adUnitId = ad.adUnitId, .placementName = ad.placementName};
    switch (ad.phase) {
        case AdPhase::Opening: {
            ad.phase = AdPhase::Playing;
            // The play time counts from opening, not from the Show call, and is fixed here, so a
            // later change of the seconds in the settings does not move endTime.
            ad.endTime = Time::unscaledTimeAsDouble +
                         (kind == AdKind::Rewarded ? s.settings.rewardedSeconds : s.settings.interstitialSeconds);
            const bool rewardedKind = kind == AdKind::Rewarded;
            Note(std::string(rewardedKind ? "-> RewardedVideoOpened(" : "-> InterstitialOpened(") + unit.adUnitId + ", " + unit.placementName + ")");
            (rewardedKind ? s.rewardedOpened : s.interstitialOpened).Send(unit);
            // Handling one phase per call keeps opened and closed in separate steps, even with a
            // play time of 0.
            return;
        }
        case AdPhase::Playing: {
            // An end request skips the wait. Without one, an ad opened at 20.0 with 1 second to
            // play ends at the first step whose unscaled time reaches 21.0, less the tolerance.
            if (ad.endRequest == EndRequest::None && Time::unscaledTimeAsDouble + timeTolerance < ad.endTime) return;
            // An explicit request outranks the configured outcome. That outcome is read only now,
            // so changing it during play still counts.
            const bool watched = ad.endRequest == EndRequest::None ? s.settings.videoOutcome == VideoOutcome::Watch
                                                                   : ad.endRequest == EndRequest::Watched;
            // Only a watched rewarded video takes the extra Closing step; a skipped one and every
            // interstitial are cleared and closed below.
            if (kind == AdKind::Rewarded && watched) {
                // The ad's kind stays set, so a Show call from a rewarded handler is refused with
                // "an ad is open"; the next ad can be shown from the closed notification on.
                ad.phase = AdPhase::Closing;
                const SdkPlacement placement{.placementName = unit.placementName,
                                             .rewardName = s.settings.rewardName,
                                             .rewardAmount = s.settings.rewardAmount};
                Note("-> RewardedVideoRewarded(" + placement.placementName + ", " + placement.rewardName + " x" +
                     std::to_string(placement.rewardAmount) + ")");
                s.rewarded.Send(placement);
                return;
            }
            // Clearing comes before the closed notification so that Refusal no longer sees an open
            // ad and a handler's Show call can succeed. Clearing after it would wipe out that new
            // ad.
            ad = {};
            SendClosed(s, kind, unit);
            return;
        }
        case AdPhase::Closing:
            ad = {};
            SendClosed(s, kind, unit);
            return;
    }
}

void PublisherSdkSystem::ReadInput() {
    State& s = S();
    StepReadiness(s);
    StepAd(s);
}

bool IsListed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Why an ad cannot start now ("" when it can).
std::string Refusal(const State& s) {
    // The order decides which reason is journaled when several hold; the Show calls look for
    // reasons of their own only when this gives none.
    if (!s.initialized) return "not initialised";
    if (!s.ready) return "not ready";
    if (s.ad.kind != AdKind::None) return "an ad is open";
    return "";
}

// Callers make sure that no ad is open, since the whole record is overwritten. No notification is
// sent here; the ad starts in Opening and StepAd does the rest.
void Open(State& s, AdKind kind, const std::string& placementName, const std::string& adUnitId) {
    s.ad = OpenAd{.kind = kind, .phase = AdPhase::Opening, .placementName = placementName, .adUnitId = adUnitId};
    Install();
}

// Accepts a number only if it reaches the end of the text: "3" and "2.5" pass, "3 coins" and empty
// text do not. value may be written even when the result is false.
bool NumberFromText(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old error would
    // otherwise refuse a good number. "1e999" is refused through this check.
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size();
}

// Hides every value until readiness, also those given through SetRemoteValue, which are stored at
// once. The pointer leads into s.remote and must not be kept across a change to it, so callers
// read it immediately.
const nlohmann::json* FindRemote(const std::string& key) {
    const State& s = S();
    if (!s.ready) return nullptr;
    const auto it = s.remote.find(key);
    return it == s.remote.end() ? nullptr : &*it;
}

// Takes JSON numbers and numeric text; booleans, arrays, objects and null give false, and the
// getters then return the caller's default.
bool RemoteNumber(const std::string& key, double& value) {
    const nlohmann::json* entry = FindRemote(key);
    if (!entry) return false;
    if (entry->is_number()) {
        value = entry->get<double>();
        return true;
    }
    return entry->is_string() && NumberFromText(entry->get<std::string>(), value);
}
}  // namespace

void PublisherSdk::Initialize(Listener readinessListener, Ref<Object> owner) {
    State& s = S();
    Install();
    Note("Initialize");
    // A repeated call must not restart the delay, so the start time and frame are taken only once.
    if (!s.initialized) {
        s.initialized = true;
        s.initTime = Time::unscaledTimeAsDouble;
        s.initFrame = Time::frameCount;
    }
    if (readinessListener) s.readiness.Add(std::move(readinessListener), owner);
}

void PublisherSdk::AddReadinessListener(Listener listener, Ref<Object> owner) {
    if (!listener) return;
    Install();
    S().readiness.Add(std::move(listener), owner);
}

bool PublisherSdk::IsInitialized() { return S().initialized; }
bool PublisherSdk::IsReady() { return S().ready; }

int PublisherSdk::GetRemoteInt(const std::string& key, int defaultValue) {
    double value = 0.0;
    // Written so that a NaN ("nan" as text) is refused too.
    if (!RemoteNumber(key, value) || !(value >= -2147483648.0 && value <= 2147483647.0)) return defaultValue;
    // The cast drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2. The range test
    // has to come first, because converting a double outside int's range is undefined.
    return static_cast<int>(value);
}

float PublisherSdk::GetRemoteFloat(const std::string& key, float defaultValue) {
    double value = 0.0;
    return RemoteNumber(key, value) ? static_cast<float>(value) : defaultValue;
}

std::string PublisherSdk::GetRemoteString(const std::string& key, const std::string& defaultValue) {
    const nlohmann::json* entry = FindRemote(key);
    if (!entry) return defaultValue;
    if (entry->is_string()) return entry->get<std::string>();
    // dump gives the JSON spelling, so 2 becomes "2" and true becomes "true"; null, arrays and
    // objects fall through to the default.
    if (entry->is_number() || entry->is_boolean()) return entry->dump();
    return defaultValue;
}

bool PublisherSdk::HasRemoteValue(const std::string& key) { return FindRemote(key) != nullptr; }
void PublisherSdk::SetRemoteValue(const std::string& key, int value) { S().remote[key] = value; }
void PublisherSdk::SetRemoteValue(const std::string& key, float value) { S().remote[key] = value; }
void PublisherSdk::SetRemoteValue(const std::string& key, const std::string& value) { S().remote[key] = value; }
void PublisherSdk::RemoveRemoteValue(const std::string& key) { S().remote.erase(key); }

bool PublisherSdk::IsRewardedVideoAvailable() {
    const State& s = S();
    return Refusal(s).empty() && s.settings.videoOutcome != VideoOutcome::NoFill;
}

bool PublisherSdk::IsRewardedVideoAvailable(const std::string& placementName) {
    return IsRewardedVideoAvailable() && !IsListed(S().settings.unavailablePlacements, placementName);
}

bool PublisherSdk::ShowRewardedVideo(const std::string& placementName) {
    State& s = S();
    std::string refusal = Refusal(s);
    if (refusal.empty() && s.settings.videoOutcome == VideoOutcome::NoFill) refusal = "no fill";
    if (refusal.empty() && IsListed(s.settings.unavailablePlacements, placementName)) refusal = "placement unavailable";
    const std::string call = "ShowRewardedVideo(" + placementName + ")";
    if (!refusal.empty()) {
        Note(call + ": refused, " + refusal);
        return false;
    }
    Note(call);
    // The ad unit id is copied into the open ad, so a later settings change applies from the next
    // ad on.
    Open(s, AdKind::Rewarded, placementName, s.settings.rewardedAdUnit);
    return true;
}

void PublisherSdk::RewardedVideoDeclined(const std::string& placementName) {
    Note("RewardedVideoDeclined(" + placementName + ")");
}

SdkNotification<const SdkAdUnit&>& PublisherSdk::RewardedVideoOpened() { return S().rewardedOpened; }
SdkNotification<const SdkAdUnit&>& PublisherSdk::RewardedVideoClosed() { return S().rewardedClosed; }
SdkNotification<const SdkPlacement&>& PublisherSdk::RewardedVideoRewarded() { return S().rewarded; }

bool PublisherSdk::IsInterstitialAvailable() {
    const State& s = S();
    return Refusal(s).empty() && s.settings.interstitialAvailable;
}

bool PublisherSdk::ShowInterstitial(const std::string& placementName) {
    State& s = S();
    std::string refusal = Refusal(s);
    // Interstitials do not consult unavailablePlacements; once Refusal gives nothing, only
    // interstitialAvailable can refuse one.
    if (refusal.empty() && !s.settings.interstitialAvailable) refusal = "no fill";
    const std::string call = "ShowInterstitial(" + placementName + ")";
    if (!refusal.empty()) {
        Note(call + ": refused, " + refusal);
        return false;
    }
    Note(call);
    Open(s, AdKind::Interstitial, placementName, s.settings.interstitialAdUnit);
    return true;
}

SdkNotification<const SdkAdUnit&>& PublisherSdk::InterstitialOpened() { return S().interstitialOpened; }
SdkNotification<const SdkAdUnit&>& PublisherSdk::InterstitialClosed() { return S().interstitialClosed; }

bool PublisherSdk::IsShowingAd() { return S().ad.kind != AdKind::None; }

// Leaves view untouched when it returns false.
bool PublisherSdk::FindOpenAd(SdkAdView& view) {
    State& s = S();
    if (s.ad.kind == AdKind::None) return false;
    view.rewarded = s.ad.kind == AdKind::Rewarded;
    view.placementName = s.ad.placementName;
    const float playSeconds = view.rewarded ? s.settings.rewardedSeconds : s.settings.interstitialSeconds;
    // endTime is still 0 during Opening, so the full play time is given instead. Afterwards the
    // difference is kept from going below 0, since time can pass endTime before the step that ends
    // the ad.
    view.secondsLeft = s.ad.phase == AdPhase::Opening
                           ? playSeconds
                           : static_cast<float>(std::max(0.0, s.ad.endTime - Time::unscaledTimeAsDouble));
    return true;
}

// Only records the request; StepAd reads it in Playing, so an ad still in Opening sends its opened
// notification first. Another call before then replaces the choice, and for an interstitial both
// choices lead to the same close.
void PublisherSdk::EndAd(bool watched) {
    State& s = S();
    if (s.ad.kind == AdKind::None) return;
    Note(watched ? "EndAd(watched)" : "EndAd(skipped)");
    s.ad.endRequest = watched ? EndRequest::Watched : EndRequest::Skipped;
}

void PublisherSdk::LevelStarted(int level) { Note("LevelStarted(" + std::to_string(level) + ")"); }
void PublisherSdk::LevelCompleted(int level) { Note("LevelCompleted(" + std::to_string(level) + ")"); }
void PublisherSdk::LevelFailed(int level) { Note("LevelFailed(" + std::to_string(level) + ")"); }
void PublisherSdk::ShowRatingPrompt() { Note("ShowRatingPrompt"); }
std::string PublisherSdk::PrivacyPolicyUrl() { return S().settings.privacyUrl; }
void PublisherSdk::OpenPrivacyPolicy() { Note("OpenPrivacyPolicy(" + S().settings.privacyUrl + ")"); }
CrossPromotion* PublisherSdk::FindCrossPromotion() { return S().crossPromotion.Get(); }

PublisherSdkSettings& PublisherSdk::Settings() { return S().settings; }

void PublisherSdk::SetSettingsPath(const std::string& path) {
    State& s = S();
    ApplySettingsFile(s, path);
}

const std::vector<std::string>& PublisherSdk::Calls() { return S().journal.Lines(); }
void PublisherSdk::ClearCalls() { S().journal.Clear(); }
void PublisherSdk::SetLogFolder(const std::string& folder) { S().journal.SetFolder(folder); }

// The object noted last is the one FindCrossPromotion looks up, and being hidden does not remove
// it.
void PublisherSdk::NoteCrossPromotion(CrossPromotion& crossPromotion, bool shown) {
    State& s = S();
    s.crossPromotion = Ref<CrossPromotion>(crossPromotion);
    Note(shown ? "CrossPromotion(shown)" : "CrossPromotion(hidden)");
}
