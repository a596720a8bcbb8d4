/*
 * Reads the build's scenes and layer names from JSON and answers look-ups between names and
 * numbers. Load starts from an empty scene list and the built-in layer names, then lays the file's
 * entries over them, so those defaults also stand when the file can't be used. The LayerMask
 * functions hold no state of their own: they read the layer table of the current engine's
 * BuildList.
 */
#include "platform/scene/BuildList.h"

#include "platform/content/ContentJson.h"
#include "platform/content/TextFiles.h"
#include "platform/core/Log.h"
#include "platform/loop/Engine.h"

#include <nlohmann/json.hpp>

namespace {

void SetDefaultLayers(std::array<std::string, 32>& names) {
    names.fill("");
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

}  // namespace

bool BuildList::Load(const std::string& assetsFolder) {
    scenes.clear();
    SetDefaultLayers(layerNames);
    const std::string path = assetsFolder + "/build.json";
    std::string text;
    if (!TextFiles::Read(path, text)) {
        Log::Warning("BuildList: [%s] not found; the build has no scenes", path.c_str());
        return false;
    }
    nlohmann::json root;
    std::string problem;
    if (!ContentJson::Parse(text, root, problem) || !root.is_object()) {
        Log::Error("BuildList: [%s] %s; the build has no scenes", path.c_str(),
                   problem.empty() ? "is not a JSON object" : problem.c_str());
        return false;
    }
    if (const auto it = root.find("scenes"); it != root.end() && it->is_array()) {
        for (const auto& entry : *it) {
            // Build numbers count accepted names only: ["A", 5, "B"] gives A number 0 and B number
            // 1.
            if (entry.is_string()) scenes.push_back(entry.get<std::string>());
            else Log::Warning("BuildList: [%s] scene %zu is not a name; skipped", path.c_str(), scenes.size());
        }
    }
    if (const auto it = root.find("layers"); it != root.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            char* end = nullptr;
            const long number = std::strtol(key.c_str(), &end, 10);
            // The whole key must be a number: for "8x" the parse stops at the x and the entry is
            // skipped.
            if (*end != '\0' || number < 0 || number > 31 || !value.is_string()) {
                Log::Warning("BuildList: [%s] layer [%s] is not a number 0..31 with a name; skipped", path.c_str(),
                             key.c_str());
                continue;
            }
            layerNames[static_cast<size_t>(number)] = value.get<std::string>();
        }
    }
    return true;
}

std::string BuildList::SceneName(int index) const {
    if (index < 0 || index >= sceneCount()) return {};
    return scenes[static_cast<size_t>(index)];
}

int BuildList::IndexOf(const std::string& sceneName) const {
    // The first match wins, so of two names differing only in case the later one is reached by
    // number alone.
    for (size_t i = 0; i < scenes.size(); ++i)
        if (TextFiles::EqualsIgnoreCase(scenes[i], sceneName)) return static_cast<int>(i);
    return -1;
}

int BuildList::Add(const std::string& sceneName) {
    // A scene already listed keeps its number and its first spelling.
    if (const int index = IndexOf(sceneName); index >= 0) return index;
    scenes.push_back(sceneName);
    return sceneCount() - 1;
}

int LayerMask::NameToLayer(const std::string& name) {
    // Refused before the search, so an empty name can't match a slot without a name.
    if (name.empty()) return -1;
    const auto& names = Engine::Current().Build().layerNames;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Engine::Current().Build().layerNames[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    // Unknown names add no bit. With the default layers, "Water" (4) and "UI" (5) give 16 | 32 =
    // 48.
    for (const std::string& name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}
