/*
 * Starts the publisher SDK, starts the game once the SDK is ready, and carries a rewarded video
 * from request to close. A request goes through the checks in Show, which silences the game and
 * stores the caller's handler, completion and reward call in the single instance. The SDK's
 * notifications then arrive in static handlers that find that instance through This. Mute and
 * OnClose share two queued markers: a marker in the queue means that this class silenced that
 * channel and has to restore it.
 */
#include "framework/services/TessellonEventListener.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/PlayBehaviour.h"
#include "framework/components/SoundBehaviour.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/services/Config.h"
#include "framework/ui/Platform.h"
#include "framework/ui/ViewNotOnline.h"
#include "meta/ads/FSFController.h"
#include "meta/missions/DailyMission.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/prefs/PlayerPrefs.h"
#include "stage/aim/PlayerController.h"

namespace {

// The constant exists for its initialiser, which registers a call that empties This, so that a
// stale instance is not found afterwards.
const bool reset = RunReset::Register([] { TessellonEventListener::This.Reset(); });

// Set while the effects are switched off for a video. The player's own switch is
// restored from it at the next start when the application ended mid-video.
constexpr const char* kSoundMutedForVideo = "TessellonEventListener.SoundMuted";

// The same two constants serve to post, look up and cancel the waiting calls, so all three must go
// on using them.
const Callback kBgsoundMarker(&TessellonEventListener::funcBgsoundOn);
const Callback kSoundMarker(&TessellonEventListener::funcSoundOn);
// 9999 s is about 2 h 46 min, far longer than a usual video, so the close normally restores the
// sound first.
constexpr float kMarkerDelay = 9999.0f;

BgsoundBehaviour* StageMusic() {
    PlayerController* controller = PlayerController::This.Get();
    return controller ? controller->m_bgsound.Get() : nullptr;
}

void ResetPacingTimer() {
    if (FSFController* timer = FSFController::This.Get()) timer->Reset();
}

// Starts the game once both the application object and the main UI exist; before
// that the loader starts it when the main UI has loaded.
void StartGame() {
    ApplicationBehaviour* application = ApplicationBehaviourBase::This.Get();
    if (!application || !PlayBehaviourBase::This || !PlayBehaviourBase::This->uiCanvas) return;
    application->funcStartup({}, {});
}

}  // namespace

void TessellonEventListener::OnCreated() {
    This = this;
    // The key exists only between Mute and funcSoundOn, so a value found here means that the close
    // never restored the effects.
    if (PlayerPrefs::GetInt(kSoundMutedForVideo, 0) != 0) {
        Log::Info("TessellonEventListener: the sound effects were muted for a video when the game ended; on again");
        Config::Sound(true);
        PlayerPrefs::DeleteKey(kSoundMutedForVideo);
    }
    // Readiness may be reported after this call has returned, so the callback holds a Ref and
    // tests it before use.
    PublisherSdk::Initialize([self = Ref<TessellonEventListener>(this)] {
        if (self) self->OnStrelvaneTessellonReady();
    }, this);
}

void TessellonEventListener::OnStrelvaneTessellonReady() {
    // A repeated readiness report stops here; otherwise the handlers below would be added again
    // and the game started twice.
    if (isConnect) return;
    const int variant = PublisherSdk::GetRemoteInt("AddItem_MidLevelINT", -1);
    Log::Info("ABTest: %d", variant);
    Trace::Line("sdk-ready variant=%d", variant);
    // The variant is applied and isConnect set before StartGame, so the starting game already sees
    // both.
    ABTest::InitializeForVariant(variant);
    isConnect = true;
    StartGame();
    PublisherSdk::RewardedVideoRewarded().Add(&TessellonEventListener::OnReward, this);
    PublisherSdk::RewardedVideoOpened().Add(&TessellonEventListener::OnOpen, this);
    PublisherSdk::RewardedVideoClosed().Add(&TessellonEventListener::OnClose, this);
    // Interstitials share the open and close handlers, so they mute and restore the game in the
    // same way.
    PublisherSdk::InterstitialOpened().Add(&TessellonEventListener::OnOpen, this);
    PublisherSdk::InterstitialClosed().Add(&TessellonEventListener::OnClose, this);
}

// Asks about no particular placement, so Show can still refuse a named one after this returned
// true.
bool TessellonEventListener::Allow() {
    return PublisherSdk::IsInitialized() && PublisherSdk::IsReady() && PublisherSdk::IsRewardedVideoAvailable();
}

