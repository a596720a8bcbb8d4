#pragma once
// Component: a part of a game object (transforms, renderers, the game's behaviours).
// Owned by its game object; ends with it or by Destroy.

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/scene/ComponentClass.h"

#include <string>
#include <type_traits>
#include <vector>

class GameObject;
class Transform;

class Component : public Object {
public:
    [[nodiscard]] GameObject& gameObject() const { return *owner; }
    [[nodiscard]] Transform& transform() const;
    // The game object's name and tag.
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] std::string GetName() const override;
    [[nodiscard]] bool CompareTag(const std::string& tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // The registered type name ("" for a type content cannot name).
    [[nodiscard]] const std::string& TypeName() const;

    // True once its object has been active in the hierarchy (its creation has run).
    [[nodiscard]] bool IsCreated() const { return created; }
    // True from the moment the engine starts carrying out its destruction (type
    // look-ups no longer find it) until it is dead.
    [[nodiscard]] bool IsBeingDestroyed() const { return destroying; }

    // This component as a T, or null: what dynamic_cast<T*> answers, read from the
    // class's table (ComponentClass.h) after the first test of the pair.
    template <class T> [[nodiscard]] T* As();
    template <class T> [[nodiscard]] const T* As() const { return const_cast<Component*>(this)->As<T>(); }
    // The record of the component's own class.
    [[nodiscard]] const ComponentClass& Class() const {
        if (!componentClass) componentClass = &ComponentClass::Of(typeid(*this));
        return *componentClass;
    }

protected:
    Component() = default;

    // Engine hooks for platform components. Created runs once, when the object is
    // first active in the hierarchy; ActivationChanged after every change of the
    // object's activity (and of a behaviour's enabled flag); Destroying once, when
    // the engine carries out the component's destruction, before it is marked dead.
    virtual void EngineCreated() {}
    virtual void EngineActivationChanged() {}
    virtual void EngineDestroying() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner = nullptr;
    mutable const ComponentClass* componentClass = nullptr;   // found at the first type test
    bool created = false;
    bool destroying = false;
};

template <class T>
T* Component::As() {
    if constexpr (std::is_base_of_v<T, Component>) {
        return this;
    } else {
        const ComponentClass& type = Class();
        const uint32_t slot = ComponentClass::SlotOf<T>();
        int32_t offset = type.OffsetAt(slot);
        if (offset == ComponentClass::unknown) {
            T* cast = dynamic_cast<T*>(this);
            offset = cast ? static_cast<int32_t>(reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(this))
                          : ComponentClass::notA;
            type.Learn(slot, offset);
        }
        if (offset == ComponentClass::notA) return nullptr;
        // A class derived from Component the plain way is reached by a static cast; an
        // interface beside it (a cross cast) by the learnt offset.
        if constexpr (requires(Component* from) { static_cast<T*>(from); }) return static_cast<T*>(this);
        else return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + offset);
    }
}
