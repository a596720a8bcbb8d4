#pragma once
// The pivot of the rifle rig that holds both weapons, the rifle and the minigun. It
// is the only thing that turns between them: a quarter turn to the side takes the
// shown weapon out of view, the other is swapped in and the pivot turns back, each
// turn lasting 0.5 s of game time.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"

class MinigunBehaviour;
class WeaponBehaviour;

class SnipingPointPivot : public TransformBehaviour {
public:
    Ref<WeaponBehaviour> m_weapon;   // the rifle under the pivot
    Ref<MinigunBehaviour> m_minigun; // the minigun under the pivot
    Quaternion start_rotation = Rotation::Identity();
    Quaternion dest_rotation = Rotation::Identity();
    float fLerp = 0.0f;              // progress of the current turn, 0 to 1

    // Caches both weapons (inactive ones included); the pivot rests until a turn.
    void OnCreated() override;
    void Enable(bool enable = true);
    // Turns away from view: the yaw goes to -90 degrees, pitch and roll kept.
    void Hide();
    // Turns back into view.
    void Show();
    // The rifle, looked up again when the cache is empty.
    [[nodiscard]] WeaponBehaviour* Weapon();
    [[nodiscard]] MinigunBehaviour* Minigun();
    // The rifle hidden, the minigun shown and turned into view; it fires 0.5 s later.
    void funcChangeMinigunAndShow(Var wParam = {}, Var lParam = {});
    // The rifle shown and turned into view; the snipe screen returns 0.5 s later.
    void funcChangeSniperAndShow(Var wParam = {}, Var lParam = {});
    // Shows the snipe screen while live targets remain.
    void funcMainUIActive(Var wParam = {}, Var lParam = {});

protected:
    void Tick() override;
};
