/*
 * Builds a three-level tree and checks that setting a layer reaches either every level,
 * switched-off objects included, or the root alone.
 */
#include "studio/extensions/GameObjectExtensions.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

class GameObjectExtensionsTest : public EngineTest {};

TEST_F(GameObjectExtensionsTest, SetsTheLayerOfTheWholeTreeInactiveObjectsIncludedOrOfTheRootOnly) {
    for (const bool includeChildren : {true, false}) {
        SCOPED_TRACE(includeChildren ? "with children" : "root only");
        GameObject& root = GameObject::Create("Root");
        GameObject& child = GameObject::Create("Child");
        GameObject& grandChild = GameObject::Create("GrandChild");
        child.transform().SetParent(&root.transform());
        grandChild.transform().SetParent(&child.transform());
        // The grandchild hangs under this switched-off child, so the recursive case has to pass
        // through an inactive object to reach it.
        child.SetActive(false);
        grandChild.layer = 3;
        GameObjectExtensions::SetLayer(root, 9, includeChildren);
        EXPECT_EQ(root.layer, 9);
        EXPECT_EQ(child.layer, includeChildren ? 9 : 0);
        EXPECT_EQ(grandChild.layer, includeChildren ? 9 : 3);
    }
}
