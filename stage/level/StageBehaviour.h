#pragma once
// The controller of one level: every stage scene holds exactly one, published as
// This and reached by everybody through Get(). Its stage kinds override the
// virtual tests.

#include "framework/components/FrameworkBehaviour.h"

class StageBehaviour : public FrameworkBehaviour {
public:
    static inline Ref<StageBehaviour> This;
    int nScore = 0;   // points scored in this level

    // The published controller, or the scene's controller found and published now.
    [[nodiscard]] static StageBehaviour* Get();

    [[nodiscard]] virtual bool IsMinigame() { return false; }
    [[nodiscard]] virtual bool IsChallenge() { return false; }
    // Adds to the level's score.
    void OnScore(int value) { nScore += value; }

    void OnCreated() override;
    void OnDestroyed() override;
};
