#pragma once
// Routine helpers: starting, replacing and stopping routines through a slot the
// caller owns (a slot holds the routine it started last), delayed and conditional
// execution, and delayed activation. "host" is the behaviour the routine runs on;
// useRealTime false counts scaled game seconds.

#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"

#include <functional>

class Behaviour;
class GameObject;

class BehaviourExtensions {
public:
    // Stops the slot's routine on the host, keeps the new one in the slot and starts it.
    static void SafeStartRoutine(Behaviour& host, RoutineHandle& slot, Routine routine);
    // Stops the slot's routine on the host and empties the slot.
    static void SafeStopRoutine(Behaviour& host, RoutineHandle& slot);

    // Runs the action after the delay; several may be pending at once.
    static RoutineHandle DelayExecute(Behaviour& host, float delayTime, std::function<void()> action,
                                      bool useRealTime = false);
    static Routine DelayExecuteRoutine(float delayTime, std::function<void()> action, bool useRealTime = false);
    // The same through a slot: a newer request replaces the pending one.
    static void SafeDelayExecute(Behaviour& host, RoutineHandle& slot, float delayTime, std::function<void()> action,
                                 bool useRealTime = false);

    // Runs executionFunction as soon as checkConditionFunction holds: at once when it
    // holds now, otherwise at the start of the frame after it answered true. With a
    // time-out above 0, gives up after that many real seconds and runs timeOutFunction;
    // with 0 it waits for ever.
    static RoutineHandle SafeExecute(Behaviour& host, std::function<void()> executionFunction,
                                     std::function<bool()> checkConditionFunction,
                                     std::function<void()> timeOutFunction = {}, float timeOutTime = 0.0f);
    static Routine SafeExecuteRoutine(std::function<void()> executionFunction,
                                      std::function<bool()> checkConditionFunction,
                                      std::function<void()> timeOutFunction = {}, float timeOutTime = 0.0f);

    // Switches the object at once with a delay of exactly 0, otherwise after the delay.
    static void HandleActive(Behaviour& host, Ref<GameObject> object, bool value, float delayTime = 0.0f,
                             bool useRealTime = false);
    static Routine HandleActiveRoutine(Ref<GameObject> object, bool value, float delayTime, bool useRealTime);
    static Routine HandleActiveRoutine(Behaviour& host, Ref<GameObject> object, bool value, float delayTime,
                                       bool useRealTime = false);
};
