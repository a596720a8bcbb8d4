#pragma once
// Base of every engine object (game objects, components, loaded resources): a name,
// an instance id and the shared life record that handles (Ref<T>) test.

#include <memory>
#include <string>

class Object;

// Shared by an object and every handle to it. `alive` turns false when the engine
// carries out the object's destruction; the object's memory stays valid while any
// handle still holds this record, so a call through a dead handle never touches
// freed memory.
struct ObjectLife {
    Object* object = nullptr;
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The object's name as the log and traces show it.
    [[nodiscard]] virtual std::string GetName() const { return {}; }
    [[nodiscard]] int GetInstanceID() const { return instanceId; }
    // False once the engine has carried out this object's destruction.
    [[nodiscard]] bool IsAlive() const { return life->alive; }
    [[nodiscard]] const std::shared_ptr<ObjectLife>& Life() const { return life; }

    // Ends an object after this frame's end-of-frame steps (or `delaySeconds` of game
    // time later); until then it answers its null test as alive. A game object takes
    // its components and children with it.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Ends an object at once.
    static void DestroyImmediate(Object* object);

protected:
    // Called by the engine when destruction is carried out; marks the object dead.
    void MarkDead() { life->alive = false; }
    friend class Engine;

private:
    std::shared_ptr<ObjectLife> life;
    int instanceId;
};
