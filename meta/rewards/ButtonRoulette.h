#pragma once
// The HUD's roulette button: counts the free spin's cool-down down ("mm:ss", then
// "SPIN!" with its animation playing) and opens the roulette view.

#include "framework/ui/ButtonBehaviour.h"

#include <ctime>
#include <string>

class Animation;
class Text;

class ButtonRoulette : public ButtonBehaviour {
public:
    Ref<::Text> m_text;            // the first text among the children
    Ref<Animation> m_animation;    // the first animation among the children

    bool ONCLICK() override;
    // Reads the last free spin again and restarts the countdown.
    void Rearm();
    // The countdown's text for r seconds left: "SPIN!" at 0 or less, else "mm:ss".
    [[nodiscard]] static std::string Countdown(long long secondsLeft);

protected:
    void OnCreated() override;
    // A first start finds the free spin due at once.
    void OnBegin() override;
    void OnActivated() override;
    void Tick() override;

private:
    long long shown = -1;      // the seconds left last written (-1: none yet)
    std::time_t lastFree = 0;  // the last free spin, read at arming
};
