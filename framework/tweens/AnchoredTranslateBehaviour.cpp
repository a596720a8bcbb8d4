/*
 * Supplies the start, the end and the write of an anchored position, while MotionBehaviour keeps
 * the progress and calls Refresh with it.
 */
#include "framework/tweens/AnchoredTranslateBehaviour.h"

#include "framework/tweens/Easing.h"
#include "platform/content/ComponentRegistry.h"

void AnchoredTranslateBehaviour::OnCreated() {
    MotionBehaviour::OnCreated();
    m_rectTransform = dynamic_cast<RectTransform*>(Transform());
}

void AnchoredTranslateBehaviour::ON(Vector2 position, float transit, float pow, float delay) {
    // A call before creation must fill the rectangle cache first, or the tween would start from
    // zero instead of the current position.
    if (!m_transform) OnCreated();
    const RectTransform* rect = m_rectTransform.Get();
    vStart = rect ? Vector3(rect->anchoredPosition(), 0.0f) : Vector3(0.0f);
    vEnd = Vector3(position, 0.0f);
    MotionBehaviour::ON(transit, pow, delay);
}

void AnchoredTranslateBehaviour::Refresh(float value) {
    if (RectTransform* rect = m_rectTransform.Get()) rect->SetAnchoredPosition(Vector2(Easing::Apply(vStart, vEnd, value, fPow)));
}

REGISTER_COMPONENT(AnchoredTranslateBehaviour, MotionBehaviour);
