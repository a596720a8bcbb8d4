#pragma once
// The publisher SDK's listener: starts the SDK and, at its readiness, sets the A/B
// switches and starts the game; then shows rewarded videos for the rest of the run,
// muting the game while one plays and handing the reward and the completion back.
//
// While a video is muted two calls wait in the message queue with a delay of
// 9999 s: funcBgsoundOn (the music was paused) and funcSoundOn (the effects were
// switched off). They mark the mute and are cancelled and run by hand at the close.

#include "framework/messages/tagCallback.h"
#include "platform/scene/Behaviour.h"
#include "platform/sdk/PublisherSdk.h"

#include <functional>
#include <memory>
#include <string>

class TessellonEventListener : public Behaviour {
public:
    // A caller's own handler of the SDK's rewarded notification for its video.
    using SdkCallback = std::function<void(const SdkPlacement&)>;

    static inline Ref<TessellonEventListener> This;
    bool isConnect = false;
    SdkCallback m_callback;
    tagCallback callback;
    std::shared_ptr<tagCallback> complete;

    // Whether the listener exists.
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
    // Whether the listener exists and the SDK has reported readiness.
    [[nodiscard]] static bool IsConnect() { return This && This->isConnect; }
    // Whether the SDK is ready and has a rewarded video available.
    [[nodiscard]] static bool Allow();

    // Shows a rewarded video; func(wParam, lParam) is posted to the message queue
    // when the SDK reports the reward. False when nothing is shown.
    static bool Ad(const std::string& placementName, const Callback& func, Var wParam = {}, Var lParam = {});
    // Shows a rewarded video with the caller's own SDK handler and a completion run
    // at the close.
    static bool Ad(const std::string& placementName, SdkCallback sdkCallback = {},
                   std::shared_ptr<tagCallback> complete = {});

    static void OnOpen(const SdkAdUnit& adUnit);
    static void OnReward(const SdkPlacement& placement);
    static void OnClose(const SdkAdUnit& adUnit);

    // Resumes the stage music, when a play controller exists.
    static void funcBgsoundOn(Var wParam, Var lParam);
    // Switches the sound effects back on.
    static void funcSoundOn(Var wParam, Var lParam);

    // The readiness handler.
    void OnStrelvaneTessellonReady();

protected:
    void OnCreated() override;

private:
    // Shows the video once every check has passed; the reward call is kept only then.
    static bool Show(const std::string& placementName, SdkCallback sdkCallback,
                     std::shared_ptr<tagCallback> complete, const tagCallback* reward);
    // Pauses the music and switches the effects off, each once, with its marker.
    static void Mute();
};
