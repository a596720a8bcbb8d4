#pragma once
// The tournament's counter of the targets still alive, beside the ranking.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class Text;

class TournamentTargetCounter : public Published<TournamentTargetCounter, RectTransformBehaviour> {
public:
    Ref<Text> m_count;   // set in content

    void OnActivated() override;
    // Shows the live targets again, when the counter exists.
    static void OnHit();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }

private:
    void Show();
};
