#pragma once
// A target of the roulette board: it never dies, and every hit scores its points
// again, with a hit mark and a score popup. What turns the board is the scene's.

#include "stage/targets/TargetBehaviour.h"

class Text;
class TranslateBehaviour;

class RouletteTargetBehaviour : public TargetBehaviour {
public:
    Ref<TranslateBehaviour> m_translate;   // the move on its own object, found at the set-up; may be empty
    Ref<Text> m_score;                     // set in content: the points on the board; may be empty
    Ref<Text> m_score_text;                // set in content: the points on a UI; may be empty

    void OnCreated() override;
    using TargetBehaviour::OnHit;
    // Scores without the base hit (no effects, no counters, no death).
    bool OnHit(RaycastHit hit) override;
    // The move, setting the target up first when the engine has not yet.
    [[nodiscard]] TranslateBehaviour* Translate();

protected:
    void OnActivated() override;

private:
    void SetUp();
    bool isSetUp = false;
};
