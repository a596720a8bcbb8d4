/*
 * Fixture and helpers for tests that load a scene by name and then fetch objects or components
 * from it. Load runs one frame before it returns, and a failed lookup throws, which GoogleTest
 * reports as a failed test.
 */
#pragma once
// The studio library's small scenes (tests/content/studiolib) and a lookup of their
// objects by name, inactive ones included.

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"

#include <stdexcept>
#include <string>

inline void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class StudioLibTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("studiolib"); }
    void Load(const std::string& scene) {
        SceneManager::LoadScene(scene);
        game->RunFrames(1);
    }
    static GameObject& Find(const std::string& name) {
        // The first match wins, so a name that a test looks up should be unique in its scene.
        for (Transform* each : GameObject::FindObjectsOfType<Transform>(true))
            if (each->gameObject().name == name) return each->gameObject();
        throw std::runtime_error("no object [" + name + "]");
    }
    template <class T>
    static T& Get(const std::string& name) {
        T* found = Find(name).GetComponent<T>();
        if (!found) throw std::runtime_error("no component on [" + name + "]");
        return *found;
    }
};
