#pragma once
// GameObject: a named object of a scene with a tag, a layer, an active flag, a
// transform and its components. The engine owns it; game code holds Ref<GameObject>.

#include "platform/core/Tracked.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class GameObject final : public Object {
public:
    // Makes an empty active object at the root of the active scene.
    static GameObject& Create(const std::string& name = "GameObject");

    std::string name;
    std::string tag = "Untagged";
    Tracked<int> layer{0};   // 0..31

    [[nodiscard]] std::string GetName() const override { return name; }
    [[nodiscard]] bool CompareTag(const std::string& other) const { return tag == other; }

    [[nodiscard]] bool activeSelf() const { return isActiveSelf; }
    [[nodiscard]] bool activeInHierarchy() const { return isActiveInHierarchy; }
    // Changes the object's own flag; components below run their creation and
    // activation callbacks synchronously when that changes their activity.
    void SetActive(bool value);

    [[nodiscard]] Transform& transform() const { return *transformComponent; }
    // The scene the object lives in (an invalid scene for templates).
    [[nodiscard]] Scene scene() const { return Scene(sceneHandle); }
    // True for the root object of a loaded template and everything below it.
    [[nodiscard]] bool IsTemplate() const { return isTemplate; }

    template <class T> T& AddComponent();
    // Adds a component by its registered type name; null when the name is unknown.
    Component* AddComponent(const std::string& typeName);

    // The first component, in the object's order, that is a T (a derived class counts,
    // and so does a class with T beside its Component base), passing over components
    // whose destruction is being carried out. The type test is Component::As<T>: a
    // table read, after the first test of a class against T.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // The same into a caller's list (cleared first), which keeps its memory between calls.
    template <class T> void GetComponents(std::vector<T*>& results) const;
    // On this object or below it, depth first in child order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // On this object or above it.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Look-ups over the loaded scenes, in scene and hierarchy order.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Copies an object and everything below it: registered fields copied, references
    // inside the copy remapped, the root named "<name>(Clone)", creation and activation
    // run inside the call (see Instantiator.h).
    static GameObject* Instantiate(const GameObject& original);
    static GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

    // Keeps a root object (and everything below it) across scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    // Every object from this one down, depth first; visit returns false to skip a subtree.
    template <class Visit> void Walk(Visit&& visit);

    ~GameObject() override;

private:
    // The engine makes objects (Engine::NewObject); the platform's scene and content
    // code reaches the rest through EngineInternals.
    friend class Engine;
    friend class EngineInternals;
    friend class Transform;
    GameObject(const std::string& name, bool isTemplate);
    std::vector<Transform*>& SceneRootTransforms() const;
    // Moves the object under `newParent` (null: its scene's root) without the checks
    // and the world-pose keeping of Transform::SetParent; activation follows.
    void Reparent(Transform* newParent);
    Component& AttachComponent(std::unique_ptr<Component> component);
    // Gives an object being built a transform of another kind (a UI rectangle),
    // keeping its local values; only before it has children.
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void MoveToScene(int handle);

    // Activation runs in two passes: the activity flags of the whole subtree are
    // set first, so look-ups inside the callbacks see the final state; then every
    // component is brought in line with its object's flag (creation, OnActivated,
    // OnDeactivated). The second pass is idempotent, so callbacks that change
    // activity again leave everything consistent.
    void RefreshHierarchyActivity();
    void SyncComponents();
    void ApplyActivity() { RefreshHierarchyActivity(); SyncComponents(); }
    // Active in the hierarchy, or for a template, active along its own chain.
    [[nodiscard]] bool IsSearchActive() const;

    std::vector<std::unique_ptr<Component>> components;
    Transform* transformComponent = nullptr;
    int sceneHandle = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isTemplate = false;
    bool isAwake = false;       // part of the live world (false while being built and for templates)
    bool destroying = false;
};

// Engine-wide helpers the templates below need.
namespace SceneQuery {
// Root objects of every loaded scene (and the kept-across-loads scene), in order.
std::vector<GameObject*> LoadedRoots();
}  // namespace SceneQuery

template <class T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    return static_cast<T&>(AttachComponent(std::make_unique<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components)
        if (!component->destroying)
            if (T* match = component->As<T>()) return match;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    GetComponents(found);
    return found;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& results) const {
    results.clear();
    for (const auto& component : components)
        if (!component->destroying)
            if (T* match = component->As<T>()) results.push_back(match);
}

template <class Visit>
void GameObject::Walk(Visit&& visit) {
    if (!visit(*this)) return;
    // Indexed: a visit may add children.
    for (size_t i = 0; i < transformComponent->children.size(); ++i)
        transformComponent->children[i]->gameObject().Walk(visit);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    const_cast<GameObject*>(this)->Walk([&](GameObject& object) {
        if (found || (!includeInactive && !object.IsSearchActive())) return false;
        found = object.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<GameObject*>(this)->Walk([&](GameObject& object) {
        if (!includeInactive && !object.IsSearchActive()) return false;
        for (const auto& component : object.components)
            if (!component->destroying)
                if (T* match = component->As<T>()) found.push_back(match);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = transformComponent; at; at = at->parent()) {
        const GameObject& object = at->gameObject();
        if (!includeInactive && !object.IsSearchActive()) continue;
        if (T* match = object.GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* root : SceneQuery::LoadedRoots()) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (GameObject* root : SceneQuery::LoadedRoots()) {
        for (T* match : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(match);
    }
    return found;
}

// Component forwards.
template <class T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return owner->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
