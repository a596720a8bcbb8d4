/*
 * Turns static calls into requests and lookups on the engine's one SceneSet. Loads fill in the
 * missing half of a name and build index pair from the build list, while unloads by index or name
 * first find an open scene. Both only queue work, which SceneSet::CompleteRequests carries out
 * later.
 */
#include "platform/scene/SceneManager.h"

#include "platform/loop/EngineInternals.h"
#include "platform/content/TextFiles.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"

namespace {
SceneSet& Scenes() { return EngineInternals::Scenes(); }
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Scenes().RequestLoad(Engine::Current().Build().SceneName(buildIndex), buildIndex, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode) {
    return Scenes().RequestLoad(sceneName, Engine::Current().Build().IndexOf(sceneName), mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { (void)LoadSceneAsync(buildIndex, mode); }
void SceneManager::LoadScene(const std::string& sceneName, LoadSceneMode mode) {
    (void)LoadSceneAsync(sceneName, mode);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) { return Scenes().RequestUnload(scene.handle()); }
AsyncOperation SceneManager::UnloadSceneAsync(int buildIndex) {
    // With no match this passes handle 0, which RequestUnload refuses with a warning and an empty
    // operation.
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}
AsyncOperation SceneManager::UnloadSceneAsync(const std::string& sceneName) {
    return UnloadSceneAsync(GetSceneByName(sceneName));
}

Scene SceneManager::GetActiveScene() { return Scene(Scenes().ActiveHandle()); }
bool SceneManager::SetActiveScene(Scene scene) { return Scenes().SetActive(scene.handle()); }
int SceneManager::sceneCount() { return static_cast<int>(Scenes().Open().size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto& open = Scenes().Open();
    if (index < 0 || index >= static_cast<int>(open.size())) return {};
    return Scene(open[static_cast<size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(const std::string& sceneName) {
    // The first match in request order wins when copies of a scene are open.
    for (const auto& scene : Scenes().Open())
        if (TextFiles::EqualsIgnoreCase(scene->name, sceneName)) return Scene(scene->handle);
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    // Scenes outside the build list carry -1, so without this test a lookup of -1 would return the
    // first of them.
    if (buildIndex < 0) return {};
    for (const auto& scene : Scenes().Open())
        if (scene->buildIndex == buildIndex) return Scene(scene->handle);
    return {};
}

int SceneManager::sceneCountInBuildSettings() { return Engine::Current().Build().sceneCount(); }

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene scene) {
    // A move into a closed or still loading scene is silently ignored.
    if (scene.IsValid() && scene.isLoaded()) EngineInternals::MoveToScene(object, scene.handle());
}

void SceneManager::SetSceneSource(SceneSource source) { Scenes().SetSource(std::move(source)); }
