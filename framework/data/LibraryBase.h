#pragma once
// The framework's static utility library: switching, destroying and layering
// objects, instantiating templates, copying materials and render textures, and
// querying, loading, unloading and activating scenes with a completion. Every
// operation is tolerant: a null or empty argument does nothing and answers null,
// false or an empty handle.

#include "framework/app/SceneLevel.h"
#include "platform/core/Callback.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"
#include "platform/scene/Scene.h"

#include <string>

class Component;
class GameObject;
class Material;
class RenderTexture;
class Texture2D;
class Transform;

class LibraryBase {
public:
    // Objects.
    // Activates the object, first removing a pending EnableBehaviour so it cannot undo this.
    static void Active(GameObject* object);
    static void Inactive(GameObject* object);
    [[nodiscard]] static bool IsActive(const GameObject* object);
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroys every child and detaches it at once, so the transform has no children now.
    static void ChildsDestroy(Transform* transform);
    static void SetLayer(Transform* transform, int nLayer, bool inflow = true);
    static void funcActive(Var wParam, Var lParam);
    static void funcInactive(Var wParam, Var lParam);
    static void funcDestroy(Var wParam, Var lParam);

    // Templates, given as an object or a resource path; each answers the copy's transform.
    static Transform* Create(const GameObject* sample);
    static Transform* Create(const std::string& source);
    static Transform* Create(Transform* parent, const GameObject* sample);
    static Transform* Create(Transform* parent, const std::string& source);
    static Transform* Create(Vector3 position, const GameObject* sample);
    static Transform* Create(Vector3 position, const std::string& source);
    static Transform* Create(Transform* parent, Vector3 position, const GameObject* sample);
    static Transform* Create(Transform* parent, Vector3 position, const std::string& source);
    // A zero scale gives unit scale.
    static Transform* Create(Transform* parent, Vector3 position, Quaternion rotation, Vector3 scale,
                             const GameObject* sample);
    static Transform* Create(Transform* parent, Vector3 position, Vector3 angle, Vector3 scale,
                             const GameObject* sample);

    // Materials and textures.
    static Material* Instance(const Material* material);
    [[nodiscard]] static bool IsDefaulUIMaterial(const Material* material);
    // The render texture's pixels in a new RGBA texture; the render texture stays the active target.
    static Texture2D* ToTexture2D(RenderTexture* renderTexture);

    // Scenes.
    [[nodiscard]] static Scene GetScene(int buildIndex);
    [[nodiscard]] static Scene GetScene(SceneLevel buildIndex) { return GetScene(static_cast<int>(buildIndex)); }
    [[nodiscard]] static Scene GetScene(const std::string& sceneName);
    [[nodiscard]] static bool IsScene(SceneLevel buildIndex);
    [[nodiscard]] static bool IsScene(const std::string& sceneName);
    // Loads the scene additively and reports completion (the scene's handle in wParam
    // unless one is given); a loaded scene completes at once.
    static bool LoadScene(SceneLevel buildIndex, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    static bool LoadScene(int buildIndex, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    static bool LoadScene(const std::string& sceneName, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    // A scene that is not loaded completes at once.
    static void UnloadScene(Scene scene, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    // Only for a loaded scene; otherwise nothing, and func is not called.
    static void UnloadScene(SceneLevel buildIndex, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    static void ActiveScene(Scene scene);
    static void ActiveScene(SceneLevel buildIndex);
    static void funcActiveScene(Var wParam, Var lParam);

private:
    static bool LoadFound(Scene found, const Callback& func, Var wParam, Var lParam);
    static bool Request(int buildIndex, const std::string& sceneName, const Callback& func, Var wParam, Var lParam);
};

// The game's completion of the utility library.
class Library : public LibraryBase {};