bool TessellonEventListener::Ad(const std::string& placementName, const Callback& func, Var wParam, Var lParam) {
    if (placementName.empty() || !This) return false;
    // A local is enough here, because Show copies the reward call into the instance once its
    // checks have passed.
    const tagCallback reward(func, wParam, lParam);
    return Show(placementName, {}, {}, &reward);
}

bool TessellonEventListener::Ad(const std::string& placementName, SdkCallback sdkCallback,
                                std::shared_ptr<tagCallback> completion) {
    return Show(placementName, std::move(sdkCallback), std::move(completion), nullptr);
}

bool TessellonEventListener::Show(const std::string& placementName, SdkCallback sdkCallback,
                                  std::shared_ptr<tagCallback> completion, const tagCallback* reward) {
    if (placementName.empty()) return false;
    if (!Platform::IsInternet()) {
        ViewNotOnline::ON();
        return false;
    }
    // The completion is shared with the caller, who sees this default too, even when a later check
    // refuses the request.
    if (completion && completion->wParam.IsEmpty()) completion->wParam = Var::Box(placementName);
    TessellonEventListener* self = This.Get();
    // A handler still waiting for its reward or close refuses a new request, so it cannot be
    // overwritten.
    if (!self || self->m_callback || !self->isConnect || !PublisherSdk::IsRewardedVideoAvailable(placementName)) return false;
    Mute();
    self->m_callback = std::move(sdkCallback);
    self->complete = std::move(completion);
    // A refused request keeps nothing: an older reward call is replaced, an empty one clears it.
    if (reward) self->callback = *reward;
    PublisherSdk::ShowRewardedVideo(placementName);
    // The mission counts the request to show the video, not the reward.
    DailyMission::Complete(DAILY_MISSION::VIEW_AD);
    return true;
}

void TessellonEventListener::Mute() {
    // Music that the player has switched off gets no marker, so the close does not start it. An
    // existing marker makes the second call, from OnOpen after Show, do nothing.
    if (Config::IsBgsound() && !MessageQueue::Is(kBgsoundMarker)) {
        if (BgsoundBehaviour* music = StageMusic()) music->Pause();
        MessageQueue::ON(kBgsoundMarker, {}, {}, kMarkerDelay);
    }
    if (Config::IsSound() && !MessageQueue::Is(kSoundMarker)) {
        Config::Sound(false);
        // Stored on the device so that OnCreated can undo the mute if the game ends before the
        // close.
        PlayerPrefs::SetInt(kSoundMutedForVideo, 1);
        MessageQueue::ON(kSoundMarker, {}, {}, kMarkerDelay);
    }
}

void TessellonEventListener::OnOpen(const SdkAdUnit&) {
    if (!This) return;
    Mute();
}

void TessellonEventListener::OnReward(const SdkPlacement& placement) {
    TessellonEventListener* self = This.Get();
    if (!self) return;
    if (self->m_callback) {
        // The handler is moved out and the member cleared before the call, so a handler that
        // requests another video is not refused because of itself.
        SdkCallback handler = std::move(self->m_callback);
        self->m_callback = nullptr;
        handler(placement);
    }
    if (self->callback.Is()) {
        MessageQueue::ON(self->callback.func, self->callback.wParam, self->callback.lParam);
        // Cleared once posted, so a second reward notification does not post the same call again.
        self->callback.Reset();
    }
    ResetPacingTimer();
}

void TessellonEventListener::OnClose(const SdkAdUnit&) {
    TessellonEventListener* self = This.Get();
    if (!self) return;
    // Moving the completion to a local keeps it alive during its call and stops another close from
    // running it again.
    if (std::shared_ptr<tagCallback> completion = std::move(self->complete)) completion->Call(true);
    self->complete.reset();
    self->m_callback = nullptr;
    self->callback.Reset();
    if (MessageQueue::Is(kBgsoundMarker)) {
        // Cancelled before the call by hand, or the queue would still hold it and resume the music
        // a second time.
        MessageQueue::Cancel(kBgsoundMarker);
        funcBgsoundOn({}, {});
    }
    if (MessageQueue::Is(kSoundMarker)) {
        MessageQueue::Cancel(kSoundMarker);
        funcSoundOn({}, {});
    }
    ResetPacingTimer();
}

void TessellonEventListener::funcBgsoundOn(Var, Var) {
    if (BgsoundBehaviour* music = StageMusic()) music->Play();
}

void TessellonEventListener::funcSoundOn(Var, Var) {
    // The switch goes on before the key is deleted: if the game ends in between, the next start
    // merely switches it on again.
    Config::Sound(true);
    PlayerPrefs::DeleteKey(kSoundMutedForVideo);
}

REGISTER_COMPONENT(TessellonEventListener, Behaviour);
