#pragma once
// The level countdown of the HUD. While it runs it shows the seconds left as
// "SS:FF" (the fraction in sixtieths) and, at zero, fails the level every frame
// until a failure or reward view is open. Showing or hiding its object starts or
// stops the counting.

#include "framework/components/RectTransformBehaviour.h"

class TextBehaviour;

class TimerBehaviour : public RectTransformBehaviour {
public:
    Ref<TextBehaviour> m_textbehaviour;
    float fTime = 0.0f;   // seconds left

    void OnCreated() override;
    // Sets the seconds left and runs the countdown.
    void Set(float value);
    [[nodiscard]] float GetTime() const { return fTime; }
    // Whole seconds (at least two digits), ":", and the fraction in sixtieths.
    [[nodiscard]] static std::string Format(float seconds);

protected:
    void Tick() override;
};
