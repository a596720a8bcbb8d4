#pragma once
// Animator: runs an AnimatorController on its object. It holds the current state
// and its time, and the parameter values; the animation system advances it once
// a frame in the frame's animation step (after routines, before LateTick), by
// the frame's game time times `speed` times the state's speed, while it is
// enabled and its object active. Nothing is posed: a state is what the renderer
// would show, and game code reads it back.
//
// Each step: time advances; the events of the current state whose normalised time
// was passed run; then at most one transition is taken, transitions from any state
// first, then the current state's, each in file order. A transition is taken when
// all its conditions hold and, when it has an exit time, the state has reached it:
// a looping state with an exit time below 1 reaches it once in every loop, any
// other from that moment on. The triggers a taken transition tests are reset.
//
// Normalised time is the state's time over its length: it keeps growing past 1
// (a looping state counts its loops in the whole part). The state and the
// parameters are kept while the animator is disabled or its object inactive.
// Assigning a controller starts it afresh: its default state at time 0 and its
// parameters at their defaults. Without a controller the operations do
// nothing and the first one logs a line; a parameter or state the controller
// lacks logs once per name.

#include "platform/scene/Behaviour.h"

#include <set>
#include <string>
#include <vector>

class AnimatorController;
struct AnimatorTransition;

struct AnimatorStateInfo {
    std::string name;            // empty without a controller
    float normalizedTime = 0.0f;
    float length = 0.0f;         // seconds
    float speed = 1.0f;          // the state's own speed
    bool loop = false;
    [[nodiscard]] bool IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public Behaviour {
public:
    Ref<AnimatorController> controller;   // set in content ({"asset": "Animators/..."}); may be empty
    float speed = 1.0f;                   // playback speed; 0 holds the pose

    [[nodiscard]] AnimatorController* runtimeAnimatorController() const { return controller.Get(); }
    // Assigns the controller (null clears it); it starts afresh, even when it is the one in use.
    void SetRuntimeAnimatorController(AnimatorController* value);

    // Jumps to the state at `normalizedTime`; an unknown state logs and changes nothing.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);

    void SetBool(const std::string& parameter, bool value);
    void SetInteger(const std::string& parameter, int value);
    void SetFloat(const std::string& parameter, float value);
    void SetTrigger(const std::string& parameter);
    void ResetTrigger(const std::string& parameter);
    // A missing parameter reads as false or 0. GetBool also reads a trigger.
    [[nodiscard]] bool GetBool(const std::string& parameter);
    [[nodiscard]] int GetInteger(const std::string& parameter);
    [[nodiscard]] float GetFloat(const std::string& parameter);

    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0);

    // The animation system's step: advances by `seconds` of game time.
    void Advance(float seconds);

protected:
    void EngineCreated() override;

private:
    // Brings the running state in line with `controller` (a new or cleared one starts afresh).
    AnimatorController* Sync();
    // The parameter's index when it exists with one of the accepted types; logs once otherwise.
    int Parameter(const std::string& parameter, bool acceptsNumber, bool acceptsFlag, const char* operation);
    void EnterState(int state, float normalizedTime);
    void RunEvents(float from, float to);
    bool TryTransitions(float from, float to);
    [[nodiscard]] bool ConditionsHold(const AnimatorTransition& transition) const;
    void WarnOnce(const std::string& key, const std::string& line);

    Ref<AnimatorController> running;   // the controller the state below belongs to
    std::vector<float> values;         // per parameter; bools and triggers as 0 or 1
    int state = -1;
    float stateSeconds = 0.0f;
    std::set<std::string> warned;
};
