#pragma once
// AnimatorController: the states, parameters and transitions an Animator runs,
// loaded from "<path>.controller.json" and named after its file:
//
//   { "defaultState": "Idle",
//     "parameters": [ {"name": "Run", "type": "bool", "default": false},
//                     {"name": "Hit", "type": "trigger"}, {"name": "LeftRight", "type": "float"} ],
//     "states": [ {"name": "Idle", "length": 1.0, "loop": true},
//                 {"name": "Hit", "length": 0.5, "loop": false, "speed": 1,
//                  "events": [{"time": 0.5, "method": "Unhiding"}]} ],
//     "transitions": [ {"from": "Idle", "to": "Hit", "conditions": [{"parameter": "Hit", "mode": "if"}]},
//                      {"from": "Hit", "to": "Idle", "exitTime": 1.0},
//                      {"from": "Any", "to": "Death", "conditions": [...]} ] }
//
// Parameter types: bool, int, float, trigger. Condition modes: "if" and "ifNot"
// (a bool or trigger), "greater", "less", "equals", "notEqual" (against
// "threshold"). A state's length is in seconds (1 when omitted); event times
// are normalised (0..1 of the state's length) and name an operation registered
// for content on a component of the animator's object (REGISTER_UI_OPERATION).
// A transition from "Any" may leave any state; it does not re-enter the state it
// would leave unless "canTransitionToSelf" is set. Transitions are instant: the
// new state starts at its beginning.
//
// Bad content (a transition naming an unknown state or parameter, an unknown
// parameter type or condition mode, a number among them) is logged with the file and the offending
// entry is skipped; a controller without states loads nothing.

#include "platform/core/Object.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;   // bools and triggers: non-zero is set
};

struct AnimatorCondition {
    int parameter = -1;   // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int from = -1;   // state index; -1 for a transition from any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;   // normalised time of the source state
    bool canTransitionToSelf = false;   // transitions from any state only
};

struct AnimatorEvent {
    float time = 0.0f;   // normalised
    std::string method;
};

struct AnimatorState {
    std::string name;
    float lengthSeconds = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimatorEvent> events;
};

class AnimatorController final : public Object {
public:
    [[nodiscard]] std::string GetName() const override { return name; }

    // Builds a controller from its parsed file; null (after a log line) when it has no states.
    [[nodiscard]] static std::unique_ptr<AnimatorController> Read(const nlohmann::json& document,
                                                                  const std::string& file);

    [[nodiscard]] int FindState(const std::string& stateName) const;
    [[nodiscard]] int FindParameter(const std::string& parameterName) const;

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;   // in file order; checked in that order
    int defaultState = 0;
};
