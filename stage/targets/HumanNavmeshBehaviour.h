#pragma once
// The navigation agent of a human, on a child object the scene gives the human.
// When the human runs for another hiding spot the agent walks the navigation mesh
// carrying the running body (a running copy, or the human itself) at its feet,
// turned the way it moves. On arrival it hands the runner's life and pattern state
// to the human waiting at the destination, shows that human and removes the runner.

#include "framework/components/NavmeshBehaviour.h"

class AnimatorController;
class HumanBehaviour;

class HumanNavmeshBehaviour : public NavmeshBehaviour {
public:
    Ref<HumanBehaviour> m_human;            // the human this agent belongs to: the first one above it at creation
    Vector3 prePosition{0.0f};              // the agent's position at the last frame
    Ref<AnimatorController> m_runtimeAnimatorController;   // the running controller
    Ref<HumanBehaviour> m_target;           // the human waiting at the destination
    Ref<::Transform> m_dupulication;        // the carried body
    tagCallback callback;                   // called once when a run ends
    bool isArrive = true;                   // no run is under way

    // Hides the object as every agent does, then tells its human about it.
    void OnCreated() override;
    using NavmeshBehaviour::ON;
    // Runs to `target`'s spot carrying `human` (this agent's own human when null).
    void ON(HumanBehaviour* target, HumanBehaviour* human = nullptr, bool allowAnimatorChange = false);
    // A null object changes nothing.
    void SetDupulication(GameObject* dupulication);
    void SetSpeed(float value);
    // The call made once when the run ends; a null func changes nothing.
    void SetCallback(const Callback& func, Var wParam = {}, Var lParam = {});
    [[nodiscard]] HumanBehaviour* Human() const { return m_human.Get(); }
    [[nodiscard]] HumanBehaviour* Target() const { return m_target.Get(); }
    // A run is under way: the object is shown and the agent enabled and not stopped.
    [[nodiscard]] bool IsMove() const;
    // Ends the run and hands the runner over.
    void Arrive() override;
    void Stop() override;
    // Where the agent is going; infinite without an agent on the mesh.
    [[nodiscard]] Vector3 GetDestination() const;

protected:
    void OnBegin() override;
    void Tick() override;
    void OnDeactivated() override;

private:
    bool arriving = false;   // Arrive is running: the deactivation it causes ends no second run
};
