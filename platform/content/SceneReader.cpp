/*
 * Builds game objects from parsed scene and template files. BuildObject makes an object from its
 * entry and calls itself for children; an entry that names a template goes to BuildInstance
 * instead, which copies the loaded template and changes the copy through ApplyOverrides. Both
 * share ReadCommon, ReadComponents and ReadFields, which write only what the JSON gives and leave
 * the rest as it was. Ids are collected in one ReadContext per file, and its ResolveAll must run
 * after the last object is built. Bad input costs a warning and the smallest part concerned, and
 * reading goes on.
 */
#include "platform/content/SceneReader.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Instantiator.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/loop/EngineInternals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSet.h"
#include "platform/ui/RectTransform.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace {
using namespace std::string_view_literals;

// Keys are told apart by their lengths first: most candidates are passed over
// without reading a character.
constexpr std::string_view objectKeys[] = {"name", "id", "tag", "layer", "active", "transform", "rectTransform",
                                           "components", "children", "template", "overrides"};

// These lists only decide which keys are reported as unknown. A key that the reading code learns
// must be added here as well, or it is read and still warned about.
constexpr std::string_view overrideKeys[] = {"name", "id", "tag", "layer", "active", "transform", "rectTransform",
                                             "components", "children", "removeChildren", "addChildren", "addComponents"};

template <size_t N>
bool IsKey(std::string_view key, const std::string_view (&known)[N]) {
    for (const std::string_view candidate : known)
        if (key == candidate) return true;
    return false;
}
}  // namespace

std::vector<GameObject*> SceneReader::BuildScene(const nlohmann::json& document, int sceneHandle,
                                                 const std::string& source) {
    std::vector<GameObject*> roots;
    ReadContext context(source);
    // The end iterator stands in when the document is not an object, and the next line tests for
    // that before it looks at what `list` points to.
    const auto list = document.is_object() ? document.find("objects"sv) : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        context.Warn("has no \"objects\" list; nothing loaded");
        return roots;
    }
    SceneReader reader(context, sceneHandle, false);
    // An entry that cannot be built is left out of the result; the others still load.
    for (const auto& entry : *list)
        if (GameObject* root = reader.BuildObject(entry, nullptr)) roots.push_back(root);
    // Runs once all objects exist and their ids have been given to the context, so an entry's
    // place in the file does not decide whether it can be referred to.
    context.ResolveAll();
    return roots;
}

// Accepts a single "object", or else the first entry of a non-empty "objects" list, so a file in
// scene form can serve as a template.
GameObject* SceneReader::BuildTemplate(const nlohmann::json& document, const std::string& source) {
    ReadContext context(source);
    const nlohmann::json* root = nullptr;
    if (document.is_object() && document.contains("object"sv)) {
        // On a const document operator[] needs a key that exists, which the contains tests above
        // ensure.
        root = &document["object"];
    } else if (document.is_object() && document.contains("objects"sv) && document["objects"].is_array() &&
               !document["objects"].empty()) {
        if (document["objects"].size() > 1) context.Warn("a template has one root object; the others are skipped");
        root = &document["objects"][0];
    }
    // Also catches a root of the wrong type, such as "object": 5.
    if (!root || !root->is_object()) {
        context.Warn("has no \"object\"; no template loaded");
        return nullptr;
    }
    // The true marks what is built as template content: its root joins no scene's root list, so
    // the scene handle 0 is not used to look one up.
    SceneReader reader(context, 0, true);
    GameObject* made = reader.BuildObject(*root, nullptr);
    context.ResolveAll();
    return made;
}

