/*
 * Runs the frame loop and owns the game objects. Step advances the clocks, then calls systems,
 * behaviours and routines in a fixed order and ends with the cleanup in EndOfFrame. Behaviours sit
 * in `behaviours` for application-wide calls and in one BehaviourList per callback, which List and
 * Unlist keep in step with the bits in `listedIn`. Destroy only queues a request; the destruction
 * itself runs the callbacks, unlinks the object and moves it to `graveyard`, where it stays until
 * no handle refers to it.
 */
#include "platform/loop/Engine.h"

#include "platform/content/ResourceCache.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunReset.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneSet.h"

#include <algorithm>
#include <cassert>

Engine::Engine(EngineSettings engineSettings) : settings(std::move(engineSettings)) {
    assert(!current && "only one engine may run at a time");
    current = this;
    Time::Reset();
    Screen::Reset();
    Application::Reset();
    Screen::SetResolution(settings.screenWidth, settings.screenHeight);
    // Comes after Application::Reset, which puts the platform back to Android and would undo the
    // setting.
    Application::platform = settings.platform;
    Application::dataPath = settings.assetsFolder;
    Application::streamingAssetsPath = settings.assetsFolder + "/StreamingAssets";
    Application::persistentDataPath = settings.dataFolder;
    // An empty data folder gives an empty cache path too, not `/cache` at the root of the file
    // system.
    Application::temporaryCachePath = settings.dataFolder.empty() ? "" : settings.dataFolder + "/cache";
    Random::InitState(settings.seed);

    scenes = std::make_unique<SceneSet>();
    routines = std::make_unique<RoutineScheduler>();
    resources = std::make_unique<ResourceCache>();
    build.Load(settings.assetsFolder);
    scenes->IndexSceneFiles(settings.assetsFolder);
    resources->Index(settings.assetsFolder + "/Resources");
    // After the build list: some run-long state is looked up by layer name.
    RunReset::ResetAll();
    if (!settings.prefsPath.empty()) PlayerPrefs::Open(settings.prefsPath);
}

Engine::~Engine() {
    // Runs while `current` still points here, because callbacks during the shutdown may call
    // Object::Destroy, which reaches the engine through Engine::Current.
    Shutdown();
    current = nullptr;
}

void Engine::Shutdown() {
    if (shutDown) return;
    // The quit callbacks go out before the first object is destroyed, so each behaviour still
    // finds the others in place.
    ForEachLiveBehaviour([](Behaviour& behaviour) {
        if (behaviour.isActiveAndEnabled()) behaviour.OnAppQuit();
    });
    for (GameObject* root : SceneQuery::LoadedRoots()) DestroyObjectNow(*root);
    scenes->Clear();
    // Templates and whatever else is left.
    while (!objects.empty()) DestroyObjectNow(*objects.begin()->second);
    resources->Clear();
    routines->Clear();
    pendingDestroys.clear();
    for (CallbackList list : {CallbackList::Begin, CallbackList::Tick, CallbackList::LateTick,
                              CallbackList::PhysicsStep, CallbackList::DebugGui})
        ListOf(list).Clear();
    behaviours.clear();
    // Unlike SweepGraveyard, this does not wait for handles to let go.
    graveyard.clear();
    PlayerPrefs::Close();
    shutDown = true;
}

void Engine::AddSystem(EngineSystem& system) { systems.push_back(&system); }

void Engine::RemoveSystem(EngineSystem& system) { std::erase(systems, &system); }

bool Engine::LoadFirstScene() {
    if (PlayerPrefs::HeldElsewhere()) {
        Log::Error("Engine: the preference store [%s] belongs to another running game; not starting, so that "
                   "neither overwrites the other's progress",
                   settings.prefsPath.c_str());
        return false;
    }
    if (build.sceneCount() == 0) {
        Log::Error("Engine: the build list has no scenes; nothing to start");
        return false;
    }
    SceneManager::LoadScene(0);
    return true;
}

void Engine::Step() { Step(settings.frameSeconds); }

