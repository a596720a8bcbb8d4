/*
 * Turns files under one folder into resources found by path, and keeps them until a release finds
 * them unused. Index only lists the files; the first Load of a path reads them through Materialize
 * and stores the result, or a failure mark, in the entry. Building a template can come back into
 * Load through SceneReader when the template holds an instance of another, so the stack of entries
 * being built is shared by those nested calls. Loaders must be registered before Index runs,
 * because it sorts the files by the kinds known at that moment.
 */
#include "platform/content/ResourceCache.h"

#include "platform/content/ContentJson.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneReader.h"
#include "platform/content/TextAsset.h"
#include "platform/content/TextFiles.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

// The map lives inside the function so that it exists from the first call on, even when a
// registration runs during static initialisation of another source file.
std::unordered_map<std::string, ResourceCache::Loader>& Kinds() {
    static std::unordered_map<std::string, ResourceCache::Loader> kinds;
    return kinds;
}

std::unordered_map<std::string, ResourceCache::FileLoader>& FileKinds() {
    static std::unordered_map<std::string, ResourceCache::FileLoader> kinds;
    return kinds;
}

}  // namespace

// Registering an extension again replaces its loader. The constant true lets a call serve as the
// initial value of a variable.
bool ResourceCache::RegisterFileKind(const std::string& extension, FileLoader loader) {
    FileKinds()[TextFiles::ToLower(extension)] = std::move(loader);
    return true;
}

bool ResourceCache::RegisterKind(const std::string& kind, Loader loader) {
    Kinds()[kind] = std::move(loader);
    return true;
}

// Lookups and the index both pass through here, so "/Prefabs/Application/" and
// "prefabs/application" meet at the same key. A path made only of slashes becomes the empty key.
std::string ResourceCache::Key(const std::string& path) {
    std::string key = TextFiles::ToLower(path);
    while (!key.empty() && key.front() == '/') key.erase(key.begin());
    while (!key.empty() && key.back() == '/') key.pop_back();
    return key;
}

// Starts from nothing each time: resources held by the old entries go with them. It must not run
// while a template is being built, as `building` holds pointers into these entries. A missing
// folder leaves the index empty.
void ResourceCache::Index(const std::string& resourcesFolder) {
    entries.clear();
    std::error_code error;
    const std::filesystem::path root(resourcesFolder);
    if (!std::filesystem::is_directory(root, error)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // The error_code overloads report trouble without throwing; a walk that fails keeps the
        // entries gathered so far.
        if (error) break;
        if (!it->is_regular_file(error)) continue;
        const std::filesystem::path relative = std::filesystem::relative(it->path(), root, error);
        std::string name = relative.generic_string();
        std::string kind;
        // "<path>.<kind>.json" for registered kinds and templates, else a text asset.
        if (name.ends_with(".json")) {
            // Five is the length of ".json". "Prefabs/Door.prefab.json" gives the stem
            // "Prefabs/Door.prefab", the candidate "prefab" and the name "Prefabs/Door".
            const std::string stem = name.substr(0, name.size() - 5);
            const size_t dot = stem.rfind('.');
            // A slash after the last dot means the dot belongs to a folder: in "v1.2/names" the
            // text after it is "2/names", which is no kind.
            if (dot != std::string::npos && stem.find('/', dot) == std::string::npos) {
                const std::string candidate = stem.substr(dot + 1);
                if (candidate == "prefab" || Kinds().contains(candidate)) {
                    kind = candidate;
                    name = stem.substr(0, dot);
                }
            }
        }
        // A JSON file of no registered kind arrives here with its full name, so "Data/list.json"
        // loses its extension like other files and is indexed as "data/list".
        if (kind.empty()) {
            const size_t dot = name.rfind('.');
            if (dot != std::string::npos && name.find('/', dot) == std::string::npos) {
                const std::string extension = TextFiles::ToLower(name.substr(dot + 1));
                // The leading dot keeps file kinds apart from JSON kinds, and Materialize chooses
                // its branch by it: "Music/Theme.WAV" gets the kind ".wav".
                if (FileKinds().contains(extension)) kind = "." + extension;
                name = name.substr(0, dot);
            }
        }
        // Files that differ only in extension or letter case share one key, so an entry is added
        // to a list and replaces nothing. The order in the list is the order of the folder walk.
        entries[Key(name)].push_back({it->path().string(), kind, false, nullptr, {}});
    }
}

bool ResourceCache::Exists(const std::string& path) const { return entries.contains(Key(path)); }

