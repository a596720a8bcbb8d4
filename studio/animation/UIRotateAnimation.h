#pragma once
// Spins a UI element about z at rotateSpeed degrees per second, for animTime seconds
// (0 = for ever), then sets the angle rotateSpeed x animTime.

#include "platform/core/Ref.h"
#include "studio/animation/UIAnimation.h"

class RectTransform;

class UIRotateAnimation : public UIAnimation {
public:
    float rotateSpeed = 0.0f;   // degrees per second

    [[nodiscard]] bool CheckInitState() override;

protected:
    void OnCreated() override;
    ::Routine AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) override;

private:
    Ref<RectTransform> rectTrans;
    float initAngleZ = 0.0f;   // degrees, captured at creation
};
