#pragma once
// The publisher SDK's listener: starts the SDK and, at its readiness, sets the A/B
// switches and starts the game. Its rewarded-video flow comes with the SDK bridges.

#include "platform/scene/Behaviour.h"

class TessellonEventListener : public Behaviour {
public:
    static inline Ref<TessellonEventListener> This;
    bool isConnect = false;

    // Whether the listener exists.
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }

protected:
    void OnCreated() override;
};
