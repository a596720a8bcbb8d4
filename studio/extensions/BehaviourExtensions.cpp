/*
 * Builds delayed, conditional and replaceable execution on top of a behaviour's routines. The
 * functions that take a host start a routine from one of the Routine-returning functions, which
 * can also be awaited or started by themselves. A slot is a handle in the caller's hands; passing
 * the same slot again is what makes a newer request cancel the older one.
 */
#include "studio/extensions/BehaviourExtensions.h"

#include "platform/loop/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "studio/extensions/TimeExtensions.h"

void BehaviourExtensions::SafeStartRoutine(Behaviour& host, RoutineHandle& slot, Routine routine) {
    // The old routine has to be stopped before the assignment, which overwrites the handle needed
    // to stop it.
    if (slot.IsValid()) host.StopRoutine(slot);
    slot = host.StartRoutine(std::move(routine));
}

void BehaviourExtensions::SafeStopRoutine(Behaviour& host, RoutineHandle& slot) {
    if (slot.IsValid()) host.StopRoutine(slot);
    slot = RoutineHandle();
}

RoutineHandle BehaviourExtensions::DelayExecute(Behaviour& host, float delayTime, std::function<void()> action,
                                                bool useRealTime) {
    return host.StartRoutine(DelayExecuteRoutine(delayTime, std::move(action), useRealTime));
}

Routine BehaviourExtensions::DelayExecuteRoutine(float delayTime, std::function<void()> action, bool useRealTime) {
    // The two waits are different types, so they need separate co_await statements instead of one
    // conditional expression.
    if (useRealTime)
        co_await TimeExtensions::WaitForSecondsRealtime(delayTime);
    else
        co_await TimeExtensions::WaitForSeconds(delayTime);
    if (action) action();
}

void BehaviourExtensions::SafeDelayExecute(Behaviour& host, RoutineHandle& slot, float delayTime,
                                           std::function<void()> action, bool useRealTime) {
    SafeStartRoutine(host, slot, DelayExecuteRoutine(delayTime, std::move(action), useRealTime));
}

RoutineHandle BehaviourExtensions::SafeExecute(Behaviour& host, std::function<void()> executionFunction,
                                               std::function<bool()> checkConditionFunction,
                                               std::function<void()> timeOutFunction, float timeOutTime) {
    return host.StartRoutine(SafeExecuteRoutine(std::move(executionFunction), std::move(checkConditionFunction),
                                                std::move(timeOutFunction), timeOutTime));
}

// An empty condition counts as false, so without a time-out such a routine never finishes by
// itself.
Routine BehaviourExtensions::SafeExecuteRoutine(std::function<void()> executionFunction,
                                                std::function<bool()> checkConditionFunction,
                                                std::function<void()> timeOutFunction, float timeOutTime) {
    float elapsed = 0.0f;
    bool ready = checkConditionFunction && checkConditionFunction();
    for (;;) {
        // Readiness is tested before the time-out, so a condition that held on the last check
        // still wins when the time runs out during the wait.
        if (ready) {
            if (executionFunction) executionFunction();
            co_return;
        }
        // With a time-out of 1 and frames of 0.4 seconds, elapsed goes 0.4, 0.8, 1.2, and the
        // routine gives up after the third wait.
        if (elapsed > timeOutTime) break;
        // The answer is kept across the wait and acted on in the next frame without asking again,
        // so executionFunction must allow for a state that has changed since.
        ready = checkConditionFunction && checkConditionFunction();
        co_await WaitForNextFrame{};
        // A time-out of 0 means none: the time waited is not counted then.
        if (timeOutTime != 0.0f) elapsed += Time::unscaledDeltaTime;
    }
    if (timeOutFunction) timeOutFunction();
}

void BehaviourExtensions::HandleActive(Behaviour& host, Ref<GameObject> object, bool value, float delayTime,
                                       bool useRealTime) {
    if (delayTime == 0.0f) {
        if (object) object->SetActive(value);
        return;
    }
    // The handle is dropped, so the caller cannot cancel this switch, and several pending ones
    // each take effect in turn.
    host.StartRoutine(HandleActiveRoutine(object, value, delayTime, useRealTime));
}

Routine BehaviourExtensions::HandleActiveRoutine(Ref<GameObject> object, bool value, float delayTime,
                                                 bool useRealTime) {
    if (useRealTime)
        co_await TimeExtensions::WaitForSecondsRealtime(delayTime);
    else
        co_await TimeExtensions::WaitForSeconds(delayTime);
    // The reference is tested after the wait, since the object is needed only then.
    if (object) object->SetActive(value);
}

Routine BehaviourExtensions::HandleActiveRoutine(Behaviour& /*host*/, Ref<GameObject> object, bool value,
                                                 float delayTime, bool useRealTime) {
    return HandleActiveRoutine(object, value, delayTime, useRealTime);
}
