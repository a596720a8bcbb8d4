#pragma once
// The controller of one level: every stage scene holds exactly one, published as
// This and reached by everybody through Get(). Its stage kinds override the
// virtual tests.

#include "framework/components/FrameworkBehaviour.h"

class StageBehaviour : public FrameworkBehaviour {
public:
    static inline Ref<StageBehaviour> This;

    // The published controller, or the scene's controller found and published now.
    [[nodiscard]] static StageBehaviour* Get();

    [[nodiscard]] virtual bool IsMinigame() { return false; }
    [[nodiscard]] virtual bool IsChallenge() { return false; }

    void OnCreated() override;
    void OnDestroyed() override;
};