Object* ResourceCache::Load(const std::string& path, const std::function<Object*(Object*)>& pick,
                            const char* wanted) {
    const auto it = entries.find(Key(path));
    if (it == entries.end()) {
        Log::Warning("Resources: [%s] not found", path.c_str());
        return nullptr;
    }
    // Tells a path whose resources loaded but did not suit from one where nothing loaded, which
    // has had its log line already.
    bool anyLoaded = false;
    for (Entry& entry : it->second) {
        // An entry is loaded before `pick` can judge it, so asking for one type may also load
        // resources of other types at the same path. Entries after the accepted one stay unread.
        Object* loaded = Materialize(entry, path);
        if (!loaded) continue;
        anyLoaded = true;
        if (Object* picked = pick(loaded)) return picked;
    }
    // Files with bad content were logged when first read; a second line would say the same.
    if (!anyLoaded) return nullptr;
    Log::Warning("Resources: [%s] holds no %s", path.c_str(), wanted);
    return nullptr;
}

// Answers from what the entry already holds where it can, and reads the file otherwise. A failure
// mark is checked first, so a bad file costs one read and one log line until the next Index.
Object* ResourceCache::Materialize(Entry& entry, const std::string& path) {
    if (entry.failed) return nullptr;
    if (entry.kind.empty()) {
        if (!entry.owned) {
            std::string text;
            if (!TextFiles::Read(entry.file, text)) {
                Log::Error("Resources: [%s] cannot be read", entry.file.c_str());
                entry.failed = true;
                return nullptr;
            }
            // The name comes from the path as asked, not from the file: a first request for
            // "Data/Names" names the asset "Names", and later spellings get that same asset.
            const std::string name = std::filesystem::path(path).filename().string();
            entry.owned = std::make_unique<TextAsset>(name, std::move(text));
        }
        return entry.owned.get();
    }
    if (entry.templateRoot) {
        // Each request for a template takes the next number, so a higher number means a more
        // recent request. UnloadUnused sorts by it.
        entry.lastAsked = ++loads;
        return entry.templateRoot.Get();
    }
    if (entry.owned) return entry.owned.get();
    // Refused here, not marked as failed: the template itself may be sound.
    if (entry.kind == "prefab" && !MayBuildTemplate(entry)) return nullptr;
    std::string text;
    if (!TextFiles::Read(entry.file, text)) {
        Log::Error("Resources: [%s] cannot be read", entry.file.c_str());
        entry.failed = true;
        return nullptr;
    }
    if (entry.kind.front() == '.') {
        const std::string name = std::filesystem::path(entry.file).stem().string();
        // The kind without its dot is the registry key, ".wav" giving "wav". Index set this kind
        // only after finding it registered, so the lookup meets a loader and does not insert an
        // empty one.
        entry.owned = FileKinds()[entry.kind.substr(1)](std::move(text), name, entry.file);
        if (!entry.owned) entry.failed = true;
        return entry.owned.get();
    }
    nlohmann::json document;
    if (std::string problem; !ContentJson::Parse(text, document, problem)) {
        Log::Error("Resources: [%s] %s; nothing loaded", entry.file.c_str(), problem.c_str());
        entry.failed = true;
        return nullptr;
    }
    if (entry.kind == "prefab") {
        GameObject* root = BuildTemplate(entry, document);
        if (!root) {
            entry.failed = true;
            return nullptr;
        }
        // A template is held by a handle, not by `owned`, and is destroyed through
        // Object::DestroyImmediate when released.
        entry.templateRoot = Ref<GameObject>(root);
        entry.templateObjects = 0;
        root->Walk([&entry](GameObject&) {
            ++entry.templateObjects;
            return true;
        });
        // Stamped after the build, so templates first loaded inside this one have lower numbers:
        // an inner one gets 1 and the outer one 2.
        entry.lastAsked = ++loads;
        return root;
    }
    const Loader& loader = Kinds()[entry.kind];
    // When Guard reports failure, whatever the loader had stored is dropped, and the next line
    // marks the entry as failed.
    if (!ContentJson::Guard(entry.file, [&] { entry.owned = loader(document, entry.file); })) entry.owned.reset();
    if (!entry.owned) entry.failed = true;
    return entry.owned.get();
}

