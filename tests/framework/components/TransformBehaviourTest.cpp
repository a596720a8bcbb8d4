/*
 * Counts how often set-up runs to pin the caching of the component getters. A getter returns its
 * cached value and runs the virtual OnCreated first when the cache is empty; the engine calls the
 * same method on creation. Set-up must therefore bear being run more than once. The framework
 * component also looks up the application there, so the order of creation decides whether it finds
 * one.
 */
#include "framework/components/TransformBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/components/FrameworkBehaviour.h"
#include "framework/components/RectTransformBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class CountingTransformBehaviour : public TransformBehaviour {
public:
    int setUps = 0;
    void OnCreated() override {
        TransformBehaviour::OnCreated();
        ++setUps;
    }
};

// Counterpart for UI: on an object without a RectTransform the cache never fills, so each
// Transform call repeats the set-up.
class CountingRectBehaviour : public RectTransformBehaviour {
public:
    int setUps = 0;
    void OnCreated() override {
        RectTransformBehaviour::OnCreated();
        ++setUps;
    }
};

class ComponentChainTest : public EngineTest {};

TEST_F(ComponentChainTest, AGetterRunsTheSetUpLateWhenItsCacheIsEmpty) {
    GameObject& object = GameObject::Create("Late");
    object.SetActive(false);
    auto& behaviour = object.AddComponent<CountingTransformBehaviour>();
    EXPECT_EQ(behaviour.setUps, 0) << "an inactive object waits for its creation";
    EXPECT_EQ(behaviour.Transform(), &object.transform());
    EXPECT_EQ(behaviour._GameObject(), &object);
    EXPECT_EQ(behaviour.setUps, 1) << "the getter ran the most derived set-up once";
    object.SetActive(true);
    EXPECT_EQ(behaviour.setUps, 2) << "the engine's creation still runs";
    behaviour.Transform();
    EXPECT_EQ(behaviour.setUps, 2);
}

TEST_F(ComponentChainTest, AUiBehaviourOnAPlainObjectAnswersNullAndSetsUpEveryCall) {
    auto& behaviour = GameObject::Create("Plain").AddComponent<CountingRectBehaviour>();
    EXPECT_EQ(behaviour.setUps, 1);
    EXPECT_EQ(behaviour.Transform(), nullptr);
    EXPECT_EQ(behaviour.Transform(), nullptr);
    // One run on creation plus one for each of the two getter calls.
    EXPECT_EQ(behaviour.setUps, 3);
}

TEST_F(ComponentChainTest, AFrameworkComponentMadeBeforeTheApplicationKeepsNoApplication) {
    auto& early = GameObject::Create("Early").AddComponent<FrameworkBehaviour>();
    EXPECT_FALSE(early.app);
    auto& application = GameObject::Create("App").AddComponent<ApplicationBehaviour>();
    early.Transform();
    EXPECT_FALSE(early.app) << "the getters do not run the set-up again once cached";
    // Running the set-up by hand picks up the application that exists by now.
    early.OnCreated();
    EXPECT_EQ(early.app.Get(), &application);
    auto& late = GameObject::Create("Late").AddComponent<FrameworkBehaviour>();
    EXPECT_EQ(late.app.Get(), &application);
}

}  // namespace
