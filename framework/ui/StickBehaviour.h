#pragma once
// A UI element that stays over a world object on screen (the hint circle that marks
// a target); hides itself once the object is gone.

#include "framework/components/RectTransformBehaviour.h"

class StickBehaviour : public RectTransformBehaviour {
public:
    Ref<::Transform> m_target;

    // Follows the target from now on (the owner shows the element).
    void Set(::Transform* target);
    [[nodiscard]] ::Transform* Target() const { return m_target.Get(); }
    // The object is active itself.
    [[nodiscard]] bool IsActive() const { return gameObject().activeSelf(); }
    void Enable(bool enable = true);

protected:
    void LateTick() override;
};
