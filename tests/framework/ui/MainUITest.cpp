/*
 * Creates templates through the static MainUI functions and checks where the copies land in the
 * hierarchy. The main canvas comes from the play object of the loaded scene, so the fixture loads
 * that scene first and stops if the play object is absent. The forms of Create differ in how they
 * choose a parent or a position, and the tests compare the parent, the sibling order, the layout
 * and the returned pointer.
 */
#include "framework/ui/MainUI.h"

#include "framework/app/PlayBehaviour.h"
#include "framework/ui/CanvasBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The play scene: a main canvas "Canvas" kept by the play object, a second canvas
// "Side" and a plain object "Holder".
class MainUITest : public EngineTest {
protected:
    std::string Content() override { return TestContent("mainui"); }
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::LoadScene("Play");
        game->RunFrames(1);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // main canvas.
        ASSERT_TRUE(PlayBehaviourBase::This);
    }

    static CanvasBehaviour& CanvasNamed(const std::string& name) {
        GameObject* found = GameObject::Find(name);
        if (!found || !found->GetComponent<CanvasBehaviour>()) throw std::runtime_error("no canvas [" + name + "]");
        return *found->GetComponent<CanvasBehaviour>();
    }
    static Transform& Main() { return CanvasNamed("Canvas").gameObject().transform(); }
    // The newest child has the highest sibling index, one less than the child count. A null copy
    // answers false.
    static bool IsNewestChild(const Transform* made, const Transform& parent) {
        return made && made->parent() == &parent && made->GetSiblingIndex() == parent.childCount() - 1;
    }
};

TEST_F(MainUITest, TheMainCanvasIsThePlayObjectsAndAlsoTheForeground) {
    EXPECT_EQ(MainUI::Canvas(), &CanvasNamed("Canvas"));
    EXPECT_EQ(MainUI::Fore(), MainUI::Canvas());
}

TEST_F(MainUITest, ATemplateIsMadeAsTheNewestChildWithItsOwnLayout) {
    struct Row {
        const char* name;
        // Held as a callable, so each copy is made only when its row runs and is still the last
        // child when it is checked.
        std::function<Transform*()> create;
        const char* parent;
    };
    const Row rows[] = {
        {"path only", [] { return MainUI::Create("Prefabs/Badge"); }, "Canvas"},
        {"no canvas given", [] { return MainUI::Create("Prefabs/Badge", static_cast<CanvasBehaviour*>(nullptr)); },
         "Canvas"},
        {"another canvas", [] { return MainUI::Create("Prefabs/Badge", &CanvasNamed("Side")); }, "Side"},
        {"a parent", [] { return MainUI::Create("Prefabs/Badge", Main().Find("Panel")); },
         "Panel"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Transform* made = row.create();
        const Transform& parent = GameObject::Find(row.parent)->transform();
        ASSERT_TRUE(IsNewestChild(made, parent));
        // Tests for the prefix only, so the name of a copy may carry a suffix.
        EXPECT_EQ(made->gameObject().name.rfind("Badge", 0), 0u);
        auto* rect = dynamic_cast<RectTransform*>(made);
        // Needed before the layout checks, because the cast gives null for a plain Transform.
        ASSERT_TRUE(rect);
        EXPECT_EQ(rect->anchoredPosition(), Vector2(30.0f, 40.0f));
        EXPECT_EQ(rect->sizeDelta, Vector2(200.0f, 100.0f));
        EXPECT_EQ(rect->localScale, Vector3(1.0f));
    }
}

// The copy keeps the template's local position and takes its world position from the parent: local
// x 1 becomes 101 under a holder that stands 100 along x.
TEST_F(MainUITest, APlainTemplateUnderAPlainParentKeepsItsLocalPlace) {
    Transform& holder = GameObject::Find("Holder")->transform();
    Transform* made = MainUI::Create("Prefabs/Plain", &holder);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parent(), &holder);
    EXPECT_EQ(made->localPosition, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(made->position(), Vector3(101.0f, 2.0f, 3.0f));
}

TEST_F(MainUITest, NothingIsMadeForAnEmptyPathAMissingTemplateOrNoParent) {
    // One baseline serves all rows, since none of them may leave an object behind, not even a
    // temporary one. Checking the null result alone would miss a copy that was made and then lost.
    const size_t objects = game->engine().ObjectCount();
    struct Row {
        const char* name;
        std::function<Transform*()> create;
    };
    const Row rows[] = {
        {"empty path", [] { return MainUI::Create(""); }},
        {"empty path on a canvas", [] { return MainUI::Create("", &CanvasNamed("Side")); }},
        {"empty path under a parent", [] { return MainUI::Create("", &Main()); }},
        {"empty path at a position", [] { return MainUI::Create(Vector3(1.0f), ""); }},
        {"no parent", [] { return MainUI::Create("Prefabs/Badge", static_cast<Transform*>(nullptr)); }},
        {"missing template", [] { return MainUI::Create("Prefabs/Nothing"); }},
        {"missing template at a position", [] { return MainUI::Create(Vector3(1.0f), "Prefabs/Nothing"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.create(), nullptr);
        EXPECT_EQ(game->engine().ObjectCount(), objects);
    }
}

// For a plain template a null result does not mean that nothing was made: the copy stays under the
// main canvas, and the caller gets no pointer to it. A UI template is moved so that its world
// position matches the one given.
TEST_F(MainUITest, AtAPositionAUITemplateMovesThereAndAPlainOneIsMadeButNotReturned) {
    Transform* badge = MainUI::Create(Vector3(250.0f, 400.0f, 0.0f), "Prefabs/Badge");
    ASSERT_TRUE(IsNewestChild(badge, Main()));
    const Vector3 at = badge->position();
    // Compared with a tolerance, because the position passes through the canvas transform and
    // picks up rounding.
    EXPECT_NEAR(at.x, 250.0f, 1e-3f);
    EXPECT_NEAR(at.y, 400.0f, 1e-3f);

    // The count before the call is also the index of the child that the call adds.
    const size_t children = static_cast<size_t>(Main().childCount());
    EXPECT_EQ(MainUI::Create(Vector3(250.0f, 400.0f, 0.0f), "Prefabs/Plain"), nullptr);
    ASSERT_EQ(static_cast<size_t>(Main().childCount()), children + 1) << "the copy is made all the same";
    const Transform* plain = Main().GetChild(static_cast<int>(children));
    EXPECT_EQ(plain->gameObject().name.rfind("Plain", 0), 0u);
    // The requested position is not applied, so the template's own local position remains.
    EXPECT_EQ(plain->localPosition, Vector3(1.0f, 2.0f, 3.0f)) << "left where it was made";
}

}  // namespace
