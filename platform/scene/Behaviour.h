#pragma once
// Behaviour: a component with an enabled flag and the engine's fixed callbacks.
// The game's component classes derive from it.

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

class Collider;

class Behaviour : public Component {
public:
    [[nodiscard]] bool enabled() const { return isEnabled; }
    // Changing the flag on an active object runs OnActivated or OnDeactivated at once.
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const;

    // Starts a routine: it runs at once up to its first wait. Starting one on an
    // inactive object logs a line and starts nothing (the handle is empty).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    Behaviour() = default;

    // Once per component, synchronously, when its object is first active in the
    // hierarchy: inside the scene load, Instantiate, AddComponent or SetActive(true)
    // that first activates it; also for a disabled component. Within one load or
    // instantiation: file order, depth first (an object's components in order, then
    // its children); every OnCreated of that load runs before any OnBegin.
    virtual void OnCreated() {}
    // Once, before the first Tick, in the first frame in which the component is
    // enabled and its object active; components begin in creation order.
    virtual void OnBegin() {}
    // Synchronously whenever the component becomes enabled and active (after
    // OnCreated the first time), inside SetActive, SetEnabled or Instantiate.
    virtual void OnActivated() {}
    // Synchronously whenever it stops being enabled and active, and before
    // OnDestroyed when an active component is destroyed or its scene unloaded.
    // Both may re-enter the caller (activate or destroy other objects).
    virtual void OnDeactivated() {}
    // Once, when the destruction is carried out (end of frame, or at once for
    // DestroyImmediate and scene unloads); only for created components.
    virtual void OnDestroyed() {}
    // Trigger volumes (from the physics world, after each physics step).
    virtual void OnZoneEnter(Collider&) {}
    virtual void OnZoneStay(Collider&) {}
    virtual void OnZoneExit(Collider&) {}
    // Application state, on every enabled and active behaviour.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    void EngineCreated() override;
    void EngineActivationChanged() override;
    void EngineDestroying() override;

private:
    friend class Engine;
    friend class RoutineScheduler;

    // The per-frame callbacks. Each runs only for behaviours that have begun and are
    // enabled and active, in creation order, and only for classes that override it:
    // the engine keeps one list per callback and leaves a class out of it once the
    // class is seen to reach Behaviour's own version (which is why these are private
    // here: an override cannot call them, so reaching one means the class has none).
    // An override may be declared in any access section.
    //
    // Every frame after OnBegin (step 4 of the frame).
    virtual void Tick();
    // Every frame after Tick, routines and the platform's animation step.
    virtual void LateTick();
    // Every fixed step (0.02 s of game time) before the physics world steps.
    virtual void OnPhysicsStep();
    // The immediate-mode GUI pass, once per frame (headless too), after the frame's
    // UI events.
    virtual void OnDebugGui();

    void RefreshActivation();
    // Sets isActivated and tells the engine, which lists or unlists the behaviour.
    void SetActivated(bool value);
    bool isEnabled = true;
    bool isActivated = false;   // OnActivated ran and OnDeactivated has not yet
    bool hasBegun = false;
    int engineIndex = -1;       // slot in the engine's behaviour list
    uint8_t listedIn = 0;       // the engine's callback lists holding it (Engine::CallbackList bits)
    uint64_t creationOrder = 0; // given at creation, growing
    std::vector<std::weak_ptr<RoutineState>> routines;
};