void Engine::Step(float frameSeconds) {
    if (shutDown) return;
    // 1. Time.
    if (frameSeconds < 0.0f) frameSeconds = 0.0f;
    TimeClocks& clocks = Time::clocks;
    clocks.unscaledDeltaTime = frameSeconds;
    // The cap applies before the scale: with a maximum of 0.25, a frame of 1 second at time scale
    // 0.5 gives 0.125, while the unscaled clock moves on by the full second. A negative scale
    // counts as zero, so it cannot turn game time back.
    clocks.deltaTime = std::min(frameSeconds, clocks.maximumDeltaTime) * std::max(Time::timeScale, 0.0f);
    // The sums are kept in double and the float clocks copied from them, so the rounding of many
    // small steps does not build up in float.
    clocks.timeAsDouble += clocks.deltaTime;
    clocks.time = static_cast<float>(clocks.timeAsDouble);
    clocks.unscaledTimeAsDouble += frameSeconds;
    clocks.unscaledTime = static_cast<float>(clocks.unscaledTimeAsDouble);
    clocks.realtimeSinceStartup = clocks.unscaledTime;
    // Raised before the input step, so an event scripted for frame 30 is released in the step that
    // counts as frame 30.
    ++clocks.frameCount;
    // Screen reads start each frame at the screen: a read target set for one read (a
    // render texture copied into a picture) does not outlive its frame, so a later
    // capture of the screen reads the screen.
    RenderTexture::active.Reset();

    // 2. Input.
    for (EngineSystem* system : systems) system->ReadInput();
    // 3. Fixed steps.
    RunFixedSteps();
    // 4. OnBegin, Tick.
    BeginAndTick();
    // 5. Routines and asynchronous operations.
    routines->ResumeFrame();
    scenes->ReportFinished();
    for (EngineSystem* system : systems) system->ReportOperations();
    // 6. Platform animation.
    for (EngineSystem* system : systems) system->Animate();
    // 7. UI events.
    for (EngineSystem* system : systems) system->DeliverUiEvents();
    // 8. LateTick, then the GUI pass.
    LateTick();
    DebugGui();
    // 9. Rendering.
    for (EngineSystem* system : systems) system->Render();
    // 10. End of frame.
    EndOfFrame();
}

template <class Call>
void Engine::ForEachLiveBehaviour(Call&& call) {
    // Indexed: callbacks may create behaviours, which are appended.
    for (size_t i = 0; i < behaviours.size(); ++i) {
        // A destroyed behaviour leaves a null in its slot until the end of the frame, so the
        // indices hold while callbacks destroy things.
        Behaviour* behaviour = behaviours[i];
        if (behaviour && behaviour->IsAlive()) call(*behaviour);
    }
}

// The condition that the tick, late tick, physics and GUI lists must match. The walks assert it at
// each visit, so an activation change that did not reach the lists shows up in debug builds.
inline bool Engine::Runs(const Behaviour& behaviour) {
    return behaviour.hasBegun && behaviour.isEnabled && behaviour.gameObject().activeInHierarchy();
}

void Engine::RunFixedSteps() {
    const float frameDelta = Time::deltaTime;
    // With a step of 0.02 and both clocks at 0, a frame that brings game time to 0.05 runs steps
    // at 0.02 and 0.04; the remaining 0.01 counts towards the next frame. A short frame may run no
    // step. The small slack lets a step run when rounding leaves the sum a hair above game time.
    while (fixedClock + Time::fixedDeltaTime <= Time::timeAsDouble + 1e-9) {
        fixedClock += Time::fixedDeltaTime;
        Time::clocks.fixedTime = static_cast<float>(fixedClock);
        // During the steps Time::deltaTime reads as the fixed step, so callbacks can use the same
        // field everywhere. The frame's own value is put back after the loop.
        Time::clocks.deltaTime = Time::fixedDeltaTime;
        physicsStepping.ForEach([](Behaviour& behaviour) {
            assert(Runs(behaviour));
            behaviour.OnPhysicsStep();
        });
        for (EngineSystem* system : systems) system->PhysicsStep(Time::fixedDeltaTime);
        routines->ResumePhysics();
    }
    Time::clocks.deltaTime = frameDelta;
}

