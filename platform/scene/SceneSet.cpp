/*
 * Queues load and unload requests, carries them out in CompleteRequests and runs their completion
 * handlers later in ReportFinished. A record joins the open list at the request, so it can be
 * found before its objects exist; Load fills it and Unload removes it. Requests carry handles
 * rather than pointers, because one request can remove the record another refers to. The kept
 * scene has its own record outside the list, so no load or unload removes it.
 */
#include "platform/scene/SceneSet.h"

#include "platform/loop/EngineInternals.h"
#include "platform/content/ContentJson.h"
#include "platform/content/SceneReader.h"
#include "platform/content/TextFiles.h"
#include "platform/core/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"

#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {
constexpr const char* sceneSuffix = ".scene.json";
}

SceneSet::SceneSet() {
    // The kept scene owns handle 1 and numbering starts at 2, so the two can't collide. It counts
    // as loaded from the start, with no request behind it.
    kept.handle = keepHandle;
    kept.name = "DontDestroyOnLoad";
    kept.isLoaded = true;
}

void SceneSet::IndexSceneFiles(const std::string& assetsFolder) {
    sceneFiles.clear();
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(assetsFolder) / "Scenes";
    if (!std::filesystem::is_directory(folder, error)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        // The size test also drops a file named just ".scene.json", which would be indexed under
        // an empty name.
        if (file.size() <= std::strlen(sceneSuffix) || !file.ends_with(sceneSuffix)) continue;
        // "Level1.scene.json" has 17 characters and the suffix 11, so the key is the first 6 in
        // lower case, "level1". FilePath lowers its argument the same way.
        sceneFiles[TextFiles::ToLower(file.substr(0, file.size() - std::strlen(sceneSuffix)))] = entry.path().string();
    }
}

std::string SceneSet::FilePath(const std::string& sceneName) const {
    const auto it = sceneFiles.find(TextFiles::ToLower(sceneName));
    return it == sceneFiles.end() ? std::string() : it->second;
}

AsyncOperation SceneSet::RequestLoad(const std::string& sceneName, int buildIndex, LoadSceneMode mode) {
    std::shared_ptr<nlohmann::json> generated;
    bool exists = !sceneName.empty() && !FilePath(sceneName).empty();
    // A scene file wins over the source, which is asked only when no file has the name.
    if (!exists && !sceneName.empty() && sceneSource) {
        generated = std::make_shared<nlohmann::json>();
        exists = sceneSource(sceneName, *generated);
    }
    if (!exists) {
        Log::Error("SceneManager: scene [%s] (build index %d) cannot be loaded: no such scene", sceneName.c_str(),
                   buildIndex);
        return {};
    }
    auto record = std::make_unique<SceneRecord>();
    // Handles count up and are not reused, even after Clear, so an old Scene value can't come to
    // mean a newer scene.
    record->handle = nextHandle++;
    record->name = sceneName;
    record->buildIndex = buildIndex;
    auto operation = std::make_shared<AsyncOperationState>();
    requests.push_back({record->handle, true, mode, operation, std::move(generated)});
    open.push_back(std::move(record));
    return AsyncOperation(operation);
}

AsyncOperation SceneSet::RequestUnload(int handle) {
    SceneRecord* record = Find(handle);
    // The flag refuses a second unload of the same scene. A scene still loading may be unloaded:
    // its load stands earlier in the queue and runs first.
    if (!record || handle == keepHandle || record->unloadRequested) {
        Log::Warning("SceneManager: unload of a scene that is not open (handle %d) ignored", handle);
        return {};
    }
    record->unloadRequested = true;
    auto operation = std::make_shared<AsyncOperationState>();
    requests.push_back({handle, false, LoadSceneMode::Additive, operation, nullptr});
    return AsyncOperation(operation);
}

void SceneSet::CompleteRequests() {
    // Requests made while these complete (from creation callbacks) wait for the next frame.
    std::vector<Request> due;
    due.swap(requests);
    for (const Request& request : due) {
        // An earlier request in this batch may have removed the record, as a Single load does to
        // the other open scenes. The operation is finished all the same, so nobody waits on it
        // forever. Loads and unloads run mixed, in the order they were asked for.
        SceneRecord* record = Find(request.handle);
        if (record && request.isLoad) Load(*record, request.mode, request.generated.get());
        else if (record) Unload(*record);
        Finish(request.operation);
    }
}

void SceneSet::Finish(const std::shared_ptr<AsyncOperationState>& operation) {
    // The operation reads as done from here on, but its handlers wait for ReportFinished.
    operation->isDone = true;
    operation->progress = 1.0f;
    finished.push_back(operation);
}

void SceneSet::ReportFinished() {
    std::vector<std::shared_ptr<AsyncOperationState>> due;
    // Handlers run from a private list, so one that changes the set can't disturb this loop.
    due.swap(finished);
    for (const auto& operation : due) {
        operation->reported = true;
        operation->completed.Invoke();
    }
}

