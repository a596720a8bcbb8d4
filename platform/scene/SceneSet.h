#pragma once
// SceneSet: the engine's open scenes (in the order their loads were requested), the
// scene kept across loads, the active scene, and the load and unload requests that
// complete at the end of a frame.

#include "platform/loop/AsyncOperation.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

class GameObject;
class Transform;

enum class LoadSceneMode { Single, Additive };

struct SceneRecord {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    bool unloadRequested = false;
    std::vector<Transform*> roots;
};

// Produces a scene's content by name when no scene file exists (generated scenes).
using SceneSource = std::function<bool(const std::string& sceneName, nlohmann::json& scene)>;

class SceneSet {
public:
    static constexpr int keepHandle = 1;

    SceneSet();
    void IndexSceneFiles(const std::string& assetsFolder);
    void SetSource(SceneSource source) { sceneSource = std::move(source); }

    AsyncOperation RequestLoad(const std::string& sceneName, int buildIndex, LoadSceneMode mode);
    AsyncOperation RequestUnload(int handle);
    // End of frame: unloads, then loads, in request order.
    void CompleteRequests();
    // Frame step 5: finished operations run their completion handlers.
    void ReportFinished();

    [[nodiscard]] SceneRecord* Find(int handle);
    [[nodiscard]] const std::vector<std::unique_ptr<SceneRecord>>& Open() const { return open; }
    std::vector<Transform*>& RootsOf(int handle);
    void CollectLoadedRoots(std::vector<GameObject*>& roots) const;
    [[nodiscard]] int ActiveHandle() const { return activeHandle; }
    // The active scene, making an empty "Untitled" one when none is open.
    int EnsureActive();
    bool SetActive(int handle);
    void Clear();

private:
    struct Request {
        int handle;
        bool isLoad;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperationState> operation;
        // A generated scene's content, made when the load was asked for (to learn that
        // the scene exists) and kept for the load, so it is generated once.
        std::shared_ptr<nlohmann::json> generated;
    };
    // `generated`: the content RequestLoad had the source make (null for a scene file).
    void Load(SceneRecord& record, LoadSceneMode mode, nlohmann::json* generated);
    void Unload(SceneRecord& record);
    void Finish(const std::shared_ptr<AsyncOperationState>& operation);
    std::string FilePath(const std::string& sceneName) const;

    std::vector<std::unique_ptr<SceneRecord>> open;
    SceneRecord kept;
    SceneRecord orphan;   // roots whose scene is gone land here (never listed)
    std::vector<Request> requests;
    std::vector<std::shared_ptr<AsyncOperationState>> finished;
    std::unordered_map<std::string, std::string> sceneFiles;   // lower-case name -> path
    SceneSource sceneSource;
    int activeHandle = 0;
    int nextHandle = 2;
};