// Null means nothing was made. The order below matters: the object gets its place in the
// hierarchy, then its common values, then components, and children last.
GameObject* SceneReader::BuildObject(const nlohmann::json& entry, Transform* parent) {
    if (!entry.is_object()) {
        context.Warn("an object entry is not a JSON object; skipped");
        return nullptr;
    }
    // Such an entry takes its components and children from the template. BuildInstance reads only
    // the common keys and "overrides" beside it.
    if (entry.contains("template"sv)) return BuildInstance(entry, parent);

    const auto given = entry.find("name"sv);
    // A name that is missing or not text becomes "GameObject"; ReadCommon gives the warning for
    // the second case.
    const std::string name = given != entry.end() && given->is_string() ? given->get<std::string>() : "GameObject";
    GameObject& object = EngineInternals::NewObject(name, sceneHandle, isTemplate);
    // With a parent the object joins it, without one it becomes a root of the scene, and a
    // template's root does neither.
    if (parent) EngineInternals::Reparent(object, parent);
    else if (!isTemplate) EngineInternals::Scenes().RootsOf(sceneHandle).push_back(&object.transform());
    // Warnings from ReadTransform and ReadFields take the object's name from the context, as they
    // are not handed the object.
    context.objectName = name;
    for (const auto& [key, value] : entry.items())
        if (!IsKey(key, objectKeys)) context.Warn("object [" + name + "]: unknown key [" + key + "]; skipped");
    ReadCommon(object, entry);
    // Components are read before children because building a child puts the child's name in the
    // context, and later field warnings would then name the wrong object.
    if (const auto components = entry.find("components"sv); components != entry.end())
        ReadComponents(object, *components);
    if (const auto children = entry.find("children"sv); children != entry.end()) {
        if (!children->is_array()) context.Warn("object [" + name + "]: \"children\" is not a list; skipped");
        else
            for (const auto& child : *children) BuildObject(child, &object.transform());
    }
    return &object;
}

// Serves new objects, template copies and overrides alike. A key that is absent leaves its value
// alone, which is what lets an override change just one thing.
void SceneReader::ReadCommon(GameObject& object, const nlohmann::json& entry) {
    // One pass over the entry finds the common keys; they are read in a fixed order.
    const nlohmann::json* name = nullptr;
    // These point into `entry`, which is not changed while they are in use; null means the key is
    // absent.
    const nlohmann::json* id = nullptr;
    const nlohmann::json* tag = nullptr;
    const nlohmann::json* layer = nullptr;
    const nlohmann::json* active = nullptr;
    const nlohmann::json* rectTransform = nullptr;
    const nlohmann::json* transform = nullptr;
    if (entry.is_object()) {
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string_view key = it.key();
            if (key == "name"sv) name = &*it;
            else if (key == "id"sv) id = &*it;
            else if (key == "tag"sv) tag = &*it;
            else if (key == "layer"sv) layer = &*it;
            else if (key == "active"sv) active = &*it;
            else if (key == "rectTransform"sv) rectTransform = &*it;
            else if (key == "transform"sv) transform = &*it;
        }
    }
    // The name comes first so that the warnings below already use the new one.
    if (name) {
        if (name->is_string()) object.name = name->get<std::string>();
        else context.Warn("object [" + object.name + "]: \"name\" is not text; [" + object.name + "] kept");
    }
    context.objectName = object.name;
    if (id) {
        if (id->is_string()) context.Name(id->get<std::string>(), object);
        else context.Warn("object [" + object.name + "]: \"id\" is not text; ignored");
    }
    if (tag) {
        if (tag->is_string()) object.tag = tag->get<std::string>();
        else context.Warn("object [" + object.name + "]: \"tag\" is not text; [" + object.tag + "] kept");
    }
    if (layer) {
        // Starts out of range, so a value that is neither a whole number nor text, such as 2.5 or
        // true, ends in the warning below. Valid layers are 0 to 31.
        int number = -1;
        if (layer->is_number_integer()) FieldCodec<int>::Read(number, *layer, context);
        else if (layer->is_string()) number = LayerMask::NameToLayer(layer->get<std::string>());
        if (number < 0 || number > 31)
            context.Warn("object [" + object.name + "]: unknown layer " + ReadContext::Shown(*layer) + "; layer 0 kept");
        else object.layer = number;
    }
    if (active) {
        // For a new object this runs before its components are attached; a template copy has them
        // already.
        if (active->is_boolean()) object.SetActive(active->get<bool>());
        else context.Warn("object [" + object.name + "]: \"active\" is not true or false; ignored");
    }
    if (rectTransform) {
        // Replacing the transform ends the old one, so object.transform() is asked again on the
        // next line. It also happens before this entry's children are built, and they attach to
        // the new transform.
        if (!object.transform().IsRect()) EngineInternals::ReplaceTransform(object, std::make_unique<RectTransform>());
        ReadTransform(object.transform(), *rectTransform);
    }
    // Read after "rectTransform", so where both give the same key, such as "scale", the value here
    // stays.
    if (transform) ReadTransform(object.transform(), *transform);
}

