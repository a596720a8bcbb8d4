/*
 * Builds game objects, keeps the hierarchy's lists in step and turns changes of activity into
 * component callbacks. SetActive and Reparent both end in ApplyActivity, which settles the flags
 * of the subtree before SyncComponents calls any component. A live object without a parent stands
 * in its scene's root list, one with a parent in that parent's children, so code that changes the
 * parent or the scene must edit these lists too. The searches by name and tag start from the root
 * lists.
 */
#include "platform/scene/GameObject.h"

#include "platform/loop/EngineInternals.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneSet.h"

GameObject::GameObject(const std::string& objectName, bool templateObject)
    : name(objectName), isTemplate(templateObject) {
    // The transform is the first component, which ReplaceTransform relies on when it overwrites
    // components.front().
    auto made = std::make_unique<Transform>();
    made->owner = this;
    transformComponent = made.get();
    components.push_back(std::move(made));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(const std::string& name) {
    SceneSet& scenes = EngineInternals::Scenes();
    GameObject& made = EngineInternals::NewObject(name, scenes.EnsureActive(), false);
    scenes.RootsOf(made.sceneHandle).push_back(&made.transform());
    EngineInternals::Awaken({&made});
    return made;
}

std::vector<Transform*>& GameObject::SceneRootTransforms() const {
    static std::vector<Transform*> none;
    if (isTemplate || !Engine::Exists()) {
        // Reparent pushes into whatever list it gets, so the shared one is emptied at each
        // request.
        none.clear();
        return none;
    }
    return EngineInternals::Scenes().RootsOf(sceneHandle);
}

// An object that is not awake never has isActiveInHierarchy set, so its own flag and those above
// it are read instead: an active child of an inactive template root counts as inactive.
bool GameObject::IsSearchActive() const {
    if (isAwake) return isActiveInHierarchy;
    for (const Transform* at = transformComponent; at; at = at->parent())
        if (!at->gameObject().isActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (!IsAlive() || destroying || isActiveSelf == value) return;
    // Under an inactive parent the object stays inactive for now; the stored flag counts once the
    // parent becomes active.
    isActiveSelf = value;
    ApplyActivity();
}

void GameObject::RefreshHierarchyActivity() {
    const Transform* parent = transformComponent->parent();
    const bool parentActive = parent ? parent->gameObject().isActiveInHierarchy : true;
    // Uses the parent's finished flag, so each object is settled before the recursion enters its
    // children.
    const bool active = isAwake && !destroying && isActiveSelf && parentActive;
    if (active != isActiveInHierarchy) SceneChanges::Note();
    isActiveInHierarchy = active;
    for (Transform* child : transformComponent->children) child->gameObject().RefreshHierarchyActivity();
}

void GameObject::SyncComponents() {
    // Handles, not pointers: a callback may destroy components or objects here. The
    // handles of every level of the walk share one list, each level its own end of it
    // (read by index: deeper levels and callbacks may make the list move).
    static std::vector<Ref<Object>> handles;
    const size_t first = handles.size();
    // A component added by a callback is not in this pass; AttachComponent runs its creation
    // itself if the object is active.
    for (const auto& component : components) handles.emplace_back(component.get());
    const size_t componentsEnd = handles.size();
    for (size_t at = first; at < componentsEnd; ++at) {
        auto* component = static_cast<Component*>(handles[at].Get());
        if (!component || component->destroying) continue;
        if (!component->created) {
            if (!isActiveInHierarchy) continue;
            // Set before the hook: a callback that changes activity re-enters this method, and the
            // component must not be created twice.
            component->created = true;
            component->EngineCreated();
        } else {
            component->EngineActivationChanged();
        }
    }
    // Gathered only after the components ran, so children they added or removed are accounted for.
    for (Transform* child : transformComponent->children) handles.emplace_back(&child->gameObject());
    const size_t childrenEnd = handles.size();
    for (size_t at = componentsEnd; at < childrenEnd; ++at) {
        auto* child = static_cast<GameObject*>(handles[at].Get());
        // A child that a callback moved elsewhere was already synchronised by Reparent.
        if (child && child->transform().parent() == transformComponent) child->SyncComponents();
    }
    // Cuts off this level's end only. With 2 components and 3 children the outermost call uses
    // entries 0 to 4; a child's call starts at 5 and cuts back to 5.
    handles.resize(first);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& attached = *component;
    components.push_back(std::move(component));
    ComponentChanges::Note();
    // On an inactive object creation waits for the SyncComponents pass that follows its
    // activation.
    if (isActiveInHierarchy && !destroying) {
        attached.created = true;
        attached.EngineCreated();
    }
    return attached;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform& old = *transformComponent;
    // Children point to their parent's transform, and the old one is about to be freed.
    if (!old.children.empty() || isAwake) return;
    replacement->owner = this;
    replacement->localPosition = old.localPosition;
    replacement->localRotation = old.localRotation;
    replacement->localScale = old.localScale;
    replacement->parentTransform = old.parentTransform;
    replacement->NoteParented();
    Transform* made = replacement.get();
    auto& siblings = old.parentTransform ? old.parentTransform->children : SceneRootTransforms();
    // Swapped in place, which keeps the object's position among its siblings.
    for (Transform*& sibling : siblings)
        if (sibling == &old) sibling = made;
    // Frees the old transform, so `old` is invalid from here; everything needed from it has been
    // taken over above.
    components.front() = std::move(replacement);
    ComponentChanges::Note();
    transformComponent = made;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    auto made = ComponentRegistry::Create(typeName);
    if (!made) {
        Log::Warning("GameObject: [%s] unknown component type [%s]; nothing added", name.c_str(), typeName.c_str());
        return nullptr;
    }
    return &AttachComponent(std::move(made));
}

void GameObject::Reparent(Transform* newParent) {
    Transform& self = *transformComponent;
    SceneChanges::Note();
    HierarchyChanges::Note();
    if (Transform* old = self.parentTransform) std::erase(old->children, &self);
    else std::erase(SceneRootTransforms(), &self);
    self.parentTransform = newParent;
    self.NoteParented();
    if (newParent) {
        newParent->children.push_back(&self);
        const GameObject& parentObject = newParent->gameObject();
        // Scene, template and awake state change together for the whole subtree, and before
        // ApplyActivity, which needs isAwake: a live object moved under a template becomes
        // inactive.
        if (parentObject.sceneHandle != sceneHandle || parentObject.isTemplate != isTemplate) {
            const int handle = parentObject.sceneHandle;
            const bool templateTree = parentObject.isTemplate;
            const bool awake = parentObject.isAwake;
            Walk([&](GameObject& object) {
                object.sceneHandle = handle;
                object.isTemplate = templateTree;
                object.isAwake = awake;
                return true;
            });
        }
    } else {
        SceneRootTransforms().push_back(&self);
    }
    self.ParentChanged();
    ApplyActivity();
}

void GameObject::MoveToScene(int handle) {
    if (transformComponent->parentTransform || handle == sceneHandle || isTemplate) return;
    // The root list is looked up by sceneHandle, so this removes from the old scene, and the push
    // after the walk adds to the new one.
    std::erase(SceneRootTransforms(), transformComponent);
    Walk([handle](GameObject& object) {
        object.sceneHandle = handle;
        return true;
    });
    SceneRootTransforms().push_back(transformComponent);
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    if (!object.IsAlive() || object.isTemplate) return;
    if (object.transform().parent()) {
        Log::Warning("GameObject: [%s] DontDestroyOnLoad works on root objects only; ignored", object.name.c_str());
        return;
    }
    object.MoveToScene(SceneSet::keepHandle);
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    for (GameObject* root : SceneQuery::LoadedRoots()) {
        root->Walk([&](GameObject& object) {
            // Returning false only skips a subtree, so the test of `found` is what cuts the rest
            // of the walk short. Nothing active can lie below an inactive object.
            if (found || !object.isActiveInHierarchy) return false;
            if (object.name == name) found = &object;
            return !found;
        });
        if (found) break;
    }
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    // Collects every match first, so it costs a full walk even when the first object fits.
    const auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    for (GameObject* root : SceneQuery::LoadedRoots()) {
        root->Walk([&](GameObject& object) {
            if (!object.isActiveInHierarchy) return false;
            if (object.tag == tag) found.push_back(&object);
            return true;
        });
    }
    return found;
}

std::vector<GameObject*> SceneQuery::LoadedRoots() {
    std::vector<GameObject*> roots;
    if (!Engine::Exists()) return roots;
    EngineInternals::Scenes().CollectLoadedRoots(roots);
    return roots;
}
