#pragma once
// ResourceCache: the content loaded by path from the resources folder. Paths are
// given without extension and compare case-insensitively. A file
// "<path>.<kind>.json" holds a resource of a registered kind ("prefab" for object
// templates); a file whose extension has a registered file kind (".wav") is
// made by that kind's loader from its bytes; any other file is a text asset.
// Loaded resources are kept until nothing references them and unused resources
// are released.

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

class GameObject;

class ResourceCache {
public:
    // Makes a resource of a kind from its parsed file; null (after a log line) when the content is bad.
    using Loader = std::function<std::unique_ptr<Object>(const nlohmann::json& document, const std::string& path)>;
    static bool RegisterKind(const std::string& kind, Loader loader);
    // Makes a resource from a whole file's bytes; `name` is the file name without
    // its extension. Null (after a log line) when the content is bad.
    using FileLoader = std::function<std::unique_ptr<Object>(std::string bytes, const std::string& name,
                                                             const std::string& file)>;
    // `extension` without the dot, compared case-insensitively ("wav").
    static bool RegisterFileKind(const std::string& extension, FileLoader loader);

    void Index(const std::string& resourcesFolder);
    // The first resource at `path` that `pick` accepts (pick maps a loaded
    // resource to the wanted object, or null). Missing or unsuitable: null and
    // one log line naming `wanted`. Bad content: null, logged once when the file
    // is first read and silent after.
    Object* Load(const std::string& path, const std::function<Object*(Object*)>& pick, const char* wanted);
    [[nodiscard]] bool Exists(const std::string& path) const;
    // Keeps an object made at run time (a material or texture copy) until it is
    // released as unused or the engine ends.
    template <class T>
    T* Adopt(std::unique_ptr<T> object) {
        T* kept = object.get();
        made.push_back(std::move(object));
        return kept;
    }
    // Releases loaded resources and made objects no handle refers to.
    int UnloadUnused();
    void Unload(Object& resource);
    void Clear();

private:
    struct Entry {
        std::string file;
        std::string kind;       // "" for a text asset, ".<extension>" for a file kind
        bool failed = false;    // its content was bad: logged once, not read again
        std::unique_ptr<Object> owned;
        Ref<GameObject> templateRoot;
    };
    Object* Materialize(Entry& entry, const std::string& path);
    static std::string Key(const std::string& path);

    std::unordered_map<std::string, std::vector<Entry>> entries;
    std::vector<std::unique_ptr<Object>> made;
};
