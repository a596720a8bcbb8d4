/*
 * Wraps object, template, material and scene calls in null and state checks, so callers can chain
 * them without testing each result. The Create overloads resolve a path through Template and, when
 * a position is given, end in the one that takes a quaternion and a scale. LoadScene either
 * answers from a scene already loaded, through LoadFound, or starts an additive load in Request,
 * which hands the completion to the application behaviour's Routine. The func... methods take the
 * two Var arguments of a completion, so funcActiveScene can be passed to LoadScene and receives
 * the boxed scene.
 */
#include "framework/data/LibraryBase.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/components/EnableBehaviour.h"
#include "framework/data/SYSTEM_BASE.h"
#include "platform/content/Resources.h"
#include "platform/loop/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace {

GameObject* ObjectIn(const Var& wParam) {
    // The exact type is tested: a component or another object does not count.
    const auto object = wParam.As<Ref<GameObject>>();
    return object.Get();
}

// An empty path gives null without asking Resources, and each Create turns a null sample into a
// null result.
const GameObject* Template(const std::string& source) {
    if (source.empty()) return nullptr;
    return Resources::Load<GameObject>(source);
}

}  // namespace

void LibraryBase::Active(GameObject* object) {
    if (!object) return;
    if (EnableBehaviour* pending = object->GetComponent<EnableBehaviour>()) {
        pending->Enabled = true;
        pending->SetEnabled(false);
        Object::Destroy(pending);
    }
    // Only the object's own flag is tested and set, so under an inactive parent the object is
    // switched on here while IsActive, which asks for the whole hierarchy, still answers false.
    if (!object->activeSelf()) object->SetActive(true);
}

void LibraryBase::Inactive(GameObject* object) {
    if (object && object->activeSelf()) object->SetActive(false);
}

bool LibraryBase::IsActive(const GameObject* object) { return object && object->activeInHierarchy(); }

void LibraryBase::Destroy(GameObject* object) {
    if (object) Object::Destroy(object);
}

void LibraryBase::Destroy(Component* component) {
    if (component) Object::Destroy(component);
}

void LibraryBase::ChildsDestroy(Transform* transform) {
    if (!transform) return;
    while (transform->childCount() > 0) {
        Transform* child = transform->GetChild(0);
        Object::Destroy(&child->gameObject());
        // Detaching takes the child off the list, so GetChild(0) yields the next one and the loop
        // ends. The child is still used after Destroy, so this order relies on Destroy not freeing
        // it on the spot.
        child->SetParent(nullptr);
    }
}

void LibraryBase::SetLayer(Transform* transform, int nLayer, bool inflow) {
    if (!transform) return;
    // Without inflow only this object changes layer and its children keep theirs.
    if (!inflow) {
        transform->gameObject().layer = nLayer;
        return;
    }
    transform->gameObject().Walk([nLayer](GameObject& object) {
        object.layer = nLayer;
        return true;
    });
}

void LibraryBase::funcActive(Var wParam, Var) { Active(ObjectIn(wParam)); }
void LibraryBase::funcInactive(Var wParam, Var) { Inactive(ObjectIn(wParam)); }
void LibraryBase::funcDestroy(Var wParam, Var) { Destroy(ObjectIn(wParam)); }

Transform* LibraryBase::Create(const GameObject* sample) {
    if (!sample) return nullptr;
    GameObject* copy = GameObject::Instantiate(*sample);
    return copy ? &copy->transform() : nullptr;
}

Transform* LibraryBase::Create(const std::string& source) { return Create(Template(source)); }

Transform* LibraryBase::Create(Transform* parent, const GameObject* sample) {
    if (!sample) return nullptr;
    GameObject* copy = GameObject::Instantiate(*sample, parent, false);
    return copy ? &copy->transform() : nullptr;
}

Transform* LibraryBase::Create(Transform* parent, const std::string& source) { return Create(parent, Template(source)); }

Transform* LibraryBase::Create(Vector3 position, const GameObject* sample) {
    return Create(nullptr, position, sample);
}

