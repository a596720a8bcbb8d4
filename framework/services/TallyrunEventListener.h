#pragma once
// The analytics SDK's listener: starts the SDK, on iOS after asking the player for
// tracking authorisation. It counts as connected only once tracking is authorised.

#include "platform/scene/Behaviour.h"

class TallyrunEventListener : public Behaviour {
public:
    static inline Ref<TallyrunEventListener> This;
    bool isConnect = false;

    // The four answers of the tracking-authorisation request.
    virtual void TallyrunATTListenerNotDetermined();
    virtual void TallyrunATTListenerRestricted();
    virtual void TallyrunATTListenerDenied();
    virtual void TallyrunATTListenerAuthorized();

    [[nodiscard]] static bool IsConnect() { return This && This->isConnect; }

protected:
    void OnCreated() override;
    void OnBegin() override;
};
