#pragma once
// Moves a UI element's anchored position by deltaPos over animTime, on its curve
// (linear without keys); can also run with a second curve on one axis.

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "studio/animation/UIAnimation.h"

class RectTransform;

class UIMoveAnimation : public UIAnimation {
public:
    bool moveToInitPos = false;   // the run ends on the captured position instead of starting there
    Vector2 deltaPos{0.0f};       // canvas units
    AnimationCurve animCurve;

    [[nodiscard]] Vector2 InitPos() const { return initPos; }
    void InitPos(Vector2 value) { initPos = value; }
    [[nodiscard]] Vector3 InitScale() const { return initScale; }
    void InitScale(Vector3 value) { initScale = value; }

    // Back to the captured position and scale.
    void Init();
    // A forward run whose axis named by xAxis (x when set, else y) follows axisCurve.
    void StartAnimationWithAdditionalCurve(bool xAxis, AnimationCurve axisCurve, std::function<void()> endAction = {});
    void SetMoveDirection(bool moveToRight);
    [[nodiscard]] bool CheckInitState() override;

protected:
    void OnCreated() override;
    ::Routine AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) override;

private:
    ::Routine TwoCurveRoutine(bool xAxis, AnimationCurve axisCurve, std::function<void()> endAction);
    [[nodiscard]] Vector2 BasePos() const { return moveToInitPos ? initPos - deltaPos : initPos; }

    Ref<RectTransform> rectTrans;
    Vector2 initPos{0.0f};
    Vector3 initScale{1.0f};
};