// Runs before the file is read. A template under construction has no `templateRoot` yet, so a
// request for itself gets past Materialize's earlier checks and is caught here.
bool ResourceCache::MayBuildTemplate(const Entry& entry) const {
    // A template that includes itself, directly or through others, would be built
    // inside its own building without end.
    if (entry.building) {
        // If A holds B and B holds A, `building` is A, B when A is asked for again, and the log
        // shows A -> B -> A.
        std::string chain;
        for (const Entry* outer : building) chain += (chain.empty() ? "" : " -> ") + outer->file;
        Log::Error("Resources: templates include each other (%s -> %s); the inner instance is left out",
                   chain.c_str(), entry.file.c_str());
        return false;
    }
    // With 16 templates already open the next would be the seventeenth level, so it is refused.
    if (static_cast<int>(building.size()) >= maximumTemplateNesting) {
        Log::Error("Resources: [%s] is a template inside %d others, the most there may be; that instance is left out",
                   entry.file.c_str(), static_cast<int>(building.size()));
        return false;
    }
    return true;
}

// Nested loads only look entries up and never add any, so the pointer pushed here stays valid
// throughout the build.
GameObject* ResourceCache::BuildTemplate(Entry& entry, const nlohmann::json& document) {
    entry.building = true;
    building.push_back(&entry);
    GameObject* root = nullptr;
    ContentJson::Guard(entry.file, [&] { root = SceneReader::BuildTemplate(document, entry.file); });
    // Undone whether or not the build succeeded; a flag left set would make later requests look
    // like a template including itself.
    building.pop_back();
    entry.building = false;
    return root;
}

int ResourceCache::UnloadUnused() {
    int released = 0;
    std::vector<Entry*> idleTemplates;
    for (auto& [key, list] : entries) {
        for (Entry& entry : list) {
            // An object holds one count on its own life record, so 1 means no handle refers to it.
            // For a template the cache's handle adds one, hence the 2 below.
            if (entry.owned && entry.owned->Life().use_count() == 1) {
                entry.owned.reset();
                ++released;
            }
            // The cache's own handle is the only one: no field refers to the template.
            if (entry.templateRoot && entry.templateRoot.LifeRecord().use_count() == 2) idleTemplates.push_back(&entry);
        }
    }
    // The most recently asked for stay while they fit the bound.
    std::sort(idleTemplates.begin(), idleTemplates.end(),
              [](const Entry* a, const Entry* b) { return a->lastAsked > b->lastAsked; });
    int kept = 0;
    for (Entry* entry : idleTemplates) {
        // One that does not fit is passed over, but an older, smaller one may still be kept. With
        // a bound of 1024 and sizes 600, 500, 300, the first stays, the second would make 1100 and
        // goes, and the third makes 900 and stays.
        if (kept + entry->templateObjects <= templateObjectBound) {
            kept += entry->templateObjects;
            continue;
        }
        Object::DestroyImmediate(entry->templateRoot.Raw());
        // With the handle empty and the entry not marked as failed, the next request builds the
        // template from its file again.
        entry->templateRoot.Reset();
        entry->templateObjects = 0;
        ++released;
    }
    // Checked after the templates, so a made object whose last handle went with a destroyed
    // template can go in the same call.
    released += static_cast<int>(std::erase_if(made, [](const auto& object) { return object->Life().use_count() == 1; }));
    return released;
}

int ResourceCache::LoadedTemplates() const {
    int count = 0;
    for (const auto& [key, list] : entries)
        for (const Entry& entry : list)
            if (entry.templateRoot) ++count;
    return count;
}

// Adds the counts taken when the templates were built, without walking them again.
int ResourceCache::LoadedTemplateObjects() const {
    int count = 0;
    for (const auto& [key, list] : entries)
        for (const Entry& entry : list)
            if (entry.templateRoot) count += entry.templateObjects;
    return count;
}

// Matches by address and ignores remaining handles, unlike UnloadUnused. The entry itself stays,
// so the next Load reads its file again.
void ResourceCache::Unload(Object& resource) {
    std::erase_if(made, [&](const auto& object) { return object.get() == &resource; });
    for (auto& [key, list] : entries)
        for (Entry& entry : list)
            if (entry.owned.get() == &resource) entry.owned.reset();
}

// The index goes too: no path is found until Index runs again.
void ResourceCache::Clear() {
    entries.clear();
    made.clear();
}

// The release happens before the return, so the operation is handed out already done, also when
// there is no engine.
AsyncOperation Resources::UnloadUnusedAssets() {
    auto state = std::make_shared<AsyncOperationState>();
    if (Engine::Exists()) Engine::Current().Resources().UnloadUnused();
    state->isDone = true;
    state->progress = 1.0f;
    state->reported = true;
    return AsyncOperation(state);
}
