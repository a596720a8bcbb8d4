/*
 * Plays a controller's states over time and keeps the parameter values that decide its
 * transitions. Calls that read or change the playback go through Sync first, so that `running`,
 * `values`, `state` and `stateSeconds` belong to the controller now assigned. Advance turns game
 * time into a normalised interval from `from` up to `to`, which RunEvents and then TryTransitions
 * test against event and exit times. Events call into game code that may destroy this object or
 * change what it plays, so the state is checked again after them.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiOperations.h"

#include <cmath>

namespace {

// The number of points p + k (k = 0, 1, ... when `repeats`, else k = 0 only) in [from, to).
bool Passes(float point, float from, float to, bool repeats) {
    // A step of no length passes nothing, so an animator held at speed 0 does not repeat the event
    // it stands on.
    if (to <= from) return false;
    // The end is left out because the next step starts there: a point at 0.5 is missed by [0.4,
    // 0.5) and met by [0.5, 0.6), so it counts once.
    if (!repeats) return from <= point && point < to;
    // The first p + k at or after `from`.
    const float first = point + std::max(0.0f, std::ceil(from - point));
    // With point 0.25 and the step [1.1, 1.3), ceil(0.85) adds 1 and gives 1.25, which passes. For
    // point 2.5 and a step from 0, the max keeps k at 0 where ceil alone would give -2.
    return first < to;
}

}  // namespace

void Animator::EngineCreated() {
    Behaviour::EngineCreated();
    AnimationSystem::Get().AddAnimator(*this);
    // Puts the default state and the parameter defaults in place before the first Advance.
    Sync();
}

void Animator::SetRuntimeAnimatorController(AnimatorController* value) {
    controller = Ref<AnimatorController>(value);
    // Emptying `running` makes the controller look new to Sync, even when `value` is the one
    // already in use.
    running.Reset();
    state = -1;
    Sync();
}

AnimatorController* Animator::Sync() {
    AnimatorController* current = controller.Get();
    // Two empty handles are not enough to stop here: when the controller in use is destroyed both
    // read null while `state` still holds an index, which has to be cleared.
    if (current == running.Get() && (current || state < 0)) return current;
    // Must come before EnterState, which reads the state's length through `running`.
    running = Ref<AnimatorController>(current);
    values.clear();
    state = -1;
    stateSeconds = 0.0f;
    if (!current) return nullptr;
    for (const AnimatorParameter& parameter : current->parameters) values.push_back(parameter.defaultValue);
    EnterState(current->defaultState, 0.0f);
    return current;
}

void Animator::WarnOnce(const std::string& key, const std::string& line) {
    // The insert reports true just the first time a key is seen. Keys are kept when the controller
    // changes.
    if (warned.insert(key).second) Log::Warning("Animator: [%s] %s", name().c_str(), line.c_str());
}

// The index returned fits both `current->parameters` and `values`, because Sync stores one value
// per parameter in the same order. Callers treat -1 as "do nothing" or as a zero result.
int Animator::Parameter(const std::string& parameter, bool acceptsNumber, bool acceptsFlag, const char* operation) {
    const AnimatorController* current = Sync();
    if (!current) {
        WarnOnce("", "has no controller; parameters and states do nothing");
        return -1;
    }
    const int index = current->FindParameter(parameter);
    if (index < 0) {
        // The key leaves out the operation, so SetBool and GetBool on the same missing name share
        // one log line.
        WarnOnce("parameter " + parameter,
                 "controller [" + current->name + "] has no parameter [" + parameter + "]; " + operation + " ignored");
        return -1;
    }
    const AnimatorParameterType type = current->parameters[index].type;
    // Types are checked by group: triggers go with bools and ints with floats, so SetFloat may
    // also write an int parameter.
    const bool isFlag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    if ((isFlag && !acceptsFlag) || (!isFlag && !acceptsNumber)) {
        WarnOnce("type " + parameter, "parameter [" + parameter + "] is of another type; " + operation + " ignored");
        return -1;
    }
    return index;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    const AnimatorController* current = Sync();
    if (!current) {
        WarnOnce("", "has no controller; parameters and states do nothing");
        return;
    }
    const int index = current->FindState(stateName);
    if (index < 0) {
        WarnOnce("state " + stateName,
                 "controller [" + current->name + "] has no state [" + stateName + "]; Play ignored");
        return;
    }
    // Playing the state that already runs moves it to the given time; parameters and pending
    // triggers are kept.
    EnterState(index, normalizedTime);
}

void Animator::SetBool(const std::string& parameter, bool value) {
    if (const int index = Parameter(parameter, false, true, "SetBool"); index >= 0) values[index] = value ? 1.0f : 0.0f;
}

void Animator::SetInteger(const std::string& parameter, int value) {
    if (const int index = Parameter(parameter, true, false, "SetInteger"); index >= 0)
        values[index] = static_cast<float>(value);
}

void Animator::SetFloat(const std::string& parameter, float value) {
    if (const int index = Parameter(parameter, true, false, "SetFloat"); index >= 0) values[index] = value;
}

void Animator::SetTrigger(const std::string& parameter) {
    // The value stays 1 across steps until a transition that tests it is taken or it is cleared.
    if (const int index = Parameter(parameter, false, true, "SetTrigger"); index >= 0) values[index] = 1.0f;
}

void Animator::ResetTrigger(const std::string& parameter) {
    if (const int index = Parameter(parameter, false, true, "ResetTrigger"); index >= 0) values[index] = 0.0f;
}

bool Animator::GetBool(const std::string& parameter) {
    const int index = Parameter(parameter, false, true, "GetBool");
    return index >= 0 && values[index] != 0.0f;
}

int Animator::GetInteger(const std::string& parameter) {
    const int index = Parameter(parameter, true, false, "GetInteger");
    return index >= 0 ? static_cast<int>(values[index]) : 0;
}

float Animator::GetFloat(const std::string& parameter) {
    const int index = Parameter(parameter, true, false, "GetFloat");
    return index >= 0 ? values[index] : 0.0f;
}

// The layer index is not used. The time is divided by the length, so 3 s into a 2 s state reads as
// 1.5.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) {
    const AnimatorController* current = Sync();
    if (!current || state < 0) return {};
    const AnimatorState& info = current->states[state];
    return {.name = info.name,
            .normalizedTime = stateSeconds / info.lengthSeconds,
            .length = info.lengthSeconds,
            .speed = info.speed,
            .loop = info.loop};
}

void Animator::EnterState(int index, float normalizedTime) {
    state = index;
    // A negative start counts as 0; 0.5 in a 2 s state gives 1 s.
    stateSeconds = std::max(0.0f, normalizedTime) * running->states[index].lengthSeconds;
}

void Animator::Advance(float seconds) {
    const AnimatorController* current = Sync();
    if (!current || state < 0) return;
    const AnimatorState& playing = current->states[state];
    const float from = stateSeconds / playing.lengthSeconds;
    // Time does not run backwards: a negative product adds 0. For a 2 s state at 1.9 s, a step of
    // 0.2 s at speed 1 gives from 0.95 and to 1.05.
    stateSeconds += std::max(0.0f, seconds * speed * playing.speed);
    const float to = stateSeconds / playing.lengthSeconds;
    RunEvents(from, to);
    // An event may have swapped the controller, played a state or destroyed the object.
    if (!IsAlive() || Sync() != current) return;
    TryTransitions(from, to);
}

void Animator::RunEvents(float from, float to) {
    const AnimatorController* current = running.Get();
    const int playing = state;
    // Copied because an invoked operation may destroy the controller that owns the list while the
    // loop still walks it.
    const std::vector<AnimatorEvent> events = current->states[playing].events;
    const bool loops = current->states[playing].loop;
    for (const AnimatorEvent& event : events) {
        // Events run in list order, not by time, and one event runs once per step even when the
        // step spans several loops.
        if (!Passes(event.time, from, to, loops)) continue;
        UiOperations::Invoke(UiCall{.target = Ref<Object>(&gameObject()), .method = event.method, .argument = {}});
        // The remaining events belong to a state that is no longer playing, or to an object that
        // is gone.
        if (!IsAlive() || running.Get() != current || state != playing) return;
    }
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    // An empty list holds, which leaves the decision to the exit time.
    for (const AnimatorCondition& condition : transition.conditions) {
        const float value = values[condition.parameter];
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: holds = value != 0.0f; break;
            case AnimatorConditionMode::IfNot: holds = value == 0.0f; break;
            case AnimatorConditionMode::Greater: holds = value > condition.threshold; break;
            case AnimatorConditionMode::Less: holds = value < condition.threshold; break;
            case AnimatorConditionMode::Equals: holds = value == condition.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = value != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TryTransitions(float from, float to) {
    const AnimatorController* current = running.Get();
    const bool loops = current->states[state].loop;
    auto reachedExit = [&](const AnimatorTransition& transition) {
        if (!transition.hasExitTime) return true;
        // With exit time 0.9, the step 1.85 to 1.95 passes 1.9 and may leave, while 1.95 to 2.05
        // has to wait for 2.9.
        if (loops && transition.exitTime < 1.0f) return Passes(transition.exitTime, from, to, true);
        return to >= transition.exitTime;
    };
    // Clears the triggers this transition tests; others stay set for a later step.
    auto take = [&](const AnimatorTransition& transition) {
        for (const AnimatorCondition& condition : transition.conditions)
            if (current->parameters[condition.parameter].type == AnimatorParameterType::Trigger)
                values[condition.parameter] = 0.0f;
        EnterState(transition.to, 0.0f);
    };
    // Pass 0 looks at transitions from any state, pass 1 at those of the current state.
    for (int pass = 0; pass < 2; ++pass) {
        const bool fromAny = pass == 0;
        for (const AnimatorTransition& transition : current->transitions) {
            if (fromAny != (transition.from < 0)) continue;
            if (!fromAny && transition.from != state) continue;
            // Without this check, a bool that stays true would restart the target state on each
            // step.
            if (fromAny && transition.to == state && !transition.canTransitionToSelf) continue;
            if (!ConditionsHold(transition) || !reachedExit(transition)) continue;
            take(transition);
            // Stopping here means a chain of transitions needs one step per link.
            return true;
        }
    }
    return false;
}

REGISTER_COMPONENT(Animator, Behaviour, FIELD(Animator, controller), FIELD(Animator, speed));
