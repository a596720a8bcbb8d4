/*
 * Looks the stored handle up afresh in the engine's scene set for each query, so a Scene value
 * holds no pointer into it and falls back to empty answers once its scene is unloaded.
 */
#include "platform/scene/Scene.h"

#include "platform/loop/EngineInternals.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSet.h"

namespace {
const SceneRecord* RecordOf(int handle) {
    // Handle 0 is a default-constructed Scene and matches no record. The returned pointer dies
    // with the scene's record, so callers use it at once and don't keep it.
    if (handle == 0 || !Engine::Exists()) return nullptr;
    return EngineInternals::Scenes().Find(handle);
}
}  // namespace

bool Scene::IsValid() const { return RecordOf(sceneHandle) != nullptr; }

std::string Scene::name() const {
    const SceneRecord* record = RecordOf(sceneHandle);
    return record ? record->name : std::string();
}

int Scene::buildIndex() const {
    const SceneRecord* record = RecordOf(sceneHandle);
    return record ? record->buildIndex : -1;
}

bool Scene::isLoaded() const {
    const SceneRecord* record = RecordOf(sceneHandle);
    return record && record->isLoaded;
}

int Scene::rootCount() const {
    const SceneRecord* record = RecordOf(sceneHandle);
    return record ? static_cast<int>(record->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (const SceneRecord* record = RecordOf(sceneHandle))
        for (Transform* root : record->roots) roots.push_back(&root->gameObject());
    return roots;
}
