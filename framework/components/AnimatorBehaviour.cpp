/*
 * Forwards playback and parameter calls to an engine animator that is looked up on demand. Calls
 * that touch the animator go through the getter, so they work even before the creation step and do
 * nothing while no animator is found. The message forms unpack their untyped arguments and end in
 * the plain calls, which hold the checks for empty names.
 */
#include "framework/components/AnimatorBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"

namespace {
// The non-empty text a message holds in wParam, or "".
std::string NameIn(const Var& wParam) { return wParam.Is<std::string>() ? wParam.As<std::string>() : std::string(); }
}  // namespace

void AnimatorBehaviour::OnCreated() {
    // The getter may have run the set-up already; a second search would replace an animator
    // assigned since then.
    if (m_transform) return;
    SetUpTransform();
    m_animator = GetComponentInChildren<::Animator>(true);
}

void AnimatorBehaviour::OnBegin() {
    if (!StartAnimationName.empty()) Play(StartAnimationName);
}

::Animator* AnimatorBehaviour::Animator() {
    // Set-up includes the search, so the other branch serves later calls: it repeats the subtree
    // search on each call while none is found, which picks up an animator added afterwards.
    if (!m_transform) OnCreated();
    else if (!m_animator) m_animator = GetComponentInChildren<::Animator>(true);
    return m_animator.Get();
}

void AnimatorBehaviour::Play(const std::string& value) {
    if (value.empty()) return;
    if (::Animator* animator = Animator()) animator->Play(value);
}

void AnimatorBehaviour::ON() {
    if (::Animator* animator = Animator()) animator->SetEnabled(true);
}

void AnimatorBehaviour::OFF() {
    if (::Animator* animator = Animator()) animator->SetEnabled(false);
}

void AnimatorBehaviour::Bool(const std::string& value, bool option) {
    if (value.empty()) return;
    if (::Animator* animator = Animator()) animator->SetBool(value, option);
}

void AnimatorBehaviour::Float(const std::string& value, float option) {
    if (value.empty()) return;
    if (::Animator* animator = Animator()) animator->SetFloat(value, option);
}

void AnimatorBehaviour::SetFloat(const std::string& value, float parameter) { Float(value, parameter); }

void AnimatorBehaviour::Trigger(const std::string& value) {
    if (value.empty()) return;
    if (::Animator* animator = Animator()) animator->SetTrigger(value);
}

bool AnimatorBehaviour::IsBool(const std::string& value) {
    if (value.empty()) return false;
    ::Animator* animator = Animator();
    // False can also mean that there is no animator, so it does not prove the parameter is off.
    return animator && animator->GetBool(value);
}

bool AnimatorBehaviour::GetBool(const std::string& value) { return IsBool(value); }

void AnimatorBehaviour::SetSpeed(float value) {
    if (::Animator* animator = Animator()) animator->speed = value;
}

void AnimatorBehaviour::Set(AnimatorController* controller) {
    if (::Animator* animator = Animator()) animator->SetRuntimeAnimatorController(controller);
}

void AnimatorBehaviour::SetRuntimeAnimatorController(AnimatorController* controller) {
    ::Animator* animator = Animator();
    if (animator && animator->runtimeAnimatorController() != controller) animator->SetRuntimeAnimatorController(controller);
}

AnimatorController* AnimatorBehaviour::GetRuntimeAnimatorController() {
    ::Animator* animator = Animator();
    return animator ? animator->runtimeAnimatorController() : nullptr;
}

void AnimatorBehaviour::SetAnimator(::Animator* animator) {
    // Call this after set-up: OnCreated searches again and overwrites a reference assigned
    // earlier.
    if (animator) m_animator = animator;
}

void AnimatorBehaviour::funcPlay(Var wParam, Var) { Play(NameIn(wParam)); }

void AnimatorBehaviour::funcTrigger(Var wParam, Var) { Trigger(NameIn(wParam)); }

void AnimatorBehaviour::funcBool(Var wParam, Var lParam) {
    const std::string value = NameIn(wParam);
    if (value.empty()) return;
    // A message posted with only a name switches the parameter on; switching it off needs an
    // explicit false.
    Bool(value, lParam.Is<bool>() ? lParam.As<bool>() : true);
}

void AnimatorBehaviour::funcSetSpeed(Var wParam, Var) {
    if (wParam.Is<float>()) SetSpeed(wParam.As<float>());
}

REGISTER_COMPONENT(AnimatorBehaviour, TransformBehaviour, FIELD(AnimatorBehaviour, StartAnimationName),
                   FIELD(AnimatorBehaviour, HitAnimationName));
