#pragma once
// Pools of inactive copies of object templates, keyed by object name, so that
// objects are taken and given back instead of made and destroyed. Each pool has a
// holder object of its name below the service's object; pooled objects sit
// inactive below their holder. Without a live service nothing is pooled.

#include "platform/loop/Routine.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <unordered_map>
#include <vector>

class GameObject;
class Transform;

struct InstanceSet {
    Ref<Transform> Parent;                  // the pool's holder
    std::vector<Ref<GameObject>> Instaces;  // pooled objects, given back earliest first
};

class ObjectManager : public Behaviour {
public:
    static inline Ref<ObjectManager> Instance;

    // Makes sure the template's pool exists and adds instanceNum inactive copies.
    static void NewTemplate(const GameObject& original, int instanceNum);
    // Gives an object back to the pool of its name (made when missing).
    static void Push(GameObject& instance);
    // Takes the pooled object given back earliest, inactive and still below its
    // holder: the caller places and activates it. A first pull makes two copies, an
    // empty pool one more. Null without a live service.
    static GameObject* Pull(const GameObject& original);
    // Gives the object back after `time` seconds (real ones with useRealTime).
    static void ReservePush(GameObject& instance, float time, bool useRealTime = false);
    static Routine PushRoutine(Ref<GameObject> instance, float time, bool useRealTime = false);
    // Gives every object of the list back, then empties the list.
    static void PushList(std::vector<Ref<GameObject>>& instances);

    // The pool of a name (null when there is none).
    [[nodiscard]] static const InstanceSet* FindPool(const std::string& key);

protected:
    void OnCreated() override;

private:
    static std::unordered_map<std::string, InstanceSet>& objectPool();
    static InstanceSet* EnsurePool(const std::string& key);
};
