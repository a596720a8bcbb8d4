#pragma once
// The shoot button of the humanoid board: kills the focused figure, stops the pin and
// a second later stops the roulette, which asks for the multiplying video.

#include "framework/ui/ButtonBehaviour.h"

class FinishRouletteStep1;

class ButtonRouletteShoot : public ButtonBehaviour {
public:
    Ref<FinishRouletteStep1> m_roulette;

    void OnCreated() override;
    bool ONCLICK() override;
    [[nodiscard]] FinishRouletteStep1* Roulette() const { return m_roulette.Get(); }
};
