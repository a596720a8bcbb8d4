// The wild variant's kill counter: its text, the boss marker's place and the marks
// for a cleared position and a cleared boss.

#include "stage/hud/WildTargetBehaviour.h"

#include "framework/services/ABTest.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using HUD = InterfaceEventListener;
using Situation = WildTargetBehaviour::Situation;

// The widget under test is the one on the booted main UI, not one built by hand, so its state
// carries over from one table row to the next and each row has to reset it.
class WildTargetBehaviourTest : public MainUITest {
protected:
    // ABTest::Wild is static and outlives the fixture; left on, it would change what later tests
    // in the same process see.
    void TearDown() override {
        ABTest::Wild = false;
        MainUITest::TearDown();
    }
    WildTargetBehaviour& Widget() {
        WildTargetBehaviour* widget = HUD::WildTarget();
        EXPECT_NE(widget, nullptr);
        return *widget;
    }
};

// A reference that is empty or whose object is gone counts as not shown.
bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
float XOf(const Ref<GameObject>& object) { return RectTransform::Of(&object->transform())->anchoredPosition().x; }

// The text is kills over targets, and a boss is left out of both numbers. With four targets and
// one left, a normal position gives 4 - 1 = 3, so "3/4". At the boss position the total is 3 and
// the boss is not among the living: two alive means one other human, 3 - 1 = 2, so "2/3". Five
// alive where two are expected would give -3, and the text stays at "0/2".
TEST_F(WildTargetBehaviourTest, TheCounterTextMarksAndPlacesFollowThePositionAndTheBoss) {
    struct Row {
        const char* name;
        int totals;
        Situation situation;
        // The rows that set this have bossPosition false and the boss cleared, yet still expect a
        // total of three: the boss stays out of the count after its death.
        bool markerBefore;   // the boss marker already shown by an earlier redraw
        const char* text;
        bool clear, bossClear, marker;
        float markerX;
        bool panel;
    };
    // Situation: live, humans alive, boss position, boss cleared, may show.
    const Row rows[] = {
        {"a normal position, all four alive", 4, {4, 4, false, false, false}, false, "0/4", false, false, false, 140.0f, true},
        {"a normal position, one left", 4, {1, 1, false, false, false}, false, "3/4", false, false, false, 140.0f, true},
        {"a normal position, none left", 4, {0, 0, false, false, false}, false, "4/4", true, false, false, 140.0f, true},
        {"the boss position, boss up, four alive", 4, {4, 4, true, false, false}, false, "0/3", false, false, true, 140.0f, true},
        {"the boss position, boss up, two alive", 4, {2, 2, true, false, false}, false, "2/3", false, false, true, 140.0f, true},
        {"the boss position, boss up, only the boss left", 4, {1, 1, true, false, false}, false, "3/3", true, false, true, 0.0f, false},
        {"boss marker up, boss cleared, one left", 4, {1, 1, false, true, false}, true, "2/3", false, true, true, 0.0f, false},
        {"boss marker up, boss cleared, none left", 4, {0, 0, false, true, false}, true, "3/3", true, true, true, 0.0f, false},
        {"more alive than the position holds", 2, {5, 5, false, false, false}, false, "0/2", false, false, false, 140.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WildTargetBehaviour& widget = Widget();
        // Reset comes first because it hides the marker that the row may raise next, and SetTotals
        // comes before Draw, which needs the total for the text.
        widget.Reset();
        // Moved back to zero so that the -140 checked below can only come from this row's Draw.
        widget.m_panel->SetAnchoredPosition(Vector2(0.0f, 0.0f));
        if (row.markerBefore) widget.m_boss->SetActive(true);
        widget.SetTotals(row.totals);
        widget.Draw(row.situation);
        ASSERT_NE(widget.m_text.Get(), nullptr);
        EXPECT_EQ(widget.m_text->text, row.text);
        EXPECT_EQ(Shown(widget.m_clear), row.clear);
        EXPECT_EQ(Shown(widget.m_boss_clear), row.bossClear);
        EXPECT_EQ(Shown(widget.m_boss), row.marker);
        // Checked in each row, even where the marker is hidden: it stands at 140 beside the panel
        // and at 0 when the panel is hidden and it is alone.
        EXPECT_FLOAT_EQ(XOf(widget.m_boss), row.markerX);
        EXPECT_EQ(widget.m_panel->gameObject().activeSelf(), row.panel);
        // This includes the row where only the boss is left: the panel is hidden there, but its
        // position is still moved.
        if (row.situation.bossPosition && row.situation.humansAlive > 0) {
            EXPECT_FLOAT_EQ(widget.m_panel->anchoredPosition().x, -140.0f) << "the panel makes room for the marker";
        }
    }
}

TEST_F(WildTargetBehaviourTest, TheCounterAppearsPastTheFirstPositionOnlyInTheWildVariant) {
    struct Row {
        const char* name;
        bool wild;
        int totals;
        bool mayShow;
        bool shown;
    };
    // The first row meets all three conditions, and each of the others breaks exactly one of them:
    // permission to show, a total above zero, or the wild variant.
    const Row rows[] = {
        {"wild, past the first position", true, 3, true, true},
        {"wild, at the first position or a level-end view open", true, 3, false, false},
        {"wild, a position without targets", true, 0, true, false},
        {"not the wild variant", false, 3, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ABTest::Wild = row.wild;
        WildTargetBehaviour& widget = Widget();
        widget.Reset();
        // Without this a widget left visible by the row before could pass as shown by this row's
        // Draw.
        ASSERT_FALSE(widget.gameObject().activeSelf());
        widget.SetTotals(row.totals);
        widget.Draw(Situation{row.totals, row.totals, false, false, row.mayShow});
        EXPECT_EQ(widget.gameObject().activeSelf(), row.shown);
    }
}

TEST_F(WildTargetBehaviourTest, ResetHidesTheMarksTheMarkerAndTheWidget) {
    // Outside the wild variant the widget would never appear, and the check that Reset hides it
    // would prove nothing.
    ABTest::Wild = true;
    WildTargetBehaviour& widget = Widget();
    widget.SetTotals(4);
    // Two draws are needed to have everything up: the first, with only the boss alive, raises the
    // marker, and the second, with nobody alive and the boss cleared, raises the marks.
    widget.Draw(Situation{1, 1, true, false, true});
    widget.Draw(Situation{0, 0, true, true, true});
    ASSERT_TRUE(widget.gameObject().activeSelf());
    ASSERT_TRUE(Shown(widget.m_boss_clear));
    widget.Reset();
    EXPECT_FALSE(widget.gameObject().activeSelf());
    EXPECT_FALSE(Shown(widget.m_boss));
    EXPECT_FALSE(Shown(widget.m_clear));
    EXPECT_FALSE(Shown(widget.m_boss_clear));
}

}  // namespace
