#pragma once
// The air strike's targeting, placed in a stage scene at the overview position. Its
// start flies a temporary camera from the player's view to the overview, puts the
// selector (the effect "BombardTargeting") in the middle of the view and shows a hand
// that guides the player to drag it; the selector follows the held pointer over the
// field. On confirmation the camera flies back, the strike timeline plays over the
// selector, 2.25 s later every live human within 19 m times the stage's scale dies,
// and 4.5 s after the confirmation play returns to the scope.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "framework/data/tagTransform.h"
#include "platform/core/Var.h"

class Camera;
class CameraBehaviour;

class BombardTargetingCamera : public Published<BombardTargetingCamera, TransformBehaviour> {
public:
    static constexpr float fRadius = 19.0f;   // the blast radius at scale 1

    Ref<Camera> m_dest_camera;        // a camera placed below for the editor's view; kept off
    Ref<CameraBehaviour> m_camera;    // the flying camera of the current strike
    Ref<::Transform> m_selector;      // the current selector effect
    tagTransform origin_transform;    // the gameplay camera's pose when the strike began

    void OnCreated() override;
    void Enable(bool enable = true);
    // Moves the selector to where the flying camera's ray through the screen point
    // meets the field or a target; a miss leaves it.
    void Refresh(Vector2 point);
    // Begins the targeting.
    void Startup();
    // The stage's strike scale; 1 without a stage.
    [[nodiscard]] static float GetScale();
    // The flying camera, from the gameplay camera's pose towards the overview.
    void DupulicationCamera();
    // The confirmation: the strike plays and the camera flies back.
    void Flying();
    void funcBeginTranslateEnd(Var wParam = {}, Var lParam = {});
    void funcHandGuideEnd(Var wParam = {}, Var lParam = {});
    void funcFlyingTranslateEnd(Var wParam = {}, Var lParam = {});
    // The blast: every live, active human within the radius of the selector dies.
    void funcBoom(Var wParam = {}, Var lParam = {});
    // Targeting is in progress.
    [[nodiscard]] bool IsActive() const { return enabled(); }

protected:
    void Tick() override;
};

// Marks the aiming mark inside the selector effect.
class BombardTargetPoint : public TransformBehaviour {};
