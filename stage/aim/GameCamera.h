#pragma once
// The gameplay camera rig of a level (the sniper's view); its movement and aiming
// come with the play controller.

#include "framework/components/CameraBehaviour.h"
#include "framework/components/SceneInstance.h"

class GameCamera : public Published<GameCamera, CameraBehaviour> {
public:
    Ref<GameObject> m_blend;    // the night blend overlay
    Vector3 m_vAimLock{};       // last aim-lock point
    float m_fAimLockTIme = 0;   // seconds the aim stays locked

    // The night blend overlay of the rig; none without a rig.
    [[nodiscard]] static GameObject* Blend();
    // Holds the aim on a world point for half a second.
    void AimLock(Vector3 point);
};
