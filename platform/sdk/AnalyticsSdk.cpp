/*
 * Queues tracking-authorisation requests and answers them from the engine's input step, with calls
 * and answers going into a journal. The functions share one State reached through S():
 * RequestTrackingAuthorization adds to its queue and ReadInput takes requests out again in a later
 * frame. Progression events are only journaled, and Initialize decides whether they are marked as
 * dropped; tracking requests do not depend on it.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include "platform/content/FieldCodec.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/sdk/SdkJournal.h"
#include "platform/sdk/SdkRuntime.h"
#include "platform/sdk/SdkNotification.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace {
struct State {
    TrackingStatus answer = TrackingStatus::Authorized;
    SdkJournal journal{"analytics-sdk.log"};
    bool initialized = false;
    // Each request has its own notification, so sending one answer reaches only that request's
    // listener.
    struct Request {
        long long frame;
        SdkNotification<TrackingStatus> listener;
    };
    std::vector<Request> requests;
};


// The answer is reset first, so a file without a usable trackingAnswer gives Authorized; the log
// folder stays as it was unless the file names one.
void ApplySettingsFile(State& s, const std::string& path) {
    s.answer = TrackingStatus::Authorized;
    // The last argument turns parse exceptions off: bad text gives a discarded value, which is not
    // an object, so the function returns with the default answer.
    const nlohmann::json file = nlohmann::json::parse(ReadSdkSettingsSection(path, "analytics"), nullptr, false);
    if (!file.is_object()) return;
    if (const std::string name = FieldRead::Name(file, "trackingAnswer"); !name.empty()) {
        bool known = false;
        for (const TrackingStatus status : {TrackingStatus::NotDetermined, TrackingStatus::Restricted,
                                            TrackingStatus::Denied, TrackingStatus::Authorized}) {
            // Names are compared with ToString's results, so changing a string there changes what
            // the settings file accepts.
            if (name != ToString(status)) continue;
            s.answer = status;
            known = true;
        }
        if (!known) Log::Warning("AnalyticsSdk: [%s] unknown trackingAnswer \"%s\", answering Authorized", path.c_str(), name.c_str());
    }
    if (const auto it = file.find("logFolder"); it != file.end() && it->is_string()) s.journal.SetFolder(it->get<std::string>());
}

class AnalyticsSdkSystem : public EngineSystem {
public:
    // Answers arrive with the frame's input, as the device's own messages do.
    void ReadInput() override;
};

AnalyticsSdkSystem system;
// The run state, made anew with every engine; the system joins each engine once.
SdkRuntime<State> runtime(system, &ApplySettingsFile);

State& S() { return runtime.Get(); }
void Note(const std::string& line) { S().journal.Add(line); }
void Install() { runtime.Install(); }

void AnalyticsSdkSystem::ReadInput() {
    State& s = S();
    std::vector<State::Request> due;
    // Due requests are moved out before any listener runs, because a listener may request again
    // and so grow s.requests during the walk. A request made in frame 7 stays queued in frame 7 (7
    // >= 7) and is answered in frame 8.
    std::erase_if(s.requests, [&due](State::Request& request) {
        if (request.frame >= Time::frameCount) return false;
        due.push_back(std::move(request));
        return true;
    });
    for (State::Request& request : due) {
        // The answer is read now, not at the request, so a SetTrackingAnswer call in between still
        // counts. Noting before sending puts this line ahead of anything the listener journals.
        Note(std::string("-> Tracking(") + ToString(s.answer) + ")");
        request.listener.Send(s.answer);
    }
}
}  // namespace

const char* ToString(TrackingStatus status) {
    switch (status) {
        case TrackingStatus::NotDetermined: return "NotDetermined";
        case TrackingStatus::Restricted: return "Restricted";
        case TrackingStatus::Denied: return "Denied";
        case TrackingStatus::Authorized: return "Authorized";
    }
    return "NotDetermined";
}

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "Start";
}

void AnalyticsSdk::Initialize() {
    Note("Initialize");
    S().initialized = true;
}

bool AnalyticsSdk::IsInitialized() { return S().initialized; }

void AnalyticsSdk::RequestTrackingAuthorization(TrackingListener listener, Ref<Object> owner) {
    State& s = S();
    Install();
    Note("RequestTrackingAuthorization");
    // A request without a listener is queued too, so its answer still reaches the journal.
    State::Request request{.frame = Time::frameCount, .listener = {}};
    if (listener) request.listener.Add(std::move(listener), owner);
    s.requests.push_back(std::move(request));
}

void AnalyticsSdk::SetTrackingAnswer(TrackingStatus answer) { S().answer = answer; }
TrackingStatus AnalyticsSdk::TrackingAnswer() { return S().answer; }

void AnalyticsSdk::ProgressionEvent(ProgressionStatus status, const std::string& levelName) {
    const std::string line = std::string("Progression(") + ToString(status) + ", " + levelName + ")";
    if (!S().initialized) {
        Note(line + ": dropped, not initialised");
        return;
    }
    Note(line);
}

const std::vector<std::string>& AnalyticsSdk::Calls() { return S().journal.Lines(); }
void AnalyticsSdk::ClearCalls() { S().journal.Clear(); }
void AnalyticsSdk::SetLogFolder(const std::string& folder) { S().journal.SetFolder(folder); }
void AnalyticsSdk::SetSettingsPath(const std::string& path) { ApplySettingsFile(S(), path); }
