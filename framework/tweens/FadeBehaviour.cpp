/*
 * Moves a graphic's alpha between fractions of its resting value. In and Out choose the target,
 * Start records where the fade begins and enables the component, and Tick advances it, then calls
 * the callback and switches the component off.
 */
#include "framework/tweens/FadeBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "framework/tweens/Easing.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"

void FadeBehaviour::OnCreated() {
    if (IsSetUp()) return;
    GraphicBehaviour::OnCreated();
    Initialize();
    if (!AutoStart) Enable(false);
}

void FadeBehaviour::Initialize() {
    defaultAlpha = Alpha();
    isInitialize = true;
}

void FadeBehaviour::In(float transit) {
    // On an element not yet created, reading the alpha runs the creation step first, so its
    // switch-off comes before Start enables the fade.
    if (!isInitialize) Initialize();
    if (transit == 0.0f) {
        Alpha(defaultAlpha);
        return;
    }
    Start(1.0f, transit, ACTION::IN);
}

void FadeBehaviour::Out(float transit, float pow, bool allowDestroy) {
    if (!isInitialize) Initialize();
    if (transit == 0.0f) {
        Alpha(0.0f);
        return;
    }
    if (pow > 0.0f) fPow = pow;
    this->allowDestroy = allowDestroy;
    Start(0.0f, transit, ACTION::OUT);
}

void FadeBehaviour::Start(float end, float transit, ACTION action) {
    // With a resting alpha of 0.8 and a current alpha of 0.4 the fade starts at 0.5, so reversing
    // a running fade causes no jump.
    fStart = LibraryBase::Divide(Alpha(), defaultAlpha);
    fEnd = end;
    fLerp = 0.0f;
    if (transit > 0.0f) fSpeed = 1.0f / transit;
    SetAction(action);
    Enable(true);
}

ACTION FadeBehaviour::GetAction(const std::shared_ptr<tagAi>& ai) {
    return ai ? static_cast<ACTION>(ai->Action) : ACTION::NOTHING;
}

void FadeBehaviour::SetAction(const std::shared_ptr<tagAi>& ai, ACTION nAction) {
    if (ai) ai->Action = static_cast<int>(nAction);
}

void FadeBehaviour::SetCallback(const Callback& func, Var wParam, Var lParam) {
    if (!func) return;
    callback.Set(func, wParam, lParam);
}

void FadeBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void FadeBehaviour::OnBegin() {
    // A fade requested before the first frame has already set the action and is not replaced by
    // the automatic one.
    if (GetAction() != ACTION::NOTHING || !AutoStart) return;
    Alpha(0.0f);
    In(-1.0f);
}

void FadeBehaviour::Tick() {
    if (delay > 0.0f) {
        delay -= Time::deltaTime;
        return;
    }
    fLerp += Time::deltaTime * fSpeed;
    Alpha(defaultAlpha * Easing::Apply(fStart, fEnd, fLerp, fPow));
    if (fLerp < 1.0f) return;
    callback.Call();
    // The flag stays stored, but a fade-in that ends does not destroy the object.
    if (GetAction() == ACTION::OUT && allowDestroy) LibraryBase::Destroy(_GameObject());
    Alpha(fEnd * defaultAlpha);
    SetAction(ACTION::NOTHING);
    Enable(false);
}

REGISTER_COMPONENT(FadeBehaviour, GraphicBehaviour, FIELD(FadeBehaviour, AutoStart), FIELD(FadeBehaviour, fSpeed),
                   FIELD(FadeBehaviour, delay));
