#pragma once
// The play controller of a level: turns the player's finger into aiming. It owns
// the stage's background music, found below it.

#include "framework/ui/TouchBehaviour.h"

class BgsoundBehaviour;

class PlayerController : public TouchBehaviour {
public:
    static inline Ref<PlayerController> This;
    Ref<BgsoundBehaviour> m_bgsound;

    [[nodiscard]] static PlayerController* Get() { return This.Get(); }
    [[nodiscard]] BgsoundBehaviour* Bgsound() const { return m_bgsound.Get(); }

    void OnCreated() override;
    void OnDestroyed() override;

protected:
    // Starts or pauses the music by the music switch, then rests.
    void OnBegin() override;
};
