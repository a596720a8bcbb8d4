#pragma once
// Tweens the anchored position of a UI rectangle; on an object that is not one it
// moves nothing.

#include "framework/tweens/MotionBehaviour.h"
#include "platform/ui/RectTransform.h"

class AnchoredTranslateBehaviour : public MotionBehaviour {
public:
    Ref<RectTransform> m_rectTransform;   // null when the object is no UI rectangle
    Vector3 vStart{0.0f};                 // z stays 0
    Vector3 vEnd{0.0f};

    void OnCreated() override;
    using MotionBehaviour::ON;
    void ON(Vector2 position, float transit = -1.0f, float pow = -1.0f, float delay = -1.0f);
    void Refresh(float value) override;
    [[nodiscard]] RectTransform* _RectTransform() const { return m_rectTransform.Get(); }
};
