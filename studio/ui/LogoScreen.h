#pragma once
// The start-up logo cover: shows at start and hides itself after `showTime` seconds
// of real time, then tells its listeners.

#include "platform/core/Event.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Behaviour.h"

class LogoScreen : public Behaviour {
public:
    // The single cover; set by the first one created, never cleared.
    static inline Ref<LogoScreen> Instance;
    float showTime = 2.0f;   // seconds of real time, read once at the cover's first frame
    // Run once when the cover hides itself (not when its object is destroyed).
    Event<> DeactivateAction;

    // Whether the cover's object is active in the hierarchy.
    [[nodiscard]] static bool Active();

protected:
    void OnCreated() override;
    void OnBegin() override;

private:
    ::Routine DeactivateRoutine();
};
