#pragma once
// ResourceCache: the content loaded by path from the resources folder. Paths are
// given without extension and compare case-insensitively. A file
// "<path>.<kind>.json" holds a resource of a registered kind ("prefab" for object
// templates); a file whose extension has a registered file kind (".wav") is
// made by that kind's loader from its bytes; any other file is a text asset.
// Loaded resources are kept until nothing references them and unused resources
// are released.
//
// Object templates are the exception: parsing and building one is the costliest
// load, and the game asks for the same few on every level, so a release keeps the
// templates nothing refers to loaded, most recently asked for first, as long as
// together they hold at most `templateObjectBound` game objects; the rest are
// destroyed (and load again from their file when asked for). Templates are
// read-only, so a kept one instantiates exactly as a fresh one would.

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <cstdint>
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
    // Releases loaded resources and made objects no handle refers to, except the
    // unused templates that fit the bound (see above). Answers how many went.
    int UnloadUnused();
    // Game objects that unused templates may hold together after a release: twice
    // what the game's templates asked for in a long run hold (about 460).
    static constexpr int defaultTemplateObjectBound = 1024;
    // How many templates may be built inside each other (an instance of one in
    // another, and so on), so that a long chain of files cannot exhaust the stack.
    static constexpr int maximumTemplateNesting = 16;
    void SetTemplateObjectBound(int objects) { templateObjectBound = objects; }
    // Templates built and not yet destroyed, and the game objects they hold.
    [[nodiscard]] int LoadedTemplates() const;
    [[nodiscard]] int LoadedTemplateObjects() const;
    void Unload(Object& resource);
    void Clear();

private:
    struct Entry {
        std::string file;
        std::string kind;       // "" for a text asset, ".<extension>" for a file kind
        bool failed = false;    // its content was bad: logged once, not read again
        std::unique_ptr<Object> owned;
        Ref<GameObject> templateRoot;
        int templateObjects = 0;    // game objects in the template, counted when built
        uint64_t lastAsked = 0;     // the load count when the template was last asked for
        bool building = false;      // its template is being built (it holds an instance of itself if asked again)
    };
    Object* Materialize(Entry& entry, const std::string& path);
    [[nodiscard]] bool MayBuildTemplate(const Entry& entry) const;
    GameObject* BuildTemplate(Entry& entry, const nlohmann::json& document);
    static std::string Key(const std::string& path);

    std::unordered_map<std::string, std::vector<Entry>> entries;
    std::vector<std::unique_ptr<Object>> made;
    int templateObjectBound = defaultTemplateObjectBound;
    // The templates being built, outermost first: one holding an instance of another
    // builds that one inside its own building.
    std::vector<const Entry*> building;
    uint64_t loads = 0;
};
