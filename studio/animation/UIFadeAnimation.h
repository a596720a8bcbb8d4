#pragma once
// Fades a UI element's group alpha between 0 and fadeOutValue, linearly, one pass per
// animTime; repeatNum passes that arrive at the end value finish it (0 = for ever).

#include "platform/core/Ref.h"
#include "studio/animation/UIAnimation.h"

class CanvasGroup;

class UIFadeAnimation : public UIAnimation {
public:
    float fadeOutValue = 1.0f;
    bool startFromTransparent = false;   // fade from 0 up to fadeOutValue, else from fadeOutValue down to 0
    int repeatNum = 0;                   // passes that end on the end value; 0 = endless back and forth

    [[nodiscard]] bool CheckInitState() override { return false; }

protected:
    void OnCreated() override;
    ::Routine AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) override;

private:
    Ref<CanvasGroup> canvasGroup;   // on the same element; found at creation
};
