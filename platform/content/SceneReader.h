#pragma once
// SceneReader: builds game objects from the JSON scene and template format (see
// assets/README.md). Objects are built whole (components with their fields, then
// the references between them) and are not yet alive: the caller awakens them.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class GameObject;
class ReadContext;
class Transform;

class SceneReader {
public:
    // The root objects of a scene document {"objects": [...]}, in file order.
    static std::vector<GameObject*> BuildScene(const nlohmann::json& document, int sceneHandle,
                                               const std::string& source);
    // The root of a template document {"object": {...}}; null (logged) when broken.
    static GameObject* BuildTemplate(const nlohmann::json& document, const std::string& source);

private:
    SceneReader(ReadContext& context, int sceneHandle, bool isTemplate)
        : context(context), sceneHandle(sceneHandle), isTemplate(isTemplate) {}
    GameObject* BuildObject(const nlohmann::json& entry, Transform* parent);
    GameObject* BuildInstance(const nlohmann::json& entry, Transform* parent);
    void ReadTransform(Transform& transform, const nlohmann::json& value);
    void ReadComponents(GameObject& object, const nlohmann::json& list);
    void ReadFields(class Component& component, const struct ComponentType& type, const nlohmann::json& fields);
    void ApplyOverrides(GameObject& object, const nlohmann::json& overrides);
    void RemoveChildren(GameObject& object, const nlohmann::json& paths);
    void ReadCommon(GameObject& object, const nlohmann::json& entry);

    ReadContext& context;
    int sceneHandle;
    bool isTemplate;
};
