#pragma once
// The pin of the humanoid board: it swings as the bar's pin does and focuses the
// figure under it, 200 canvas units per figure from 500 units left of the bar's middle.
// Past the last figure the last focus stays.

#include "meta/outcome/FinishRoulette.h"

class FinishRouletteHumanoid;
class FinishRouletteStep1;

class FinishRoulettePin2Step : public FinishRoulettePin {
public:
    Ref<FinishRouletteStep1> m_roulette;        // the roulette above the pin
    Ref<FinishRouletteHumanoid> m_humanoid;     // the figure in focus; null until the pin lies over one

    void OnCreated() override;
    [[nodiscard]] FinishRouletteHumanoid* GetFocus() const { return m_humanoid.Get(); }
    // The board index under an anchored x.
    [[nodiscard]] static int IndexAt(float x);

protected:
    void Tick() override;
};
