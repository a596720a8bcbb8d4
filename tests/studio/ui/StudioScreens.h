#pragma once
// The studio library's screen templates of the game's content, made by hand in a
// running engine (no flow of the game opens them).

#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"

#include <stdexcept>
#include <string>

class StudioScreenTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    // A copy of the template "UI/Studio/<name>", under `parent` when given.
    GameObject& Make(const std::string& name, Transform* parent = nullptr) {
        GameObject* original = Resources::Load<GameObject>("UI/Studio/" + name);
        if (!original) throw std::runtime_error("no template " + name);
        GameObject* made = parent ? GameObject::Instantiate(*original, parent) : GameObject::Instantiate(*original);
        return *made;
    }
    // The object of that name below `root`, inactive ones included.
    static GameObject& Below(GameObject& root, const std::string& name) {
        GameObject* found = nullptr;
        root.Walk([&](GameObject& object) {
            if (!found && object.name == name) found = &object;
            return !found;
        });
        if (!found) throw std::runtime_error("no object [" + name + "]");
        return *found;
    }
    static void Press(GameObject& root, const std::string& name) { Below(root, name).GetComponent<Button>()->onClick.Invoke(); }
};
