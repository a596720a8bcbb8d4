/*
 * Keeps inactive objects for reuse in pools found by object name. Pull takes from the front of a
 * pool and Push appends to its back, both going through EnsurePool, which creates the holder and
 * drops dead entries. An object's name must therefore not change between the two calls. The pools
 * are static, but their holders hang below the live service, so they depend on it.
 */
#include "studio/services/ObjectManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"
#include "studio/extensions/TimeExtensions.h"

#include <algorithm>

namespace {
const bool reset = RunReset::Register([] {
    ObjectManager::Instance.Reset();
});
}  // namespace

std::unordered_map<std::string, InstanceSet>& ObjectManager::objectPool() {
    static std::unordered_map<std::string, InstanceSet> pools;
    return pools;
}

void ObjectManager::OnCreated() {
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
    // Pools from an earlier service refer to holders that were below that service's object, so the
    // new one starts with none.
    objectPool().clear();
}

InstanceSet* ObjectManager::EnsurePool(const std::string& key) {
    if (!Instance) {
        Log::Warning("ObjectManager: no live pool service; [%s] is not pooled", key.c_str());
        return nullptr;
    }
    InstanceSet& pool = objectPool()[key];
    // A new entry has no holder yet. One whose holder is gone is replaced whole, its object list
    // included.
    if (!pool.Parent) {
        GameObject& holder = GameObject::Create(key);
        holder.transform().SetParent(&Instance->transform(), false);
        pool = InstanceSet{&holder.transform(), {}};
    }
    // Pooled objects can be destroyed elsewhere; removing their empty refs here means Pull never
    // takes one from the front.
    std::erase_if(pool.Instaces, [](const Ref<GameObject>& pooled) { return !pooled; });
    return &pool;
}

const InstanceSet* ObjectManager::FindPool(const std::string& key) {
    const auto found = objectPool().find(key);
    return found == objectPool().end() ? nullptr : &found->second;
}

void ObjectManager::NewTemplate(const GameObject& original, int instanceNum) {
    const std::string key = original.name;
    InstanceSet* pool = EnsurePool(key);
    if (!pool) return;
    for (int i = 0; i < instanceNum; ++i) {
        GameObject* copy = GameObject::Instantiate(original, pool->Parent.Get());
        if (!copy) continue;
        // Push finds the pool by object name, so a copy has to carry the template's name exactly.
        copy->name = key;
        pool->Instaces.emplace_back(copy);
        copy->SetActive(false);
    }
}

void ObjectManager::Push(GameObject& instance) {
    const std::string key = instance.name;
    if (!FindPool(key)) NewTemplate(instance, 0);
    InstanceSet* pool = EnsurePool(key);
    if (!pool) return;
    const Ref<GameObject> given(instance);
    // An object listed twice would be handed to two callers, so a repeated push does nothing.
    if (std::find(pool->Instaces.begin(), pool->Instaces.end(), given) != pool->Instaces.end()) return;
    pool->Instaces.push_back(given);
    instance.transform().SetParent(pool->Parent.Get());
    instance.SetActive(false);
}

GameObject* ObjectManager::Pull(const GameObject& original) {
    const std::string key = original.name;
    // The first pull makes two copies and takes one, the second takes the other, and the third
    // finds the pool empty and makes one more.
    if (!FindPool(key)) NewTemplate(original, 2);
    InstanceSet* pool = EnsurePool(key);
    if (!pool) return nullptr;
    if (pool->Instaces.empty()) NewTemplate(original, 1);
    if (pool->Instaces.empty()) return nullptr;
    GameObject* taken = pool->Instaces.front().Get();
    pool->Instaces.erase(pool->Instaces.begin());
    taken->SetActive(false);
    return taken;
}

void ObjectManager::ReservePush(GameObject& instance, float time, bool useRealTime) {
    if (!Instance) return;
    // The wait runs on the service, and a Ref is passed because the object may be destroyed before
    // the time is up.
    Instance->StartRoutine(PushRoutine(Ref<GameObject>(instance), time, useRealTime));
}

Routine ObjectManager::PushRoutine(Ref<GameObject> instance, float time, bool useRealTime) {
    if (useRealTime)
        co_await TimeExtensions::WaitForSecondsRealtime(time);
    else
        co_await TimeExtensions::WaitForSeconds(time);
    if (instance) Push(*instance);
}

void ObjectManager::PushList(std::vector<Ref<GameObject>>& instances) {
    for (const Ref<GameObject>& instance : instances)
        if (instance) Push(*instance);
    instances.clear();
}

REGISTER_COMPONENT(ObjectManager, Behaviour);
