#pragma once
// Resources: loads content by path ("Prefabs/Application", "Data/names"), without
// extension and case-insensitively. A missing path, or one holding no resource of
// the asked type, answers null with one log line.

#include "platform/content/ResourceCache.h"
#include "platform/core/Var.h"
#include "platform/loop/Engine.h"
#include "platform/loop/AsyncOperation.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <type_traits>

class Resources {
public:
    // T: GameObject (an object template), a component type (that component on the
    // template's root object), TextAsset, or another registered resource type.
    template <class T>
    static T* Load(const std::string& path);
    // Releases every loaded resource that nothing references any more.
    static AsyncOperation UnloadUnusedAssets();
};

template <class T>
T* Resources::Load(const std::string& path) {
    if (!Engine::Exists()) return nullptr;
    Object* found = Engine::Current().Resources().Load(
        path,
        [](Object* loaded) -> Object* {
            if (auto* direct = dynamic_cast<T*>(loaded)) return direct;
            if constexpr (std::is_base_of_v<Component, T>) {
                if (auto* root = dynamic_cast<GameObject*>(loaded)) return root->GetComponent<T>();
            }
            return nullptr;
        },
        VarText::OfType(typeid(T)).c_str());
    return dynamic_cast<T*>(found);
}
