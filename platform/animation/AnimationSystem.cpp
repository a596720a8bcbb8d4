#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animator.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"

struct AnimationReset {
    static AnimationSystem& Instance() {
        static AnimationSystem system;
        return system;
    }
    static void Run() { Instance().Reset(); }
};

namespace {
const bool reset = RunReset::Register(AnimationReset::Run);
}  // namespace

AnimationSystem& AnimationSystem::Get() {
    AnimationSystem& system = AnimationReset::Instance();
    if (!system.installed && Engine::Exists()) {
        Engine::Current().AddSystem(system);
        system.installed = true;
    }
    return system;
}

void AnimationSystem::Reset() {
    animators.clear();
    directors.clear();
    installed = false;
}

void AnimationSystem::AddAnimator(Animator& animator) { animators.emplace_back(&animator); }

void AnimationSystem::AddDirector(PlayableDirector& director) { directors.emplace_back(&director); }

void AnimationSystem::Animate() {
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    std::erase_if(directors, [](const Ref<PlayableDirector>& director) { return !director; });
    // By index up to the count at the start: an event or a marker may make animators and
    // directors (they start next frame) or destroy them (their handles read empty), and a
    // copy of the lists would cost an allocation every frame.
    for (size_t i = 0, count = animators.size(); i < count; ++i)
        if (const Ref<Animator> animator = animators[i]; animator && animator->isActiveAndEnabled())
            animator->Advance(Time::deltaTime);
    for (size_t i = 0, count = directors.size(); i < count; ++i)
        if (const Ref<PlayableDirector> director = directors[i]; director && director->isActiveAndEnabled())
            director->Advance(Time::deltaTime);
}
