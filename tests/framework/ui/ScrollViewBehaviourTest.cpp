/*
 * Checks how a ScrollViewBehaviour builds rows: after the first frame of the Board scene its
 * sample is set and hidden, and Create adds active copies under Content.
 */
#include "framework/ui/ScrollViewBehaviour.h"

#include "modes/tournament/TournamentLeaderBoardItem.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

class ScrollViewBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("scrollview"); }
};

TEST_F(ScrollViewBehaviourTest, TheFirstRowIsTheHiddenSampleAndNewRowsAreItsCopies) {
    SceneManager::LoadScene("Board");
    game->RunFrames(1);
    GameObject* board = GameObject::Find("Board");
    ASSERT_NE(board, nullptr);
    ScrollViewBehaviour* view = board->GetComponent<ScrollViewBehaviour>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Content(), nullptr);
    ASSERT_TRUE(view->m_sample);
    EXPECT_EQ(view->m_sample->name, "Row1");
    EXPECT_FALSE(view->m_sample->activeSelf());

    TournamentLeaderBoardItem* item = view->Create("", 10);
    ASSERT_NE(item, nullptr);
    // The hidden sample remains a child of the content, so it is part of this count.
    EXPECT_EQ(view->Content()->childCount(), 4);
    EXPECT_TRUE(item->gameObject().activeSelf());
    EXPECT_FALSE(item->Name().empty()) << "an empty name becomes a random opponent's";
    EXPECT_EQ(item->Score(), 10);
    // The cast selects the overload that takes an object, since a bare nullptr has no such type.
    // Neither a null sample nor a path without a prefab adds a row, so the count stays at 4.
    EXPECT_EQ(view->Create(static_cast<GameObject*>(nullptr), "x"), nullptr);
    EXPECT_EQ(view->Create("Prefabs/None", "x", 1), nullptr);
    EXPECT_EQ(view->Content()->childCount(), 4);
}

}  // namespace
