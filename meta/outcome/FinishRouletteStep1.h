#pragma once
// The roulette of the two-step reward view: instead of a bar of sections it makes a
// board of humanoid figures ("Finish_RenderPeople", at the root of the level's scene)
// over which its pin swings. The gold on offer is the level's plain gold times the
// focused figure's multiplier; once the video paid, the view turns to its second step.

#include "meta/outcome/FinishRoulette.h"

#include <vector>

class FinishRouletteHumanoid;
class FinishRoulettePin2Step;
class GameObject;
class ViewRewardLegacy;

class FinishRouletteStep1 : public FinishRoulette {
public:
    Ref<ViewRewardLegacy> m_view;                       // the reward view above the roulette
    Ref<FinishRoulettePin2Step> m_pin;                  // the board's pin (the same object as the base's)
    std::vector<Ref<FinishRouletteHumanoid>> Humanoids;  // the board's figures, left to right
    Ref<GameObject> m_people;                           // the board object this roulette made

    [[nodiscard]] int GetMultipleGold() override;
    // Turns the view to its second step (or to the pickup view).
    void funcNext(Var wParam, Var lParam) override;
    // The figure at an index; null outside the list.
    [[nodiscard]] FinishRouletteHumanoid* Get(int index) const;
    [[nodiscard]] FinishRouletteHumanoid* GetFocus() const;
    [[nodiscard]] FinishRoulettePin2Step* Pin2Step() const { return m_pin.Get(); }

protected:
    void OnCreated() override;
    // Shows the gold on offer for the focused figure.
    void Tick() override;
};