void Engine::BeginAndTick() {
    // Components created or enabled during an OnBegin, later in creation order, are
    // begun in the same pass.
    beginning.ForEach([this](Behaviour& behaviour) {
        // The order matters. Off the begin list and marked as begun, the behaviour cannot be begun
        // twice, even if OnBegin switches it off and on. Being on the frame lists before the call,
        // it is taken off them again if OnBegin disables it. As the tick walk follows, a behaviour
        // begun here also ticks in this frame.
        Unlist(behaviour, CallbackList::Begin);
        behaviour.hasBegun = true;
        ListForFrame(behaviour);
        behaviour.OnBegin();
    });
    ticking.ForEach([](Behaviour& behaviour) {
        assert(Runs(behaviour));
        behaviour.Tick();
    });
}

void Engine::LateTick() {
    lateTicking.ForEach([](Behaviour& behaviour) {
        assert(Runs(behaviour));
        behaviour.LateTick();
    });
}

void Engine::DebugGui() {
    debugGuiDrawing.ForEach([](Behaviour& behaviour) {
        assert(Runs(behaviour));
        behaviour.OnDebugGui();
    });
}

BehaviourList& Engine::ListOf(CallbackList list) {
    switch (list) {
    case CallbackList::Begin: return beginning;
    case CallbackList::Tick: return ticking;
    case CallbackList::LateTick: return lateTicking;
    case CallbackList::PhysicsStep: return physicsStepping;
    case CallbackList::DebugGui: return debugGuiDrawing;
    }
    return ticking;
}

// Moves a behaviour to the lists that fit its state: none while inactive, the begin list until
// OnBegin has run, the frame lists after that. A repeated call changes nothing, because List and
// Unlist check the bit first.
void Engine::BehaviourActivationChanged(Behaviour& behaviour) {
    if (!behaviour.isActivated) UnlistAll(behaviour);
    else if (!behaviour.hasBegun) List(behaviour, CallbackList::Begin);
    else ListForFrame(behaviour);
}

void Engine::List(Behaviour& behaviour, CallbackList list) {
    const auto bit = static_cast<uint8_t>(list);
    // A second entry would make the callback run twice in one walk.
    if ((behaviour.listedIn & bit) != 0) return;
    // OnBegin is always called: hasBegun gates the others.
    if (list != CallbackList::Begin && (behaviour.Class().InheritedCallbacks() & bit) != 0) return;
    behaviour.listedIn |= bit;
    ListOf(list).Add(behaviour, behaviour.creationOrder);
}

void Engine::ListForFrame(Behaviour& behaviour) {
    List(behaviour, CallbackList::PhysicsStep);
    List(behaviour, CallbackList::Tick);
    List(behaviour, CallbackList::LateTick);
    List(behaviour, CallbackList::DebugGui);
}

void Engine::Unlist(Behaviour& behaviour, CallbackList list) {
    const auto bit = static_cast<uint8_t>(list);
    if ((behaviour.listedIn & bit) == 0) return;
    behaviour.listedIn &= static_cast<uint8_t>(~bit);
    ListOf(list).Remove(behaviour, behaviour.creationOrder);
}

void Engine::UnlistAll(Behaviour& behaviour) {
    for (CallbackList list : {CallbackList::Begin, CallbackList::Tick, CallbackList::LateTick,
                              CallbackList::PhysicsStep, CallbackList::DebugGui})
        Unlist(behaviour, list);
}

// Marks the callback in the behaviour's class, so that List passes over it for behaviours listed
// later, and takes this one off. Others of the class that are already listed are not touched here.
void Engine::NoteInherited(Behaviour& behaviour, CallbackList list) {
    behaviour.Class().NoteInherited(static_cast<uint8_t>(list));
    Unlist(behaviour, list);
}

