#pragma once
// The loader of the start-up scene: restores the stored level indices, holds the
// logo cover up, makes the application object and the scene layer, loads the main
// UI scene and then the main scene, and hands over to the one-time start.

#include "platform/core/Var.h"
#include "platform/scene/Behaviour.h"

#include <string>

class GameObject;
class Transform;

class LoaderBase : public Behaviour {
public:
    void OnCreated() override;
    // Makes the application object and the scene layer and loads the main UI scene.
    virtual void Load();
    // Completion of the main UI load (the loaded scene in wParam).
    virtual void funcMainUI(Var wParam, Var lParam);
    // Runs at the end of funcMainUI.
    virtual void Startup() {}

    // A copy of the template at the resource path under parent (the scene root for
    // null) with the template's local values; null for an empty path or a missing template.
    static Transform* Instantiate(Transform* parent, const std::string& source);
    static Transform* Instantiate(Transform* parent, const GameObject* sample);

protected:
    void LateTick() override;

private:
    static void RestoreIndices();
};

// The game's loader.
class Loader : public LoaderBase {};
