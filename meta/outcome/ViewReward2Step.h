#pragma once
// The two-step level-end reward view. Step 1 shows the humanoid board: the player
// shoots a figure for its multiplier by video, or continues with the plain gold and
// leaves. Step 2 shows the next rifle's progress with a bonus video for more of it,
// and a continue button that leaves. In a challenge or hard level the decorative
// subject of step 1 is replaced by the mode's own and the level caption and the
// progress picture stay hidden.

#include "meta/outcome/ViewRewardLegacy.h"

class FinishRouletteStep1;
class GameObject;

class ViewReward2Step : public ViewRewardLegacy {
public:
    Ref<FinishRouletteStep1> m_roulette;   // found among the children at creation
    Ref<GameObject> m_layerStep1;          // step 1's layer
    Ref<GameObject> m_layerStep2;          // step 2's layer; inactive until step 2
    Ref<::Transform> m_subject;            // step 1's decorative subject (optional)

    // From step 1: to step 2, or to the pickup view when the picture is full (false);
    // from step 2, or without a second step: leaves the view (true).
    bool Next() override;
    using ViewRewardLegacy::Next;
    [[nodiscard]] FinishRouletteStep1* Roulette() const { return m_roulette.Get(); }
    [[nodiscard]] ::RewardPreview* RewardPreview() const { return m_preview.Get(); }

protected:
    void OnCreated() override;
    void OnBegin() override;
};