Transform* LibraryBase::Create(Vector3 position, const std::string& source) {
    return Create(nullptr, position, Template(source));
}

Transform* LibraryBase::Create(Transform* parent, Vector3 position, const GameObject* sample) {
    // The copy gets identity rotation and unit scale whatever the sample's own values are; the
    // overloads without a position pass neither and leave both to Instantiate.
    return Create(parent, position, Rotation::Identity(), Vector3(1.0f), sample);
}

Transform* LibraryBase::Create(Transform* parent, Vector3 position, const std::string& source) {
    return Create(parent, position, Template(source));
}

Transform* LibraryBase::Create(Transform* parent, Vector3 position, Quaternion rotation, Vector3 scale,
                               const GameObject* sample) {
    if (!sample) return nullptr;
    GameObject* copy = GameObject::Instantiate(*sample, position, rotation, parent);
    if (!copy) return nullptr;
    // The squared length is compared, so a scale counts as zero only when all three axes are tiny:
    // (0.000001, 0, 0) gives 1e-12 and becomes unit scale, while (1, 1, 0) gives 2 and keeps its
    // flat axis.
    copy->transform().localScale = glm::dot(scale, scale) < 9.9999994e-11f ? Vector3(1.0f) : scale;
    return &copy->transform();
}

Transform* LibraryBase::Create(Transform* parent, Vector3 position, Vector3 angle, Vector3 scale,
                               const GameObject* sample) {
    return Create(parent, position, Rotation::Euler(angle), scale, sample);
}

Material* LibraryBase::Instance(const Material* material) {
    if (!material || !Engine::Exists()) return nullptr;
    // The copy is created under the source's name, and IsDefaulUIMaterial compares names, so a
    // copy of the default UI material still counts as default.
    return Material::Create(*material, material->name);
}

bool LibraryBase::IsDefaulUIMaterial(const Material* material) {
    // No material at all counts as the default one.
    return !material || material->name == SYSTEM_BASE::DEFAULT_UI_MATERIAL;
}

Texture2D* LibraryBase::ToTexture2D(RenderTexture* renderTexture) {
    if (!renderTexture || !Engine::Exists()) return nullptr;
    // Capture is given only a size, so the source has to be made the active target before it runs.
    RenderTexture::active = renderTexture;
    std::unique_ptr<Texture2D> texture = Texture2D::Capture(renderTexture->width(), renderTexture->height());
    texture->Apply();
    // Ownership moves to the engine's resources; the caller gets a plain pointer and must not
    // delete it.
    return Engine::Current().Resources().Adopt(std::move(texture));
}

Scene LibraryBase::GetScene(int buildIndex) { return SceneManager::GetSceneByBuildIndex(buildIndex); }

Scene LibraryBase::GetScene(const std::string& sceneName) {
    if (sceneName.empty()) return {};
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        const Scene scene = SceneManager::GetSceneAt(i);
        // The first scene with the name wins. Being listed does not mean being loaded, which is
        // why IsScene and LoadScene test isLoaded as well.
        if (scene.name() == sceneName) return scene;
    }
    return {};
}

bool LibraryBase::IsScene(SceneLevel buildIndex) {
    const Scene scene = GetScene(buildIndex);
    return scene.IsValid() && scene.isLoaded();
}

bool LibraryBase::IsScene(const std::string& sceneName) {
    if (sceneName.empty()) return false;
    const Scene scene = GetScene(sceneName);
    return scene.IsValid() && scene.isLoaded();
}

bool LibraryBase::LoadFound(Scene found, const Callback& func, Var wParam, Var lParam) {
    // False here means that no completion was run, not that the scene is absent: LoadScene on a
    // loaded scene without func answers false, while a load started without func answers true.
    if (!func.IsSet()) return false;
    func(wParam == nullptr ? Var::Box(found) : wParam, lParam);
    return true;
}