// Reads both "transform" and "rectTransform". What the object has decides which keys count, not
// which of the two named the block: on a plain transform "pivot" is an unknown key.
void SceneReader::ReadTransform(Transform& transform, const nlohmann::json& value) {
    if (!value.is_object()) {
        context.Warn("object [" + context.objectName + "]: \"transform\" is not a JSON object; ignored");
        return;
    }
    RectTransform* rect = RectTransform::Of(&transform);
    // A rectangle's anchors, pivot and sizes are read first and its anchored position
    // last (from "anchoredPosition", else from the x and y of "position"), so it is
    // measured against the final anchors.
    std::optional<Vector2> anchored;
    // Makes "anchoredPosition" win whichever key comes first. With "position" at x 10, y 20 and
    // "anchoredPosition" at 3, 4, the result is 3, 4 in either order.
    bool hasAnchored = false;
    for (const auto& [key, item] : value.items()) {
        bool ok = true;
        if (key == "position"sv) {
            ok = FieldCodec<decltype(transform.localPosition)>::Read(transform.localPosition, item, context);
            // Taken only from a position that was read well, and only until an explicit anchored
            // position has been seen.
            if (ok && rect && !hasAnchored) anchored = Vector2(transform.localPosition.get());
        } else if (key == "rotation"sv) {
            ok = FieldCodec<decltype(transform.localRotation)>::Read(transform.localRotation, item, context);
        } else if (key == "scale"sv) {
            // A single number scales evenly: 2 becomes Vector3(2). If the number itself is
            // refused, the vector codec gets the item and its answer decides `ok`.
            float even = 1.0f;
            if (item.is_number()) ok = FieldCodec<float>::Read(even, item, context);
            if (item.is_number() && ok) transform.localScale = Vector3(even);
            else ok = FieldCodec<decltype(transform.localScale)>::Read(transform.localScale, item, context);
        } else if (rect && key == "anchoredPosition"sv) {
            // Read into a local first, so a malformed value leaves an anchored position already
            // taken from "position" in force.
            Vector2 read{0.0f};
            ok = FieldCodec<Vector2>::Read(read, item, context);
            if (ok) {
                anchored = read;
                hasAnchored = true;
            }
        } else if (rect && key == "sizeDelta"sv) {
            ok = FieldCodec<decltype(rect->sizeDelta)>::Read(rect->sizeDelta, item, context);
        } else if (rect && key == "anchorMin"sv) {
            ok = FieldCodec<decltype(rect->anchorMin)>::Read(rect->anchorMin, item, context);
        } else if (rect && key == "anchorMax"sv) {
            ok = FieldCodec<decltype(rect->anchorMax)>::Read(rect->anchorMax, item, context);
        } else if (rect && key == "pivot"sv) {
            ok = FieldCodec<decltype(rect->pivot)>::Read(rect->pivot, item, context);
        } else {
            context.Warn("object [" + context.objectName + "]: unknown transform key [" + key + "]; skipped");
            continue;
        }
        // One malformed key does not stop the others from being read.
        if (!ok) context.Warn("object [" + context.objectName + "]: transform [" + key + "] is malformed; kept its default");
    }
    // With neither key given, nothing is applied and the rectangle keeps its anchored position.
    if (rect && anchored) rect->SetAnchoredPosition(*anchored);
}

