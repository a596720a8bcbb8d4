#pragma once
// Scene: a stable handle to one open scene (listed from the moment its load is
// requested). An invalid handle answers empty values.

#include <string>
#include <vector>

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : sceneHandle(handle) {}

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] int handle() const { return sceneHandle; }
    [[nodiscard]] std::string name() const;
    // Its number in the build list, -1 for scenes outside it.
    [[nodiscard]] int buildIndex() const;
    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] int rootCount() const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return sceneHandle == other.sceneHandle; }

private:
    int sceneHandle = 0;
};
