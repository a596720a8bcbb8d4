#pragma once
// The world-space life bar above a human: shown by a hit, it hides itself once
// its time is up.

#include "framework/components/RectTransformBehaviour.h"

class HumanLifeBehaviour : public RectTransformBehaviour {
public:
    float fInactiveTime = 0.0f;   // seconds of game time the bar stays visible

    void Active();
    void Inactive();
    [[nodiscard]] float GetInactiveTime() const { return fInactiveTime; }
    void SetInactiveTime(float value) { fInactiveTime = value; }

protected:
    // Every showing starts the full time again.
    void OnActivated() override;
    void Tick() override;
};