void SceneSet::Load(SceneRecord& record, LoadSceneMode mode, nlohmann::json* generated) {
    const int handle = record.handle;
    if (mode == LoadSceneMode::Single) {
        // Handles are gathered first because Unload erases from the open list. Each is looked up
        // again before use, since destroying one scene's objects may have closed another.
        std::vector<int> others;
        for (const auto& scene : open)
            if (scene->handle != handle) others.push_back(scene->handle);
        for (const int other : others)
            if (SceneRecord* scene = Find(other)) Unload(*scene);
    }
    nlohmann::json document;
    const std::string path = FilePath(record.name);
    bool haveDocument = false;
    if (!path.empty()) {
        std::string text;
        if (TextFiles::Read(path, text)) {
            std::string problem;
            haveDocument = ContentJson::Parse(text, document, problem);
            if (!haveDocument) Log::Error("SceneManager: [%s] %s; the scene loads empty", path.c_str(), problem.c_str());
        } else {
            Log::Error("SceneManager: [%s] cannot be read; the scene loads empty", path.c_str());
        }
    } else if (generated) {
        document = std::move(*generated);
        haveDocument = true;
    }
    SceneRecord* live = Find(handle);
    if (!live) return;
    // Set before the objects are built, so code that runs during the build already finds its scene
    // loaded. A scene whose file can't be read or parsed also counts as loaded, just without
    // objects.
    live->isLoaded = true;
    // An additive load becomes active only when there is no usable active scene: with scene 2
    // active and open, adding scene 3 leaves 2 active.
    if (mode == LoadSceneMode::Single || !Find(activeHandle) || activeHandle == keepHandle) activeHandle = handle;
    std::vector<GameObject*> roots;
    if (haveDocument)
        ContentJson::Guard(path.empty() ? live->name : path,
                           [&] { roots = SceneReader::BuildScene(document, handle, path.empty() ? live->name : path); });
    Trace::Line("scene-loaded %d %s", live->buildIndex, live->name.c_str());
    // Comes last, so the objects wake with the scene marked loaded, the active scene settled and
    // their whole scene built.
    EngineInternals::Awaken(roots);
}

void SceneSet::Unload(SceneRecord& record) {
    // These values are copied because the erase below frees the record that the parameter refers
    // to.
    const int handle = record.handle;
    const std::string name = record.name;
    const int buildIndex = record.buildIndex;
    // Roots are destroyed from a copy: destruction edits the list.
    const std::vector<Transform*> roots = record.roots;
    for (Transform* root : roots) Object::DestroyImmediate(&root->gameObject());
    std::erase_if(open, [handle](const auto& scene) { return scene->handle == handle; });
    // The first loaded scene in request order takes over, or none does. If 2 closes while 3 is
    // still loading and 4 is loaded, 4 becomes active.
    if (activeHandle == handle) {
        activeHandle = 0;
        for (const auto& scene : open)
            if (scene->isLoaded) {
                activeHandle = scene->handle;
                break;
            }
    }
    Trace::Line("scene-unloaded %d %s", buildIndex, name.c_str());
}

SceneRecord* SceneSet::Find(int handle) {
    if (handle == keepHandle) return &kept;
    for (const auto& scene : open)
        if (scene->handle == handle) return scene.get();
    return nullptr;
}

std::vector<Transform*>& SceneSet::RootsOf(int handle) {
    SceneRecord* record = Find(handle);
    // An unknown handle gets the orphan list, so callers can edit the result without a null test.
    return record ? record->roots : orphan.roots;
}

void SceneSet::CollectLoadedRoots(std::vector<GameObject*>& roots) const {
    for (const auto& scene : open)
        if (scene->isLoaded)
            for (Transform* root : scene->roots) roots.push_back(&root->gameObject());
    for (Transform* root : kept.roots) roots.push_back(&root->gameObject());
}

int SceneSet::EnsureActive() {
    // A new "Untitled" record is loaded at once without a request, and its build index stays -1.
    if (Find(activeHandle) && activeHandle != keepHandle) return activeHandle;
    auto record = std::make_unique<SceneRecord>();
    record->handle = nextHandle++;
    record->name = "Untitled";
    record->isLoaded = true;
    activeHandle = record->handle;
    open.push_back(std::move(record));
    return activeHandle;
}

bool SceneSet::SetActive(int handle) {
    const SceneRecord* record = Find(handle);
    // A scene still loading can't become active, and neither can the kept one.
    if (!record || !record->isLoaded || handle == keepHandle) return false;
    activeHandle = handle;
    return true;
}

void SceneSet::Clear() {
    // Records hold plain pointers to their roots, so no object is destroyed here. The file index,
    // the source and the handle counter survive.
    open.clear();
    kept.roots.clear();
    orphan.roots.clear();
    requests.clear();
    finished.clear();
    activeHandle = 0;
}
