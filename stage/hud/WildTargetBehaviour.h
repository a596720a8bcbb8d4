#pragma once
// The wild variant's HUD counter of the current shooting position's kills ("n/d"),
// with a boss marker beside it and marks for a cleared position and a cleared boss.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class RectTransform;
class Text;

class WildTargetBehaviour : public Published<WildTargetBehaviour, RectTransformBehaviour> {
public:
    // Where the panel and the boss marker stand side by side, and centred.
    static constexpr float kSideX = 140.0f;

    Ref<RectTransform> m_panel;       // the counter panel holding the text
    Ref<GameObject> m_boss;           // boss marker beside the panel
    Ref<::Text> m_text;               // the counter text, the first text in the panel
    int nTotals = 0;                  // targets of the current shooting position
    Ref<GameObject> m_clear;          // mark of a cleared position
    Ref<GameObject> m_boss_clear;     // mark of a cleared boss

    // What the counter is drawn from.
    struct Situation {
        int live = 0;                 // the live targets counted
        int humansAlive = 0;          // humans alive in the level
        bool bossPosition = false;    // the current shooting position holds the boss
        bool bossCleared = false;     // the stage's boss is down
        bool mayShow = false;         // past the first position, and no level-end view open
    };

    void OnCreated() override;
    // Redraws the counter for `value` live humans, from the take controller's current
    // position and the stage; nothing without a take controller or a current position.
    void SetTargets(int value);
    // Redraws the counter for a given situation.
    void Draw(const Situation& situation);
    void SetTotals(int value) { nTotals = value; }
    // Shows the widget, only in the wild variant.
    void Active();
    void Inactive();
    // Hides the boss marker, both marks and the widget.
    void Reset();

protected:
    void OnActivated() override;
};
