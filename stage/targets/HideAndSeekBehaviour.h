#pragma once
// A hiding spot on a human. The spots of humans that look alike form a group; at the
// start of a level the group leaves one member in view, picked at random, so the
// player must find where the person is. During play a human (or a running copy of
// it) runs over the navigation mesh to a free spot of its group, where the member
// waiting there takes over its life. Exists only in the navigation variant, on
// levels that allow hide and seek.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

#include <vector>

class HumanBehaviour;
class HumanNavmeshBehaviour;

class HideAndSeekBehaviour : public TransformBehaviour {
public:
    static constexpr int searchDraws = 5000;

    // Every spot created and not destroyed.
    static inline std::vector<Ref<HideAndSeekBehaviour>> Hideseeks;
    std::vector<Ref<HumanBehaviour>> HideSeekGroup;   // the look-alikes, this spot's own human included
    Ref<HumanBehaviour> m_humanbehaviour;             // the human of this spot, found at creation
    bool always = true;                               // this spot's human is always in view
    float delay = 0.0f;                               // the idle timer, seconds

    void OnCreated() override;
    // Sends the human, or a running copy of it, to another free spot of its group; the
    // human that runs there, or null when none does.
    virtual HumanBehaviour* ON(bool useDupulication = true, bool isHit = false);
    // lParam: isHit when a bool.
    void funcON(Var wParam, Var lParam);
    // A random free spot of the group that suits the human's situation; null after
    // `searchDraws` failed draws.
    [[nodiscard]] HideAndSeekBehaviour* FindHidePosition();
    [[nodiscard]] static bool Equals(HumanBehaviour* humanbehaviour1, HumanBehaviour* humanbehaviour2);
    [[nodiscard]] bool Equals(HideAndSeekBehaviour* hideseek);
    [[nodiscard]] bool IsSituation(HideAndSeekBehaviour* hideseekbehaviour);
    [[nodiscard]] static bool IsAllActive(const std::vector<Ref<HumanBehaviour>>& group);
    [[nodiscard]] static bool IsIncludeAlways(const std::vector<Ref<HumanBehaviour>>& group);
    // The running copy of this spot's object, shown; null for a copy or while a bullet camera flies.
    GameObject* Dupulication();
    [[nodiscard]] HumanNavmeshBehaviour* Agent(bool allowOverflow = true);
    [[nodiscard]] HumanBehaviour* Human() const { return m_humanbehaviour.Get(); }
    [[nodiscard]] bool IsOrigin() const;
    void Charging();
    void Enable(bool enable);

protected:
    void OnBegin() override;
    void Tick() override;
    void OnDestroyed() override;
};
