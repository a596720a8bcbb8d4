#pragma once
// EngineInternals: the engine's inside, for the platform's own scene and content code
// and for the platform's tests. It makes objects, registers them with their scenes,
// brings built objects to life, attaches components and moves objects in the
// hierarchy without the checks and callbacks of the public calls. Game code never
// includes this header: it makes objects with GameObject::Create, Instantiate and
// AddComponent, moves them with Transform::SetParent and ends them with
// Object::Destroy.

#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <string>
#include <vector>

class RectTransform;

class EngineInternals {
public:
    [[nodiscard]] static SceneSet& Scenes() { return Engine::Current().Scenes(); }
    [[nodiscard]] static RoutineScheduler& Routines() { return Engine::Current().Routines(); }

    // A new object owned by the engine, in no hierarchy yet and not awake.
    static GameObject& NewObject(const std::string& name, int sceneHandle, bool isTemplate) {
        return Engine::Current().NewObject(name, sceneHandle, isTemplate);
    }
    // Brings freshly built objects to life: activity flags for every tree first,
    // then creation and activation callbacks in order.
    static void Awaken(const std::vector<GameObject*>& roots) { Engine::Current().Awaken(roots); }

    // GameObject's inside (see GameObject.h).
    static void Reparent(GameObject& object, Transform* parent) { object.Reparent(parent); }
    static Component& AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
        return object.AttachComponent(std::move(component));
    }
    static void ReplaceTransform(GameObject& object, std::unique_ptr<Transform> replacement) {
        object.ReplaceTransform(std::move(replacement));
    }
    static void MoveToScene(GameObject& object, int handle) { object.MoveToScene(handle); }
    // Copies a rectangle's anchor model (not its local values), for Instantiate.
    static void CopyLayout(RectTransform& to, const RectTransform& from);

    // For tests: how many behaviours each of the frame's callback lists holds.
    struct ListCounts {
        size_t beginning = 0;
        size_t ticking = 0;
        size_t lateTicking = 0;
        size_t physicsStepping = 0;
        size_t debugGuiDrawing = 0;
    };
    [[nodiscard]] static ListCounts CallbackListCounts() {
        const Engine& engine = Engine::Current();
        return {engine.beginning.Count(), engine.ticking.Count(), engine.lateTicking.Count(),
                engine.physicsStepping.Count(), engine.debugGuiDrawing.Count()};
    }
};
