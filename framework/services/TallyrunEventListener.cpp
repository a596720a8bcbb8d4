/*
 * Starts the analytics SDK when the component begins, publishing itself through This on creation
 * so that static callers can ask for the connection state. On iOS the start waits for the tracking
 * answer, and each of the four answers starts the SDK; authorisation alone also sets isConnect.
 */
#include "framework/services/TallyrunEventListener.h"

#include "framework/ui/Platform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace {
const bool reset = RunReset::Register([] { TallyrunEventListener::This.Reset(); });
}

void TallyrunEventListener::OnCreated() { This = this; }

void TallyrunEventListener::OnBegin() {
    // Elsewhere the SDK starts without a question, and isConnect is left false.
    if (!Platform::IsIOS()) {
        AnalyticsSdk::Initialize();
        return;
    }
    AnalyticsSdk::RequestTrackingAuthorization(
        [self = Ref<TallyrunEventListener>(this)](TrackingStatus status) {
            // The answer may come after this component is gone; the captured reference then tests
            // false and the SDK is not started from here.
            if (!self) return;
            switch (status) {
                case TrackingStatus::NotDetermined: self->TallyrunATTListenerNotDetermined(); break;
                case TrackingStatus::Restricted: self->TallyrunATTListenerRestricted(); break;
                case TrackingStatus::Denied: self->TallyrunATTListenerDenied(); break;
                case TrackingStatus::Authorized: self->TallyrunATTListenerAuthorized(); break;
            }
        },
        this);
}

void TallyrunEventListener::TallyrunATTListenerNotDetermined() { AnalyticsSdk::Initialize(); }
void TallyrunEventListener::TallyrunATTListenerRestricted() { AnalyticsSdk::Initialize(); }
void TallyrunEventListener::TallyrunATTListenerDenied() { AnalyticsSdk::Initialize(); }

void TallyrunEventListener::TallyrunATTListenerAuthorized() {
    AnalyticsSdk::Initialize();
    isConnect = true;
}

REGISTER_COMPONENT(TallyrunEventListener, Behaviour);
