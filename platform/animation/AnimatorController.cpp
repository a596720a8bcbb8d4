/*
 * Turns a parsed controller document into parameters, states and transitions, and registers that
 * conversion with the resource cache under the kind "controller". The reader takes parameters and
 * states first, because transitions and conditions are stored as indices into those lists. A
 * faulty entry is logged and left out while the rest still loads, so what reaches an Animator has
 * valid indices and positive state lengths. The two Find methods serve the reader here and the
 * name lookups of a running Animator.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/content/FieldCodec.h"
#include "platform/content/ResourceCache.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

// Reads the parsed file and logs each fault once with the file's name.
class ControllerReader {
public:
    ControllerReader(const nlohmann::json& document, std::string file) : document(document), file(std::move(file)) {}

    // Returns null for a document that is not an object or yields no usable state; other faults
    // cost just the entry or value concerned.
    std::unique_ptr<AnimatorController> Read() {
        if (!document.is_object()) {
            Warn("a controller is an object of its states, parameters and transitions; nothing loaded");
            return nullptr;
        }
        auto controller = std::make_unique<AnimatorController>();
        const std::string fileName = std::filesystem::path(file).filename().string();
        // Cuts at the first dot: "Player.controller.json" becomes "Player", and
        // "Boss.v2.controller.json" becomes "Boss". A name without a dot is kept whole.
        controller->name = fileName.substr(0, fileName.find('.'));
        // Keep this order: ReadTransition looks up states and parameters by name, so one read
        // earlier would find nothing and be skipped.
        for (const nlohmann::json& entry : List("parameters")) ReadParameter(*controller, entry);
        for (const nlohmann::json& entry : List("states")) ReadState(*controller, entry);
        // From here on there is at least one state, which makes the default index 0 valid and lets
        // ReadDefaultState call front().
        if (controller->states.empty()) {
            Warn("the controller has no states; nothing loaded");
            return nullptr;
        }
        ReadDefaultState(*controller);
        for (const nlohmann::json& entry : List("transitions")) ReadTransition(*controller, entry);
        return controller;
    }

private:
    void Warn(const std::string& what) const {
        Log::Warning("Resources: [%s] %s", file.c_str(), what.c_str());
    }

    // Returns a reference either into the document or to one shared empty array, so it stays valid
    // while the caller loops. A missing list is normal and silent; a value of another type is
    // logged.
    const nlohmann::json& List(const char* key) const {
        static const nlohmann::json none = nlohmann::json::array();
        const auto found = document.find(key);
        if (found == document.end()) return none;
        if (!found->is_array()) {
            Warn(std::string("[") + key + "] is not a list; ignored");
            return none;
        }
        return *found;
    }

    // A missing key and a value that is not a string both give the empty string, which callers
    // treat as no name.
    static std::string Text(const nlohmann::json& entry, const char* key) {
        const auto found = entry.find(key);
        return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
    }
    // The optional keeps "not given" apart from 0, which matters for event times and exit times
    // where 0 is a real value.
    static std::optional<float> Number(const nlohmann::json& entry, const char* key) {
        const auto found = entry.find(key);
        if (found == entry.end() || !found->is_number()) return std::nullopt;
        return found->get<float>();
    }
    static std::optional<bool> Flag(const nlohmann::json& entry, const char* key) {
        const auto found = entry.find(key);
        if (found == entry.end() || !found->is_boolean()) return std::nullopt;
        return found->get<bool>();
    }

    // Nothing is added until the whole entry has been checked. An entry dropped for its type does
    // not reserve its name, so a later one with the same name can still be used.
    void ReadParameter(AnimatorController& controller, const nlohmann::json& entry) {
        const std::string name = entry.is_object() ? Text(entry, "name") : std::string();
        if (name.empty()) {
            Warn("a parameter without a name; skipped");
            return;
        }
        const std::string type = FieldRead::Name(entry, "type");
        AnimatorParameter parameter{.name = name};
        if (type == "bool") parameter.type = AnimatorParameterType::Bool;
        else if (type == "int") parameter.type = AnimatorParameterType::Int;
        else if (type == "float") parameter.type = AnimatorParameterType::Float;
        else if (type == "trigger") parameter.type = AnimatorParameterType::Trigger;
        else {
            Warn("parameter [" + name + "] has the unknown type [" + type + "]; skipped");
            return;
        }
        if (const auto found = entry.find("default"); found != entry.end()) {
            // Values are kept as floats whatever the type, so true becomes 1, and a number given
            // for a bool counts as set when it is not 0.
            if (found->is_boolean()) parameter.defaultValue = found->get<bool>() ? 1.0f : 0.0f;
            else if (found->is_number()) parameter.defaultValue = found->get<float>();
            else Warn("parameter [" + name + "] has a default that is not a number or a flag; 0 is kept");
        }
        // Drops the fraction towards zero: 2.7 becomes 2 and -2.7 becomes -2.
        if (parameter.type == AnimatorParameterType::Int) parameter.defaultValue = std::trunc(parameter.defaultValue);
        if (controller.FindParameter(name) >= 0) {
            Warn("parameter [" + name + "] is given twice; the second is skipped");
            return;
        }
        controller.parameters.push_back(parameter);
    }

    void ReadState(AnimatorController& controller, const nlohmann::json& entry) {
        const std::string name = entry.is_object() ? Text(entry, "name") : std::string();
        // "Any" is reserved, because a transition's "from" uses that word for every state.
        if (name.empty() || name == "Any") {
            Warn("a state without a usable name; skipped");
            return;
        }
        // Names have to be unique since FindState returns the first match; a second state of that
        // name could not be reached.
        if (controller.FindState(name) >= 0) {
            Warn("state [" + name + "] is given twice; the second is skipped");
            return;
        }
        AnimatorState state;
        state.name = name;
        if (const auto length = Number(entry, "length")) {
            // The Animator divides by this length, so 0 and negative values are refused and the
            // default of 1 s stays.
            if (*length > 0.0f) state.lengthSeconds = *length;
            else Warn("state [" + name + "] has a length that is not positive; 1 s is used");
        }
        state.loop = Flag(entry, "loop").value_or(false);
        // The speed is not limited here; a negative one makes the state stand still, because
        // Advance adds no negative time.
        state.speed = Number(entry, "speed").value_or(1.0f);
        if (const auto events = entry.find("events"); events != entry.end() && events->is_array()) {
            for (const nlohmann::json& event : *events) {
                const std::string method = event.is_object() ? Text(event, "method") : std::string();
                const auto time = event.is_object() ? Number(event, "time") : std::nullopt;
                // Tests whether a time was given, not its value, so an event at 0 is kept. A
                // faulty event is dropped alone and the state keeps its others.
                if (method.empty() || !time) {
                    Warn("state [" + name + "] has an event without a time and a method; skipped");
                    continue;
                }
                state.events.push_back({.time = *time, .method = method});
            }
        }
        controller.states.push_back(std::move(state));
    }

    // Needs the states to be read already. Without a name the index stays 0, the first state that
    // was accepted.
    void ReadDefaultState(AnimatorController& controller) {
        const std::string name = Text(document, "defaultState");
        if (name.empty()) return;
        const int index = controller.FindState(name);
        if (index >= 0) controller.defaultState = index;
        else Warn("the default state [" + name + "] is not a state; [" + controller.states.front().name + "] is used");
    }

    // A transition is added whole or not at all: it is built in a local and pushed after its last
    // check.
    void ReadTransition(AnimatorController& controller, const nlohmann::json& entry) {
        if (!entry.is_object()) {
            Warn("a transition that is not an object; skipped");
            return;
        }
        const std::string from = Text(entry, "from");
        const std::string to = Text(entry, "to");
        const std::string what = "transition [" + from + " -> " + to + "]";
        AnimatorTransition transition;
        // Both "Any" and an unknown name give -1 here, so the check below also compares the text
        // to tell them apart. As a target, "Any" is refused, since no state can have that name.
        transition.from = from == "Any" ? -1 : controller.FindState(from);
        transition.to = controller.FindState(to);
        if ((from != "Any" && transition.from < 0) || transition.to < 0) {
            Warn(what + " names a state the controller does not have; skipped");
            return;
        }
        if (const auto exitTime = Number(entry, "exitTime")) {
            transition.hasExitTime = true;
            // A negative exit time becomes 0; having one at all is recorded separately in
            // `hasExitTime`.
            transition.exitTime = std::max(0.0f, *exitTime);
        }
        transition.canTransitionToSelf = Flag(entry, "canTransitionToSelf").value_or(false);
        if (const auto conditions = entry.find("conditions"); conditions != entry.end() && conditions->is_array()) {
            // One bad condition drops the whole transition. Leaving out just that condition would
            // let the transition fire in cases its content excludes.
            for (const nlohmann::json& condition : *conditions)
                if (!ReadCondition(controller, condition, what, transition)) return;
        }
        // An empty condition list holds and a missing exit time counts as reached, so such a
        // transition would be taken on the first step that tries it.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            Warn(what + " has neither conditions nor an exit time; skipped");
            return;
        }
        controller.transitions.push_back(std::move(transition));
    }

    // Adds the condition to `transition` and returns true, or logs the reason and returns false
    // with nothing added.
    bool ReadCondition(const AnimatorController& controller, const nlohmann::json& entry, const std::string& what,
                       AnimatorTransition& transition) {
        const std::string parameterName = entry.is_object() ? Text(entry, "parameter") : std::string();
        const int parameter = controller.FindParameter(parameterName);
        if (parameter < 0) {
            Warn(what + " tests the unknown parameter [" + parameterName + "]; the transition is skipped");
            return false;
        }
        const AnimatorParameterType type = controller.parameters[parameter].type;
        const bool isFlag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        const std::string modeName = FieldRead::Name(entry, "mode");
        // A missing threshold is 0, so "greater" without one tests for a value above 0.
        AnimatorCondition condition{.parameter = parameter, .threshold = Number(entry, "threshold").value_or(0.0f)};
        // An empty mode means "if" for bools and triggers. For a number there is no default
        // comparison, so it falls through to the unknown mode warning.
        if (modeName == "if" || (modeName.empty() && isFlag)) condition.mode = AnimatorConditionMode::If;
        else if (modeName == "ifNot") condition.mode = AnimatorConditionMode::IfNot;
        else if (modeName == "greater") condition.mode = AnimatorConditionMode::Greater;
        else if (modeName == "less") condition.mode = AnimatorConditionMode::Less;
        else if (modeName == "equals") condition.mode = AnimatorConditionMode::Equals;
        else if (modeName == "notEqual") condition.mode = AnimatorConditionMode::NotEqual;
        else {
            Warn(what + " has the unknown condition mode [" + modeName + "]; the transition is skipped");
            return false;
        }
        const bool flagMode = condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
        // Flags take just "if" and "ifNot", numbers just the comparisons: "if" on an int gives
        // true against false and is refused, while "greater" on an int gives false on both sides
        // and passes.
        if (flagMode != isFlag) {
            Warn(what + " tests [" + parameterName + "] in a way its type does not allow; the transition is skipped");
            return false;
        }
        transition.conditions.push_back(condition);
        return true;
    }

    // Held by reference, so the document has to outlive the reader.
    const nlohmann::json& document;
    std::string file;
};

// The constant exists for its initialiser, which registers the loader while statics are set up.
const bool controllerKind = ResourceCache::RegisterKind(
    "controller", [](const nlohmann::json& document, const std::string& file) -> std::unique_ptr<Object> {
        return AnimatorController::Read(document, file);
    });

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::Read(const nlohmann::json& document, const std::string& file) {
    // The reader is a temporary that lives until Read returns, so its reference to `document`
    // stays valid throughout.
    return ControllerReader(document, file).Read();
}

// Compares names exactly, including case, and returns the first match or -1. The index is what
// transitions and the Animator's `state` hold, so reordering the list would break them.
int AnimatorController::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The index is also the slot in an Animator's `values`, which is filled in the order of this list.
int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}