// Serves "components" of an object and "addComponents" of an override. Both are lists whose
// entries carry their own "type", unlike override "components", which is keyed by type name.
void SceneReader::ReadComponents(GameObject& object, const nlohmann::json& list) {
    if (!list.is_array()) {
        context.Warn("object [" + object.name + "]: \"components\" is not a list; skipped");
        return;
    }
    for (const auto& entry : list) {
        // A non-object entry gets the end iterator, and the test below rejects it before the
        // iterator is used.
        const auto typeName = entry.is_object() ? entry.find("type"sv) : entry.end();
        if (!entry.is_object() || typeName == entry.end() || !typeName->is_string()) {
            context.Warn("object [" + object.name + "]: a component has no \"type\"; skipped");
            continue;
        }
        const std::string name = typeName->get<std::string>();
        const ComponentType* type = ComponentRegistry::Find(name);
        // A registered type may lack a `create` function; it cannot be made from a file and is
        // treated like an unknown one.
        if (!type || !type->create) {
            context.Warn("object [" + object.name + "]: unknown component type [" + name + "]; skipped");
            continue;
        }
        // Attached before its fields are read, so a refused field leaves the component on the
        // object with that field's default.
        Component& component = EngineInternals::AttachComponent(object, type->create());
        if (const auto id = entry.find("id"sv); id != entry.end() && id->is_string())
            context.Name(id->get<std::string>(), component);
        ReadFields(component, *type, entry);
    }
}

// Writes only the fields given. On a new component the others keep their defaults; in an override
// they keep what the template set.
void SceneReader::ReadFields(Component& component, const ComponentType& type, const nlohmann::json& fields) {
    for (const auto& [key, value] : fields.items()) {
        // These two belong to the entry, not to the component: ReadComponents has already used
        // them.
        if (key == "type"sv || key == "id"sv) continue;
        const ComponentField* field = ComponentRegistry::FindField(type, key);
        if (!field) {
            context.Warn("object [" + context.objectName + "]: " + type.name + " has no field [" + key + "]; skipped");
            continue;
        }
        if (!field->read(component, value, context))
            context.Warn("object [" + context.objectName + "]: " + type.name + "." + key + " " +
                         FieldRead::Refusal(field->shape, value) + "; kept its default");
    }
}

// Called only when "template" is present, so `path` is used without a test against end(). Ids
// inside the template file belong to that file's own context and cannot be referred to from here.
GameObject* SceneReader::BuildInstance(const nlohmann::json& entry, Transform* parent) {
    const auto path = entry.find("template"sv);
    if (!path->is_string()) {
        context.Warn("a \"template\" is not a path; skipped");
        return nullptr;
    }
    // May read and build the template at this point, in the middle of the current build. It also
    // answers null when the cache refuses a template that includes itself or is nested too deeply,
    // and then only this instance is missing.
    const GameObject* original = Resources::Load<GameObject>(path->get<std::string>());
    if (!original) {
        context.Warn("template [" + path->get<std::string>() + "] is missing or did not load; its instance is skipped");
        return nullptr;
    }
    // The loaded template is shared by its instances, so changes go to a copy. Inside another
    // template the copy is template content as well.
    GameObject* copy = Instantiator::Copy(*original, sceneHandle, isTemplate);
    if (parent) EngineInternals::Reparent(*copy, parent);
    else if (!isTemplate) EngineInternals::Scenes().RootsOf(sceneHandle).push_back(&copy->transform());
    // The entry's own keys come first and the overrides second: with "name" given as A here and as
    // B in "overrides", the copy is called B.
    ReadCommon(*copy, entry);
    if (const auto overrides = entry.find("overrides"sv); overrides != entry.end()) ApplyOverrides(*copy, *overrides);
    return copy;
}

