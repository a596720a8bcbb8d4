#pragma once
// The analytics SDK, simulated: initialisation, the iOS tracking-authorisation
// request and progression events, all kept in a journal that tests read.
//
// The authorisation answer comes from the SDK's step in the frame after the request
// (with the frame's input step), never inside the request. The SDK joins the running
// engine on first use and starts afresh with every engine. Settings come from
// `<streaming assets>/sdk.json`, object "analytics":
//   { "analytics": { "trackingAnswer": "NotDetermined" | "Restricted" | "Denied" | "Authorized",
//                    "logFolder": "..." } }

#include "platform/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };
enum class ProgressionStatus { Start, Complete, Fail };

class AnalyticsSdk {
public:
    using TrackingListener = std::function<void(TrackingStatus)>;

    static void Initialize();
    [[nodiscard]] static bool IsInitialized();

    // Asks the player for tracking authorisation; the listener hears the answer once,
    // at the next step. A listener with an owner is not called after the owner's end.
    static void RequestTrackingAuthorization(TrackingListener listener, Ref<Object> owner = {});
    // The answer the player gives from now on (Authorized unless the settings say otherwise).
    static void SetTrackingAnswer(TrackingStatus answer);
    [[nodiscard]] static TrackingStatus TrackingAnswer();

    // Recorded as "Progression(Start, Stage_3)"; before Initialize the event is
    // dropped and that is recorded too.
    static void ProgressionEvent(ProgressionStatus status, const std::string& levelName);

    // The journal: calls with their arguments and the answers sent ("-> Tracking(Denied)").
    [[nodiscard]] static const std::vector<std::string>& Calls();
    static void ClearCalls();
    // Also appends the journal to `<folder>/analytics-sdk.log`; empty stops it.
    static void SetLogFolder(const std::string& folder);
    // Reads the settings from another file at once.
    static void SetSettingsPath(const std::string& path);
};

[[nodiscard]] const char* ToString(TrackingStatus status);
[[nodiscard]] const char* ToString(ProgressionStatus status);
