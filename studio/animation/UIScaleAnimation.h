#pragma once
// Scales a UI element by deltaScale over animTime on its curve (linear without keys);
// a reverse run retraces the forward path.

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "studio/animation/UIAnimation.h"

class RectTransform;

// The settings of a scale animation, to copy from one to another.
struct UIScaleAnimationInfo {
    bool useRealTime = true;
    float delayTime = 0.0f;
    float animTime = 0.0f;
    bool scaleToInitScale = false;
    Vector3 deltaScale{0.0f};
    AnimationCurve animCurve;
};

class UIScaleAnimation : public UIAnimation {
public:
    bool scaleToInitScale = false;   // the run ends on the captured scale instead of starting there
    Vector3 deltaScale{0.0f};
    AnimationCurve animCurve;

    [[nodiscard]] UIScaleAnimationInfo GetInfo() const;
    // Copies the settings in; the captured scale stays.
    void SetInfo(const UIScaleAnimationInfo& info);
    [[nodiscard]] bool CheckInitState() override;

protected:
    void OnCreated() override;
    ::Routine AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) override;

private:
    Ref<RectTransform> rectTrans;
    Vector3 initScale{1.0f};
};
