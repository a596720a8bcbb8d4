#pragma once
// The studio's logo cover shown while the game starts.

#include "platform/scene/Behaviour.h"

class LogoScreen : public Behaviour {
public:
    static inline Ref<LogoScreen> Instance;
    float showTime = 2.0f;   // seconds the cover stays up

protected:
    void OnCreated() override;
};
