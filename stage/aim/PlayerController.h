#pragma once
// The play controller of a level: turns the player's finger into aiming. It owns
// the stage's background music, found below it.

#include "framework/ui/TouchBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"

class BgsoundBehaviour;

class PlayerController : public TouchBehaviour {
public:
    static inline Ref<PlayerController> This;
    Ref<BgsoundBehaviour> m_bgsound;
    Quaternion pre_rotation = Rotation::Identity();   // the pivot's remembered rotation
    float fShootSince = 0.0f;                                         // game time of the aiming touch
    bool shootStart = false;                                          // the touch came from the HUD's shoot-start element

    [[nodiscard]] static PlayerController* Get() { return This.Get(); }
    [[nodiscard]] BgsoundBehaviour* Bgsound() const { return m_bgsound.Get(); }
    // Forgets the remembered pivot rotation; nothing without a controller.
    static void Reset();
    // Game time of the touch that started aiming; 0 without a controller.
    [[nodiscard]] static float GetShootSince();
    // The between-shots step, at once; nothing without a controller.
    static void PlayActive(bool clearCheck, bool reload = true);
    // The between-shots step (message callback): ends by telling the stage.
    void funcPlayActive(Var wParam, Var lParam);

    void OnCreated() override;
    void OnDestroyed() override;

protected:
    // Starts or pauses the music by the music switch, then rests.
    void OnBegin() override;
};
