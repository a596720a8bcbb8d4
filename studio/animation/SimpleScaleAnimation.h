#pragma once
// Scales an object by DeltaScale over AnimTime from its current scale; a reverse run
// retraces the forward path.

#include "platform/core/Math.h"
#include "studio/animation/SimpleAnimation.h"

class SimpleScaleAnimation : public SimpleAnimation {
public:
    bool ScaleToInitScale = false;   // the run ends on the current scale instead of starting there
    Vector3 DeltaScale{0.0f};
    AnimationCurve AnimCurve;

protected:
    ::Routine AnimateRoutine(bool reverse, std::function<void()> endAction) override;
};
