#pragma once
// The play controller of a level: the one touch listener that turns the player's
// finger into aiming. A touch-down opens the scope (the camera zooms to the near end
// of the stage's zoom range) and, on the first touch of a level, starts the level; a
// drag turns the camera pivot, more slowly the closer a live target lies to the
// screen centre; lifting the finger fires. After the shot the controls come back and
// the clear check decides whether the level is won.
//
// The component is disabled between drags and enabled only to ease the pivot toward
// the aim rotation; touch events reach it either way. It owns the stage's background
// music, found below it.

#include "framework/ui/TouchBehaviour.h"
#include "framework/ui/RangeFloat.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"
#include "platform/physics/Physics.h"

class BgsoundBehaviour;
class BulletBehaviour;
class RotationBehaviour;
class TargetBehaviour;

class PlayerController : public TouchBehaviour {
public:
    static inline Ref<PlayerController> This;
    // The shortest aim that may fire, and how long a target crossed by a drag stays
    // the shot's target.
    static constexpr float fShootCancelTime = 0.25f;
    static constexpr float fSnapTime = 0.15f;

    Ref<BgsoundBehaviour> m_bgsound;
    AnimationCurve RangeZoomCurve;              // drag sensitivity over the normalised near zoom
    float fCameraMoveWeight = 0.275f;           // degrees per screen-size-scaled pixel
    float fStageClearDelay = 2.85f;
    Quaternion qEnd = Rotation::Identity();     // the pivot's target rotation
    float fShootSince = 0.0f;                   // game time of the aiming touch
    Quaternion pre_rotation = Rotation::Identity();   // the raw camera's rotation at the last release
    Ref<GameObject> suprise;                    // destroyed when aiming starts and when a human is hit
    RaycastHit SnapHitInfo;                     // the last target under the centre during a drag
    float fSnapSince = 0.0f;
    Ref<RotationBehaviour> m_rotationbehaviour; // the raw camera's turn started by the last aim
    bool shootStart = false;                    // the current touch opened the scope
    float fWeaponInactiveDelayInScope = 0.1f;   // before the rifle rig hides under the scope
    Ref<BulletBehaviour> m_bulletbehaviour;     // the bullet of the last final shot

    void OnCreated() override;
    void OnDestroyed() override;
    bool ONTOUCHDOWN(Vector2 point, const std::shared_ptr<tagTouch>& touch) override;
    bool ONDRAG(Vector2 point, const std::shared_ptr<tagTouch>& touch) override;
    bool ONTOUCHUP(Vector2 point, const std::shared_ptr<tagTouch>& touch) override;

    // The switch from the menu to play; starts the stage.
    void PlayStart(bool PlayerInactive = true);
    // Turns the raw camera toward a world point over the transit; answers the rotation.
    Quaternion TouchStart(Vector3 point, float transit = 1.0f);
    // Eases the pivot toward the given angles from now on.
    void ON(Vector3 vAngle, float time = 1.0f);
    // The object of the first element of the main UI canvas under the point.
    [[nodiscard]] GameObject* Pick(Vector2 point) const;
    [[nodiscard]] ::Transform* GetPivotTransform() const;
    // The stage's zoom range; (18, 60) without a stage.
    [[nodiscard]] RangeFloat GetRangeZoom() const;
    void Enable(bool enable = true);
    [[nodiscard]] BgsoundBehaviour* Bgsound() const { return m_bgsound.Get(); }

    [[nodiscard]] static PlayerController* Get() { return This.Get(); }
    [[nodiscard]] static float GetShootSince();
    [[nodiscard]] static float GetStageClearDelay();
    // Forgets the remembered pivot rotation; nothing without a controller.
    static void Reset();
    void funcSetCameraNear(Var wParam, Var lParam);
    void funcTimeRestore(Var wParam, Var lParam);

    // The shot.
    void Shoot();
    void OnShoot(bool isHit);
    // The slow final shot: a bullet with its camera flies to the point.
    void Fire(Vector3 point, float transit = 1.0f);
    void funcFire(Var wParam, Var lParam);
    void funcHit(Var wParam, Var lParam);
    void funcHeadshotEffect(Var wParam, Var lParam);
    void funcOutTake(Var wParam, Var lParam);
    void funcOutTakeEnd(Var wParam, Var lParam);
    void funcHitAlert(Var wParam, Var lParam);

    // The return to the between-shots state: wParam null or a boxed bool (run the
    // clear check), lParam null or a boxed bool (zoom out later rather than now).
    void funcPlayActive(Var wParam, Var lParam);
    static void PlayActive(bool clearCheck, bool reload = true);
    static void PlayCancel();
    void funcClearCheck(Var wParam, Var lParam);
    static void ClearCheck();
    // Zooms out to the far end over the boxed seconds (0 at once).
    void funcCameraRotationRestore(Var wParam, Var lParam);

protected:
    void OnBegin() override;
    void Tick() override;

private:
    // The checks a touch-down and a drag share: the touch, the camera, the views
    // that stop play, the stage and its first second.
    [[nodiscard]] bool CanTouch(const std::shared_ptr<tagTouch>& touch, bool withViews) const;
    // The shot's branch of the release; answers true.
    bool Shot();
    [[nodiscard]] bool IsFocus(const std::shared_ptr<tagTouch>& touch) const;

    std::weak_ptr<tagTouch> pressTaken;   // the touch of the last accepted touch-down
    long long pressFrame = -1;            // and the frame it was taken in
};
