#pragma once
// Blinks a UI element: its group alpha flips between 0 and 1 every intervalTime
// seconds, for ever, after the delay.

#include "platform/core/Ref.h"
#include "studio/animation/UIAnimation.h"

class CanvasGroup;

class UIBlinkAnimation : public UIAnimation {
public:
    float intervalTime = 0.0f;          // seconds between flips
    bool startFromTransparent = true;   // first shown invisible, visible after the first interval

    [[nodiscard]] bool CheckInitState() override { return false; }

protected:
    void OnCreated() override;
    ::Routine AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) override;

private:
    Ref<CanvasGroup> canvasGroup;   // on the same element; found at creation
};