bool LibraryBase::Request(int buildIndex, const std::string& sceneName, const Callback& func, Var wParam,
                          Var lParam) {
    // A non-empty name takes precedence over the index, which is why the LoadScene that takes a
    // name can pass -1.
    const AsyncOperation operation = sceneName.empty()
                                         ? SceneManager::LoadSceneAsync(buildIndex, LoadSceneMode::Additive)
                                         : SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    // A scene that cannot be loaded was logged by the scene manager; its completion never comes.
    if (!operation.IsValid()) return false;
    if (!func.IsSet()) return true;
    // The handle is looked up as soon as the load has been requested, not when it completes, so a
    // completion must not expect it to be refreshed later. A wParam given by the caller is passed
    // on untouched.
    if (wParam == nullptr) wParam = Var::Box(sceneName.empty() ? GetScene(buildIndex) : GetScene(sceneName));
    if (ApplicationBehaviourBase::IsStartup()) ApplicationBehaviourBase::This->Routine(operation, func, wParam, lParam);
    return true;
}

bool LibraryBase::LoadScene(SceneLevel buildIndex, const Callback& func, Var wParam, Var lParam) {
    return LoadScene(static_cast<int>(buildIndex), func, wParam, lParam);
}

bool LibraryBase::LoadScene(int buildIndex, const Callback& func, Var wParam, Var lParam) {
    const Scene found = GetScene(buildIndex);
    // The completion runs inside this call when the scene is already loaded, but through Routine
    // otherwise, so callers must be ready for func to run before LoadScene returns.
    if (found.IsValid() && found.isLoaded()) return LoadFound(found, func, wParam, lParam);
    return Request(buildIndex, "", func, wParam, lParam);
}

bool LibraryBase::LoadScene(const std::string& sceneName, const Callback& func, Var wParam, Var lParam) {
    if (sceneName.empty()) return false;
    const Scene found = GetScene(sceneName);
    if (found.IsValid() && found.isLoaded()) return LoadFound(found, func, wParam, lParam);
    return Request(-1, sceneName, func, wParam, lParam);
}

void LibraryBase::UnloadScene(Scene scene, const Callback& func, Var wParam, Var lParam) {
    if (!scene.IsValid() || !scene.isLoaded()) {
        // Nothing is left to wait for, so func runs before this call returns, with the caller's
        // own arguments; unlike LoadScene, no scene handle is filled in.
        if (func.IsSet()) func(wParam, lParam);
        return;
    }
    const AsyncOperation operation = SceneManager::UnloadSceneAsync(scene);
    if (ApplicationBehaviourBase::IsStartup() && operation.IsValid())
        ApplicationBehaviourBase::This->Routine(operation, func, wParam, lParam);
}

void LibraryBase::UnloadScene(SceneLevel buildIndex, const Callback& func, Var wParam, Var lParam) {
    const Scene scene = GetScene(buildIndex);
    // The state is tested here because the overload taking a Scene would call func for a scene
    // that is not loaded.
    if (scene.IsValid() && scene.isLoaded()) UnloadScene(scene, func, wParam, lParam);
}

void LibraryBase::ActiveScene(Scene scene) {
    if (scene.IsValid() && scene.isLoaded()) SceneManager::SetActiveScene(scene);
}

void LibraryBase::ActiveScene(SceneLevel buildIndex) { ActiveScene(GetScene(buildIndex)); }

void LibraryBase::funcActiveScene(Var wParam, Var lParam) {
    // The type of wParam decides first, and lParam is read only when wParam holds none of the
    // three types. A string wParam settles the choice even when empty: "" with lParam "Menu" finds
    // no scene and activates nothing.
    if (wParam.Is<Scene>()) ActiveScene(wParam.As<Scene>());
    else if (wParam.Is<SceneLevel>()) ActiveScene(wParam.As<SceneLevel>());
    else if (wParam.Is<std::string>()) ActiveScene(GetScene(wParam.As<std::string>()));
    else if (lParam.Is<std::string>() && !lParam.As<std::string>().empty()) ActiveScene(GetScene(lParam.As<std::string>()));
}
