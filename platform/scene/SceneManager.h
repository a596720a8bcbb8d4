#pragma once
// SceneManager: loads and unloads scenes by build index or name. Loads are
// asynchronous: the scene is listed (not yet loaded) from the request on, its
// objects are made at the end of the frame, and the operation reports in the next
// frame. Asking again for a scene that is still loading loads a second copy.
// New root objects go to the active scene.

#include "platform/core/Event.h"
#include "platform/loop/AsyncOperation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSet.h"

#include <string>

class GameObject;

class SceneManager {
public:
    // Single mode replaces every open scene (but the kept one) once the load completes.
    static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    // The same, completing at the end of this frame.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(Scene scene);
    static AsyncOperation UnloadSceneAsync(int buildIndex);
    static AsyncOperation UnloadSceneAsync(const std::string& sceneName);

    [[nodiscard]] static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Open scenes, loading ones included, in request order.
    [[nodiscard]] static int sceneCount();
    [[nodiscard]] static Scene GetSceneAt(int index);
    [[nodiscard]] static Scene GetSceneByName(const std::string& sceneName);
    [[nodiscard]] static Scene GetSceneByBuildIndex(int buildIndex);
    [[nodiscard]] static int sceneCountInBuildSettings();
    static void MoveGameObjectToScene(GameObject& object, Scene scene);
    // Generated scenes: asked for a scene's content when no scene file has that name.
    static void SetSceneSource(SceneSource source);
};
