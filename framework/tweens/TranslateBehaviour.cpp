/*
 * Moves an object in one of three spaces: anchored, local or world. GetPosition, SetPosition and
 * ToMoveSpace choose the space by the same rule, so vStart and vEnd are comparable. Both ON
 * overloads lead to Start, and Tick then eases between the ends, raises onTranslate and finishes
 * the move.
 */
#include "framework/tweens/TranslateBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "framework/tweens/Easing.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"

void TranslateBehaviour::OnCreated() {
    // A creation step that comes after ON stops here and so does not switch the running move off.
    if (m_transform) return;
    SetUpTransform();
    Enable(false);
}

void TranslateBehaviour::ON(Vector3 position, float time, float pow) {
    if (!m_transform) OnCreated();
    Start(position, time, pow);
}

void TranslateBehaviour::ON(const ::Transform& target, float time, float pow) {
    if (!m_transform) OnCreated();
    // The target gives a world position, which must be converted before it can be blended with
    // GetPosition's value.
    Start(ToMoveSpace(target.position()), time, pow);
}

void TranslateBehaviour::Start(Vector3 end, float time, float pow) {
    vStart = GetPosition();
    vEnd = end;
    fLerp = 0.0f;
    if (time > 0.0f) fSpeed = 1.0f / time;
    if (pow > 0.0f) fPow = pow;
    if (time == 0.0f) {
        // A zero duration would otherwise hold the start for ever at speed 0.
        SetPosition(vEnd);
        // Progress 1 lets the next Tick finish the move, so the end callback and the optional
        // destruction still happen.
        fLerp = 1.0f;
    }
    Enable(true);
}

Vector3 TranslateBehaviour::ToMoveSpace(Vector3 world) {
    ::Transform* own = Transform();
    // Anchored movement needs a rectangle and goes before local; with neither in force the world
    // position is already right.
    if (!own || (!isLocal && !(isAnchored && _RectTransform()))) return world;
    const ::Transform* parent = own->parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    if (!(isAnchored && _RectTransform())) return local;
    // localPosition.xy = reference point + anchored position.
    const RectTransform* rect = _RectTransform();
    // With local x 50 and anchored x 20 the reference is 30, so a target at local x 100 becomes
    // anchored x 70.
    const Vector2 reference = Vector2(rect->localPosition.get()) - rect->anchoredPosition();
    return Vector3(Vector2(local) - reference, 0.0f);
}

void TranslateBehaviour::funcON(Var wParam, Var lParam) {
    if (!wParam.Is<Vector3>() || !lParam.Is<float>()) return;
    // A power of 0 keeps the current fPow.
    ON(wParam.As<Vector3>(), lParam.As<float>(), 0.0f);
}

void TranslateBehaviour::SetEndCallback(const Callback& func, Var wParam, Var lParam) {
    if (!func) return;
    callEnd.Set(func, wParam, lParam);
}

void TranslateBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

Vector3 TranslateBehaviour::GetPosition() {
    const ::Transform* own = Transform();
    if (!own) return Vector3(0.0f);
    if (isAnchored)
        if (const RectTransform* rect = _RectTransform()) return Vector3(rect->anchoredPosition(), 0.0f);
    return isLocal ? own->localPosition.get() : own->position();
}

void TranslateBehaviour::SetPosition(Vector3 position) {
    ::Transform* own = Transform();
    if (!own) return;
    if (isAnchored) {
        if (RectTransform* rect = _RectTransform()) {
            rect->SetAnchoredPosition(Vector2(position));
            return;
        }
    }
    if (isLocal)
        own->localPosition = position;
    else
        own->SetPosition(position);
}

RectTransform* TranslateBehaviour::_RectTransform() {
    // The flag also remembers a failed look-up, which a null reference alone could not tell from
    // one not yet made.
    if (!rectLookedUp) {
        m_rectTransform = dynamic_cast<RectTransform*>(Transform());
        rectLookedUp = true;
    }
    return m_rectTransform.Get();
}

// Progress 0.25 at speed 0.5 leaves 1.5 s; a speed of 0 answers 0 instead of dividing by it.
float TranslateBehaviour::GetRestTime() const { return fSpeed != 0.0f ? (1.0f - fLerp) / fSpeed : 0.0f; }

void TranslateBehaviour::Tick() {
    fLerp += Time::deltaTime * fSpeed;
    SetPosition(Easing::Apply(vStart, vEnd, fLerp, fPow));
    onTranslate(Vector3(0.0f));
    if (fLerp < 1.0f) return;
    SetPosition(vEnd);
    // Switched off before callEnd, so a callback that starts the next move leaves it enabled.
    Enable(false);
    if (allowDestroy) LibraryBase::Destroy(_GameObject());
    callEnd.Call();
}

REGISTER_COMPONENT(TranslateBehaviour, TransformBehaviour, FIELD(TranslateBehaviour, fPow),
                   FIELD(TranslateBehaviour, isAnchored), FIELD(TranslateBehaviour, isLocal),
                   FIELD(TranslateBehaviour, allowDestroy));
