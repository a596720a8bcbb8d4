/*
 * Turns changes of the enabled flag, the object's activity and the component's life into paired
 * activation callbacks, and ties routines to that state. The state changes funnel into
 * RefreshActivation, which compares the wanted state with the recorded one and calls back only on
 * a difference.
 */
#include "platform/scene/Behaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/scene/GameObject.h"

void Behaviour::SetEnabled(bool value) {
    if (isEnabled == value || !IsAlive()) return;
    isEnabled = value;
    RefreshActivation();
}

bool Behaviour::isActiveAndEnabled() const {
    return isEnabled && gameObject().activeInHierarchy() && IsAlive();
}

// OnCreated runs before the first activation, so OnActivated can rely on what it set up.
void Behaviour::EngineCreated() {
    Engine::Current().RegisterBehaviour(*this);
    OnCreated();
    RefreshActivation();
}

void Behaviour::EngineActivationChanged() {
    // Only an inactive object ends the routines; disabling the behaviour alone leaves them
    // running.
    if (!gameObject().activeInHierarchy()) StopAllRoutines();
    RefreshActivation();
}

void Behaviour::EngineDestroying() {
    if (isActivated) {
        // A behaviour that is not activated gets OnDestroyed without an OnDeactivated before it.
        SetActivated(false);
        OnDeactivated();
    }
    StopAllRoutines();
    OnDestroyed();
}

void Behaviour::RefreshActivation() {
    // Re-checked after every callback, so a callback that changes the state again
    // leaves the flags matching the last change.
    if (!IsCreated()) return;
    const bool wanted = isEnabled && gameObject().activeInHierarchy() && IsAlive();
    if (wanted == isActivated) return;
    // The flag changes before the callback, so a nested call from inside it compares against the
    // new state and does not repeat the callback.
    SetActivated(wanted);
    if (wanted) OnActivated();
    else OnDeactivated();
}

void Behaviour::SetActivated(bool value) {
    isActivated = value;
    if (Engine::Exists()) Engine::Current().BehaviourActivationChanged(*this);
}

// Reaching one of these means the class does not override it.
void Behaviour::Tick() { Engine::Current().NoteInherited(*this, Engine::CallbackList::Tick); }
void Behaviour::LateTick() { Engine::Current().NoteInherited(*this, Engine::CallbackList::LateTick); }
void Behaviour::OnPhysicsStep() { Engine::Current().NoteInherited(*this, Engine::CallbackList::PhysicsStep); }
void Behaviour::OnDebugGui() { Engine::Current().NoteInherited(*this, Engine::CallbackList::DebugGui); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!IsAlive() || !gameObject().activeInHierarchy()) {
        Log::Warning("Routine: [%s] cannot start a routine while its object is inactive; nothing started",
                     name().c_str());
        return {};
    }
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    // A handle that is empty or belongs to another behaviour is ignored.
    if (routine.State() && routine.State()->host.Raw() == this) Engine::Current().Routines().Stop(routine.State());
}

void Behaviour::StopAllRoutines() {
    if (!Engine::Exists()) return;
    // The list holds weak references, so routines whose state is already gone are skipped.
    for (const auto& weak : routines)
        if (const auto state = weak.lock()) Engine::Current().Routines().Stop(state);
    routines.clear();
}

REGISTER_COMPONENT(Behaviour, Component, Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled));
