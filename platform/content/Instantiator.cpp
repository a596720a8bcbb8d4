/*
 * Copies an object tree in two passes and places the result. CopyTree first builds the objects,
 * transforms and components and records each original with its copy in a CloneMap; Copy then fills
 * the component fields through the finished map. Place puts the new root under a parent or among a
 * scene's roots, sets its pose and name, and wakes it unless it lies under a template.
 */
#include "platform/content/Instantiator.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/FieldCodec.h"
#include "platform/core/Log.h"
#include "platform/loop/EngineInternals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSet.h"
#include "platform/ui/RectTransform.h"

namespace {

// A component waiting for the second pass; the pointers own nothing and are used only within one
// Copy call.
struct Pair {
    const Component* original;
    Component* copy;
    const ComponentType* type;
};

GameObject& CopyTree(const GameObject& original, Transform* parent, int sceneHandle, bool asTemplate, CloneMap& map,
                     std::vector<Pair>& pairs) {
    GameObject& copy = EngineInternals::NewObject(original.name, sceneHandle, asTemplate);
    if (parent) EngineInternals::Reparent(copy, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.activeSelf());
    const Transform& from = original.transform();
    // The layout transform goes in before `to` is taken, so that the pose and the map entry belong
    // to the transform the copy keeps.
    if (const RectTransform* rect = RectTransform::Of(&from)) {
        auto made = std::make_unique<RectTransform>();
        EngineInternals::CopyLayout(*made, *rect);
        EngineInternals::ReplaceTransform(copy, std::move(made));
    }
    Transform& to = copy.transform();
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    map.Add(original, copy);
    map.Add(from, to);
    for (const auto& component : original.Components()) {
        // The transform is already copied above. A component skipped here gets no map entry, so
        // references to it keep pointing at the original.
        if (component.get() == &from || !component->IsAlive()) continue;
        const ComponentType* type = ComponentRegistry::Find(*component);
        if (!type || !type->create) {
            Log::Warning("Instantiate: [%s] has a component of a type content cannot name; not copied",
                         original.name.c_str());
            continue;
        }
        Component& made = EngineInternals::AttachComponent(copy, type->create());
        map.Add(*component, made);
        pairs.push_back({component.get(), &made, type});
    }
    for (const Transform* child : from.Children())
        if (child->IsAlive()) CopyTree(child->gameObject(), &to, sceneHandle, asTemplate, map, pairs);
    return copy;
}

}  // namespace

GameObject* Instantiator::Copy(const GameObject& original, int sceneHandle, bool asTemplate) {
    if (!original.IsAlive()) return nullptr;
    CloneMap map;
    std::vector<Pair> pairs;
    GameObject& root = CopyTree(original, nullptr, sceneHandle, asTemplate, map, pairs);
    // Fields wait until the whole tree is mapped: a root component may refer to a child, which has
    // no copy yet while the root is being built, and Remap would then keep the original child.
    for (const Pair& pair : pairs)
        for (const ComponentField* field : ComponentRegistry::FieldsOf(*pair.type))
            field->copy(*pair.original, *pair.copy, map);
    return &root;
}

namespace {

GameObject* Place(const GameObject& original, Transform* parent, bool worldPositionStays, const Vector3* position,
                  const Quaternion* rotation) {
    if (!Engine::Exists() || !original.IsAlive()) {
        Log::Warning("Instantiate: the original is missing; nothing made");
        return nullptr;
    }
    // A dead parent counts as none, so the copy becomes a root of the active scene.
    if (parent && !parent->IsAlive()) parent = nullptr;
    const bool underTemplate = parent && parent->gameObject().IsTemplate();
    const int handle = parent ? parent->gameObject().scene().handle() : EngineInternals::Scenes().EnsureActive();
    GameObject* copy = Instantiator::Copy(original, handle, underTemplate);
    Transform& placed = copy->transform();
    const Transform& from = original.transform();
    if (parent) {
        EngineInternals::Reparent(*copy, parent);
        // Only position and rotation are carried over from the original's world pose; the scale is
        // not adjusted here.
        if (worldPositionStays) {
            placed.SetPosition(from.position());
            placed.SetRotation(from.rotation());
        }
    } else {
        EngineInternals::Scenes().RootsOf(handle).push_back(&placed);
        // A root has no parent to add its pose, so world values become local ones: an original at
        // local x 1 under an unrotated, unscaled parent at x 10 gives a root at x 11.
        placed.localPosition = from.position();
        placed.localRotation = from.rotation();
        placed.localScale = from.lossyScale();
    }
    // Applied last, so a given pose replaces the one set above; null leaves it.
    if (position) placed.SetPosition(*position);
    if (rotation) placed.SetRotation(*rotation);
    copy->name = original.name + "(Clone)";
    // Waking comes last, when fields, parent, pose and name are in place.
    if (!underTemplate) EngineInternals::Awaken({copy});
    return copy;
}

}  // namespace

GameObject* GameObject::Instantiate(const GameObject& original) {
    return Place(original, nullptr, false, nullptr, nullptr);
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return Place(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* GameObject::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                    Transform* parent) {
    return Place(original, parent, false, &position, &rotation);
}
