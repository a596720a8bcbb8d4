#pragma once
// The gameplay camera rig of a level: a pivot translate that carries it between
// shooting positions, a pivot that the player's drag turns, and the raw engine
// camera that the aim start turns toward the touched point. In a level the sniper
// camera is the rig itself, so the scope test reads the zoom the aim start tweens.
// On its first frame the rig puts a neutral parent above the raw camera, so that the
// camera's own turn is measured against an unturned frame.

#include "framework/components/CameraBehaviour.h"
#include "framework/components/SceneInstance.h"

class RotationBehaviour;
class TranslateBehaviour;

class GameCamera : public Published<GameCamera, CameraBehaviour> {
public:
    Ref<GameObject> m_blend;                    // the night blend overlay, shown while aiming at night
    Ref<::Transform> m_weaponPosition;          // the rig's place while aiming in the KvSnife variant
    Ref<CameraBehaviour> m_snipecamera;         // the sniper camera: the rig itself in a level
    Ref<::Transform> m_pivot;                   // turned by the drag
    Vector3 m_vAimLock{};                       // last aim-lock point
    float m_fAimLockTIme = 0;                   // seconds the aim stays locked
    Ref<TranslateBehaviour> m_pivot_translate;  // moves the rig between shooting positions
    Ref<RotationBehaviour> m_pivot_rotation;    // found below the pivot translate
    Ref<RotationBehaviour> m_snipe_rotation;    // the sniper camera's turn

    void OnCreated() override;
    // The night blend overlay of the rig; none without a rig.
    [[nodiscard]] static GameObject* Blend();
    // Scoped: the sniper camera's field of view (its tween's target while one is set)
    // is below 40 degrees.
    [[nodiscard]] bool IsScope();
    // The zoom (when asked), the pivot's move or turn, or the rig's own move runs. The
    // camera's own IsAction() stays the base's answer (its own move).
    using CameraBehaviour::IsAction;
    [[nodiscard]] bool IsAction(bool includeFieldOfView);
    // Holds the aim on a world point for half a second.
    void AimLock(Vector3 point);
    // Puts a neutral parent above the raw camera.
    void Initialize();

    [[nodiscard]] static GameCamera* GetThis() { return This.Get(); }
    [[nodiscard]] static CameraBehaviour* GetSnipeCamera();
    [[nodiscard]] static ::Transform* GetPivot();
    [[nodiscard]] static TranslateBehaviour* GetPivotTranslate();
    [[nodiscard]] static RotationBehaviour* GetPivotRotation();

protected:
    void OnBegin() override;
};
