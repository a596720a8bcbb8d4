#pragma once
// BuildList: the scenes of the build by number, and the project's layer names,
// read from "build.json" in the content folder.

#include <array>
#include <string>
#include <vector>

class BuildList {
public:
    // Reads `<assets>/build.json`; a missing or broken file logs a line and leaves
    // an empty list with the default layers.
    bool Load(const std::string& assetsFolder);

    [[nodiscard]] int sceneCount() const { return static_cast<int>(scenes.size()); }
    // The scene name at `index`, "" when out of range.
    [[nodiscard]] std::string SceneName(int index) const;
    // The build index of a scene name (case-insensitive), -1 when not listed.
    [[nodiscard]] int IndexOf(const std::string& sceneName) const;
    // Appends a scene to the build list (scenes produced by a generator).
    int Add(const std::string& sceneName);

    std::array<std::string, 32> layerNames{};

private:
    std::vector<std::string> scenes;
};

// Layer numbers by name and masks from them, over the build list's layer names.
class LayerMask {
public:
    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static int GetMask(const std::vector<std::string>& names);
};
