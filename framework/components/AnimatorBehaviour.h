#pragma once
// Drives the animator found below its object: plays named states, sets bool,
// float and trigger parameters by name (an empty name does nothing), changes the
// playback speed and swaps the controller. The func… forms take the untyped pair
// of the message queue, so other components can post these calls with a delay.
// Inside this class the animator type is `::Animator`, since `Animator()` names the getter.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

#include <string>

class Animator;
class AnimatorController;

class AnimatorBehaviour : public TransformBehaviour {
public:
    std::string StartAnimationName;   // set in content: the state played before the first frame; empty for none
    std::string HitAnimationName;     // set in content: the trigger the aiming controller sets on a hit

    // Runs while the transform is not cached: caches it, then the animator below
    // the object (inactive objects included).
    void OnCreated() override;

    // The animator; runs the set-up first when it has not run, else looks again while it is missing.
    ::Animator* Animator();
    void Play(const std::string& value);
    void ON();
    void OFF();
    void Bool(const std::string& value, bool option = true);
    void Float(const std::string& value, float option);
    void SetFloat(const std::string& value, float parameter);
    void Trigger(const std::string& value);
    // The bool parameter; false for an empty name or without an animator.
    [[nodiscard]] bool IsBool(const std::string& value);
    [[nodiscard]] bool GetBool(const std::string& value);
    // Playback speed, 1 for normal.
    void SetSpeed(float value);
    void Set(AnimatorController* controller);
    // Assigns the controller only when it differs, so the animator keeps its state otherwise.
    void SetRuntimeAnimatorController(AnimatorController* controller);
    [[nodiscard]] AnimatorController* GetRuntimeAnimatorController();
    // Replaces the cached animator; null changes nothing.
    void SetAnimator(::Animator* animator);

    // wParam a non-empty string: Play(wParam).
    void funcPlay(Var wParam, Var lParam);
    // wParam a non-empty string: Trigger(wParam).
    void funcTrigger(Var wParam, Var lParam);
    // wParam a non-empty string: Bool(wParam, lParam) when lParam is a bool, else Bool(wParam, true).
    void funcBool(Var wParam, Var lParam);
    // wParam a float: SetSpeed(wParam).
    void funcSetSpeed(Var wParam, Var lParam);

protected:
    void OnBegin() override;

private:
    Ref<::Animator> m_animator;
};
