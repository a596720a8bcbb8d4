#pragma once
// Engine: owns every game object, runs the frame loop and carries out deferred
// destruction. One engine exists at a time (Engine::Current()).
//
// Engine::Step runs one frame in this order:
//  1. time (deltaTime = min(frame, maximumDeltaTime) x timeScale);
//  2. input is read once;
//  3. fixed steps while the fixed clock is behind game time: OnPhysicsStep, the
//     physics world, then routines waiting for the physics step;
//  4. OnBegin for components that have not begun, then Tick;
//  5. routines waiting for a frame, time, a condition or an operation resume;
//     finished asynchronous operations report;
//  6. animation, timelines, navigation and platform tweens advance;
//  7. UI events of the frame (presses, drags, releases, clicks);
//  8. LateTick, then OnDebugGui;
//  9. rendering;
// 10. routines waiting for the end of the frame resume, pending destructions are
//     carried out, scene loads and unloads complete, preferences are committed.
// Within one step behaviours run in creation order. Each per-frame callback (OnBegin,
// OnPhysicsStep, Tick, LateTick, OnDebugGui) walks a list of its own that holds only
// the behaviours due to run it (see BehaviourList.h and Behaviour.h), so a frame
// costs what its working behaviours do, not what every behaviour of the scene does.
// The UI's events come before LateTick so that a late step already knows whether this
// frame's press landed on a button (a touch dispatcher can leave such a press alone).

#include "platform/core/Ref.h"
#include "platform/loop/Application.h"
#include "platform/loop/BehaviourList.h"
#include "platform/scene/BuildList.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Behaviour;
class Component;
class GameObject;
class RoutineScheduler;
class SceneSet;
class ResourceCache;

struct EngineSettings {
    std::string assetsFolder;     // content folder holding build.json
    std::string prefsPath;        // preference file; empty keeps preferences in memory
    std::string dataFolder;       // the user data folder (persistent data path)
    uint32_t seed = 1;
    int screenWidth = 1080;
    int screenHeight = 1920;
    RuntimePlatform platform = RuntimePlatform::Android;
    float frameSeconds = 1.0f / 60.0f;
};

// A platform facility driven by the frame loop (physics, animation, UI, a backend).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void ReadInput() {}
    virtual void PhysicsStep(float /*seconds*/) {}
    virtual void Animate() {}
    virtual void DeliverUiEvents() {}
    virtual void Render() {}
};

class Engine {
public:
    explicit Engine(EngineSettings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() {
        assert(current && "no engine is running");
        return *current;
    }
    static bool Exists() { return current != nullptr; }

    // Runs one frame of the settings' frame time, or of `frameSeconds`.
    void Step();
    void Step(float frameSeconds);
    // Requests build scene 0 (single mode); false when the build has no scenes.
    bool LoadFirstScene();
    // OnAppQuit on every active behaviour, then everything is destroyed and the
    // preferences are committed. Runs once; the destructor calls it too.
    void Shutdown();
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    [[nodiscard]] const EngineSettings& Settings() const { return settings; }
    [[nodiscard]] BuildList& Build() { return build; }
    [[nodiscard]] ResourceCache& Resources() { return *resources; }
    void AddSystem(EngineSystem& system);
    void RemoveSystem(EngineSystem& system);

    [[nodiscard]] size_t ObjectCount() const { return objects.size(); }
    [[nodiscard]] size_t GraveyardSize() const { return graveyard.size(); }

private:
    // The inside: the platform's scene and content code reaches it through
    // EngineInternals (platform/loop/EngineInternals.h), which game code does not use.
    friend class EngineInternals;
    friend class Behaviour;
    friend class Object;

    [[nodiscard]] SceneSet& Scenes() { return *scenes; }
    [[nodiscard]] RoutineScheduler& Routines() { return *routines; }
    GameObject& NewObject(const std::string& name, int sceneHandle, bool isTemplate);
    void Destroy(Object* object, float delaySeconds);
    void DestroyImmediate(Object* object);
    void RegisterBehaviour(Behaviour& behaviour);
    void Awaken(const std::vector<GameObject*>& roots);

    // The callback lists, as bits of Behaviour::listedIn.
    enum class CallbackList : uint8_t { Begin = 1, Tick = 2, LateTick = 4, PhysicsStep = 8, DebugGui = 16 };
    // Lists or unlists a behaviour after its isActivated flag changed.
    void BehaviourActivationChanged(Behaviour& behaviour);
    // The behaviour's class reached Behaviour's own version of the callback: neither
    // it nor any later behaviour of its class is listed for it again.
    void NoteInherited(Behaviour& behaviour, CallbackList list);
    void List(Behaviour& behaviour, CallbackList list);
    void ListForFrame(Behaviour& behaviour);
    void Unlist(Behaviour& behaviour, CallbackList list);
    void UnlistAll(Behaviour& behaviour);
    [[nodiscard]] BehaviourList& ListOf(CallbackList list);

    void RunFixedSteps();
    void BeginAndTick();
    void LateTick();
    void DebugGui();
    void EndOfFrame();
    void CarryOutDestructions(bool all);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void SweepGraveyard();
    void CompactBehaviours();
    template <class Call> void ForEachLiveBehaviour(Call&& call);
    // Begun, enabled and active: the per-frame callbacks run (inlined: it is the frame's inner test).
    static bool Runs(const Behaviour& behaviour);

    struct PendingDestroy {
        Ref<Object> object;
        double dueTime;
    };
    struct Grave {
        std::unique_ptr<Object> object;
        Ref<GameObject> keepOwner;        // a lone component keeps its dead object's memory
        const GameObject* asGameObject;   // the object when it is a game object, else null
    };

    static inline Engine* current = nullptr;   // the one running engine

    EngineSettings settings;
    BuildList build;
    std::unique_ptr<SceneSet> scenes;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<ResourceCache> resources;
    std::vector<EngineSystem*> systems;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<Behaviour*> behaviours;      // creation order; null where one died
    // Activated and not yet begun; begun, activated and overriding the callback.
    BehaviourList beginning, ticking, lateTicking, physicsStepping, debugGuiDrawing;
    uint64_t creations = 0;                  // behaviours created so far (their creation order)
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<Grave> graveyard;
    bool hasDeadBehaviours = false;
    bool shutDown = false;
    double fixedClock = 0.0;
};