// Pause, focus and quit have no BehaviourList, so these calls go through all live behaviours and
// test activity at each one.
void Engine::SetPaused(bool paused) {
    ForEachLiveBehaviour([paused](Behaviour& behaviour) {
        if (behaviour.isActiveAndEnabled()) behaviour.OnAppPause(paused);
    });
}

void Engine::SetFocused(bool focused) {
    ForEachLiveBehaviour([focused](Behaviour& behaviour) {
        if (behaviour.isActiveAndEnabled()) behaviour.OnAppFocus(focused);
    });
}

// Routines resume first, so what they destroy without a delay goes in this same frame. Compaction
// and the sweep come last, because destructions leave behind the null slots and graves that they
// clear.
void Engine::EndOfFrame() {
    routines->ResumeEndOfFrame();
    CarryOutDestructions(false);
    scenes->CompleteRequests();
    PlayerPrefs::Flush();
    CompactBehaviours();
    SweepGraveyard();
}

void Engine::RegisterBehaviour(Behaviour& behaviour) {
    behaviour.engineIndex = static_cast<int>(behaviours.size());
    // Only grows and stays with the behaviour for life, which the sorted BehaviourLists depend on.
    // `engineIndex` is just the current slot and changes with compaction.
    behaviour.creationOrder = ++creations;
    behaviours.push_back(&behaviour);
}

void Engine::CompactBehaviours() {
    if (!hasDeadBehaviours) return;
    hasDeadBehaviours = false;
    std::erase(behaviours, nullptr);
    // Closing the gaps shifts the slots, and a destruction writes its null through `engineIndex`,
    // so a stale index would wipe out another behaviour.
    for (size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->engineIndex = static_cast<int>(i);
}

GameObject& Engine::NewObject(const std::string& name, int sceneHandle, bool isTemplate) {
    std::unique_ptr<GameObject> object(new GameObject(name, isTemplate));
    // Taken before ownership moves into the map; the object keeps its address, so the reference
    // stays good.
    GameObject& made = *object;
    objects.emplace(&made, std::move(object));
    made.sceneHandle = sceneHandle;
    return made;
}

// Works in two passes: every object under all the roots is marked awake and has its activity
// refreshed before the first component is synced. A root that died while an earlier one was synced
// is skipped.
void Engine::Awaken(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) {
        root->Walk([](GameObject& object) {
            object.isAwake = true;
            return true;
        });
        root->RefreshHierarchyActivity();
    }
    for (GameObject* root : roots)
        if (root->IsAlive()) root->SyncComponents();
}

void Engine::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    // The delay runs in game time, so it stands still at time scale 0. A delay of 2 asked for at
    // 10.0 is carried out at the first frame end with game time at 12.0; zero or a negative delay
    // is due at the next pass.
    pendingDestroys.push_back({Ref<Object>(object), Time::timeAsDouble + std::max(delaySeconds, 0.0f)});
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    // A game object takes its whole tree along, a component goes alone, and anything else is
    // handed to the resource cache.
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) DestroyObjectNow(*gameObject);
    else if (auto* component = dynamic_cast<Component*>(object)) DestroyComponentNow(*component);
    else resources->Unload(*object);
}

void Engine::CarryOutDestructions(bool all) {
    // Destructions requested by OnDestroyed callbacks are carried out in this pass too.
    for (size_t i = 0; i < pendingDestroys.size(); ++i) {
        if (!all && pendingDestroys[i].dueTime > Time::timeAsDouble + 1e-9) continue;
        // Copied out and its entry emptied before the call, since a callback may queue more
        // requests and so move the vector's storage. The empty handle also marks the entry for the
        // erase below.
        const Ref<Object> object = pendingDestroys[i].object;
        pendingDestroys[i].object.Reset();
        if (object) DestroyImmediate(object.Raw());
    }
    std::erase_if(pendingDestroys, [](const PendingDestroy& pending) { return !pending.object; });
}