// Works on one object of the copy and calls itself for the children named under "children", so
// overrides nest as deep as the hierarchy they describe.
void SceneReader::ApplyOverrides(GameObject& object, const nlohmann::json& overrides) {
    if (!overrides.is_object()) {
        context.Warn("object [" + object.name + "]: \"overrides\" is not a JSON object; ignored");
        return;
    }
    ReadCommon(object, overrides);
    for (const auto& [key, value] : overrides.items())
        if (!IsKey(key, overrideKeys)) context.Warn("object [" + object.name + "]: unknown override [" + key + "]; skipped");
    // Removal comes first, so the child paths further down are looked up among the children that
    // stay.
    if (const auto removed = overrides.find("removeChildren"sv); removed != overrides.end()) RemoveChildren(object, *removed);
    if (const auto components = overrides.find("components"sv); components != overrides.end()) {
        if (!components->is_object()) {
            context.Warn("object [" + object.name + "]: override \"components\" is not a JSON object; ignored");
        } else {
            for (const auto& [typeName, fields] : components->items()) {
                Component* target = nullptr;
                // Takes the first component of that type. When an object has two of one type, only
                // the first can be changed this way.
                for (const auto& component : object.Components())
                    if (component->TypeName() == typeName) {
                        target = component.get();
                        break;
                    }
                // The component supplies the object to change and the registry its fields, so both
                // must be found.
                const ComponentType* type = ComponentRegistry::Find(typeName);
                if (!target || !type || !fields.is_object()) {
                    context.Warn("object [" + object.name + "]: override of [" + typeName +
                                 "], which the object does not have; skipped");
                    continue;
                }
                ReadFields(*target, *type, fields);
            }
        }
    }
    // Added after the component overrides, which therefore reach only components the object
    // already had.
    if (const auto added = overrides.find("addComponents"sv); added != overrides.end()) ReadComponents(object, *added);
    if (const auto children = overrides.find("children"sv); children != overrides.end() && children->is_object()) {
        for (const auto& [childPath, childOverrides] : children->items()) {
            // A missing child costs just its own overrides; the other paths are still applied.
            Transform* child = object.transform().Find(childPath);
            if (!child) {
                context.Warn("object [" + object.name + "]: override of child [" + childPath + "], which is missing; skipped");
                continue;
            }
            // The call puts the child's name in the context, which is harmless here because this
            // object's own components have been read by now.
            ApplyOverrides(child->gameObject(), childOverrides);
        }
    }
    if (const auto added = overrides.find("addChildren"sv); added != overrides.end()) {
        // New children come last, so the paths under "children" cannot match them. BuildObject
        // handles them, so each may be a plain object or an instance of a further template.
        if (!added->is_array()) context.Warn("object [" + object.name + "]: \"addChildren\" is not a list; skipped");
        else
            for (const auto& child : *added) BuildObject(child, &object.transform());
    }
}

void SceneReader::RemoveChildren(GameObject& object, const nlohmann::json& paths) {
    if (!paths.is_array()) {
        context.Warn("object [" + object.name + "]: \"removeChildren\" is not a list; skipped");
        return;
    }
    for (const auto& path : paths) {
        // An entry that is not text ends in the same warning as a path that leads nowhere.
        Transform* child = path.is_string() ? object.transform().Find(path.get<std::string>()) : nullptr;
        if (!child) {
            context.Warn("object [" + object.name + "]: removing child " + ReadContext::Shown(path) +
                         ", which is missing; skipped");
            continue;
        }
        // The context lives on until ResolveAll at the end of the file, so it must let go of the
        // child while the child still exists.
        context.Forget(child->gameObject());
        // Destroyed at once, so the next path is looked up without it. A path listed twice
        // therefore removes a second child of that name if there is one, and warns otherwise.
        Object::DestroyImmediate(&child->gameObject());
    }
}
