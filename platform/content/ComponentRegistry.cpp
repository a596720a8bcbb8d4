/*
 * Holds the component types by name and by C++ class, and answers lookups, creation and field
 * listings from them. Registration passes through Add, which stores the description once; the
 * other tables only point into that store. This works because entries are never removed and an
 * unordered_map does not move its elements when it grows. Base classes are linked by name and
 * looked up when needed, so a base may be registered after its derived types.
 */
#include "platform/content/ComponentRegistry.h"

#include "platform/core/Log.h"

#include <unordered_map>

namespace {

struct Registry {
    std::unordered_map<std::string, ComponentType> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
    // FieldsOf's lists, valid while no type was registered since (types only come).
    std::unordered_map<const ComponentType*, std::vector<const ComponentField*>> fieldLists;
    size_t fieldListsAt = 0;
};

// Built on first use, because registrations run during static initialisation, whose order across
// source files is not fixed.
Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

bool ComponentRegistry::Add(ComponentType type) {
    Registry& registry = Types();
    // Name and class are copied out first, since `type` is moved into the map below.
    const std::string name = type.name;
    const std::type_index index = type.type;
    if (registry.byName.contains(name)) {
        Log::Error("ComponentRegistry: type [%s] registered twice; the first one stays", name.c_str());
        return false;
    }
    const ComponentType& stored = registry.byName.emplace(name, std::move(type)).first->second;
    registry.byType[index] = &stored;
    return true;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
    const auto& byName = Types().byName;
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(const Component& component) {
    // typeid gives the object's actual class, so an unregistered subclass is not found under its
    // base.
    return Find(std::type_index(typeid(component)));
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    const auto& byType = Types().byType;
    const auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    const ComponentType* type = Find(name);
    if (!type || !type->create) return nullptr;
    return type->create();
}

const std::string& ComponentRegistry::NameOf(const Component& component) {
    static const std::string none;
    const ComponentType* type = Find(component);
    return type ? type->name : none;
}

const std::vector<const ComponentField*>& ComponentRegistry::FieldsOf(const ComponentType& type) {
    Registry& registry = Types();
    // Types are only added, so an unchanged count means the lists still hold. Clearing ends the
    // references handed out earlier.
    if (registry.fieldListsAt != registry.byName.size()) {
        registry.fieldLists.clear();
        registry.fieldListsAt = registry.byName.size();
    }
    const auto [found, added] = registry.fieldLists.try_emplace(&type);
    std::vector<const ComponentField*>& fields = found->second;
    if (!added) return fields;
    std::vector<const ComponentType*> chain;
    // The limit of 64 ends the walk should base names form a circle. The chain runs from the type
    // up to its root, so it is read backwards below to put base fields first.
    for (const ComponentType* at = &type; at && chain.size() < 64; at = Find(at->baseName)) chain.push_back(at);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const ComponentField& field : (*it)->fields) fields.push_back(&field);
    return fields;
}

const ComponentField* ComponentRegistry::FindField(const ComponentType& type, const std::string& field) {
    // The search starts at the type itself, so its own field wins over a base's field of the same
    // name.
    for (const ComponentType* at = &type; at; at = Find(at->baseName))
        for (const ComponentField& candidate : at->fields)
            if (candidate.name == field) return &candidate;
    return nullptr;
}