void Engine::DestroyObjectNow(GameObject& root) {
    if (!root.IsAlive() || root.destroying) return;
    // Callbacks first, depth first, while the whole tree still answers alive.
    std::vector<Ref<GameObject>> tree;
    root.Walk([&](GameObject& object) {
        // An object whose destruction is already under way is left to the call that began it, for
        // instance when a child's callback destroys its parent.
        if (object.destroying) return false;
        object.destroying = true;
        tree.emplace_back(&object);
        return true;
    });
    for (const Ref<GameObject>& object : tree) {
        object->isActiveInHierarchy = false;
        // The size is read anew each turn, because a callback may add components or destroy later
        // ones.
        for (size_t i = 0; i < object->components.size(); ++i) {
            Component* component = object->components[i].get();
            if (component->destroying) continue;
            component->destroying = true;
            if (component->created) component->EngineDestroying();
        }
    }
    // Then the tree leaves the world: each object detached, marked dead, buried.
    SceneChanges::Note();
    // Only the root is unlinked from the outside, from its parent or from its scene's roots. The
    // links within the tree are cut object by object below.
    if (Transform* parent = root.transform().parent()) std::erase(parent->children, &root.transform());
    else std::erase(root.SceneRootTransforms(), &root.transform());
    for (const Ref<GameObject>& handle : tree) {
        GameObject* object = handle.Raw();
        object->transformComponent->parentTransform = nullptr;
        object->transformComponent->NoteParented();
        object->transformComponent->children.clear();
        for (auto& component : object->components) {
            if (auto* behaviour = component->As<Behaviour>(); behaviour && behaviour->engineIndex >= 0) {
                UnlistAll(*behaviour);
                // The slot is emptied, not erased: a walk over `behaviours` may be under way, and
                // the other indices must stay valid.
                behaviours[static_cast<size_t>(behaviour->engineIndex)] = nullptr;
                behaviour->engineIndex = -1;
                hasDeadBehaviours = true;
            }
            component->MarkDead();
        }
        object->MarkDead();
        const auto it = objects.find(object);
        if (it != objects.end()) {
            // Ownership moves to the graveyard, so `tree` and handles held elsewhere can still ask
            // the object whether it is alive.
            graveyard.push_back({std::move(it->second), {}, object});
            objects.erase(it);
        }
    }
}

void Engine::DestroyComponentNow(Component& component) {
    if (!component.IsAlive() || component.destroying) return;
    // Refused because other code, DestroyObjectNow among it, uses an object's transform without
    // checking that there is one.
    if (dynamic_cast<Transform*>(&component) == &component.gameObject().transform()) {
        Log::Warning("Engine: [%s] a transform cannot be destroyed on its own; destroy the object instead",
                     component.name().c_str());
        return;
    }
    component.destroying = true;
    if (component.created) component.EngineDestroying();
    GameObject& owner = component.gameObject();
    if (auto* behaviour = component.As<Behaviour>(); behaviour && behaviour->engineIndex >= 0) {
        UnlistAll(*behaviour);
        behaviours[static_cast<size_t>(behaviour->engineIndex)] = nullptr;
        behaviour->engineIndex = -1;
        hasDeadBehaviours = true;
    }
    component.MarkDead();
    auto& list = owner.components;
    // Searched for only now, since the callback above may have changed the list.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    // The handle to the owner keeps the owner's grave from being swept while this component's
    // grave remains.
    graveyard.push_back({std::move(*it), Ref<GameObject>(&owner), nullptr});
    list.erase(it);
    ComponentChanges::Note();
}

void Engine::SweepGraveyard() {
    // A dead object is freed once no handle other than its own life record holds it
    // (and, for an object, none holds any of its components).
    std::erase_if(graveyard, [](const Grave& grave) {
        // A count of 1 is the object's own record; 2 or more means that a handle is still out, and
        // the grave waits for a later sweep.
        if (grave.object->Life().use_count() > 1) return false;
        if (grave.asGameObject)
            for (const auto& component : grave.asGameObject->Components())
                if (component->Life().use_count() > 1) return false;
        return true;
    });
}

// Without a running engine the request is dropped.
void Object::Destroy(Object* object, float delaySeconds) {
    if (Engine::Exists()) Engine::Current().Destroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (Engine::Exists()) Engine::Current().DestroyImmediate(object);
}
