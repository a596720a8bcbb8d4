#pragma once
// AnimationSystem: advances the run's animators and timeline directors in the
// frame's animation step: every animator first, then every director, each in the
// order they were created. It joins the running engine when the first animator
// or director is created, and starts empty with every engine.

#include "platform/core/Ref.h"
#include "platform/loop/Engine.h"

#include <vector>

class Animator;
class PlayableDirector;

class AnimationSystem : public EngineSystem {
public:
    // The run's system, joined to the running engine on first use.
    static AnimationSystem& Get();

    void AddAnimator(Animator& animator);
    void AddDirector(PlayableDirector& director);

    void Animate() override;

private:
    friend struct AnimationReset;
    void Reset();

    std::vector<Ref<Animator>> animators;          // creation order
    std::vector<Ref<PlayableDirector>> directors;  // creation order
    bool installed = false;
};
