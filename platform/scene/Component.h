#pragma once
// Component: a part of a game object (transforms, renderers, the game's behaviours).
// Owned by its game object; ends with it or by Destroy.

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <string>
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
    bool created = false;
    bool destroying = false;
};
