// The HUD gold counter of the shipped main UI: the balance text, its refresh on every
// change, the slide-out and bringing it to the front.

#include "meta/economy/uiGold.h"

#include "framework/data/LibraryBase.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/Finance.h"
#include "meta/economy/Gold.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class uiGoldTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }

    // Each test calls this itself rather than SetUp, so that it can store a balance before the
    // counter first appears. Answers null if the main UI does not come up.
    uiGold* Boot() {
        if (!BootUntilMainUI(*game)) return nullptr;
        // Gives the counter time to set itself up and write its text.
        game->RunFrames(2);
        return uiGold::This.Get();
    }
    // Without a counter or its text this answers a marker, so a failed comparison names the cause
    // instead of crashing.
    static std::string Shown() {
        const Text* text = uiGold::This ? uiGold::This->Value() : nullptr;
        return text ? text->text : "<no text>";
    }
};

TEST_F(uiGoldTest, TheCounterShowsTheStoredBalanceFromItsFirstFrame) {
    // Has to be stored before the boot: the test is about the first text, not about a refresh
    // after a change.
    PlayerPrefs::SetInt("Gold", 1234567);
    uiGold* counter = Boot();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(Shown(), "1,234,567");
    ASSERT_NE(counter->GetTextTransform(), nullptr);
    // Flying coins aim at this transform, so it must be the one of the text itself.
    EXPECT_EQ(&counter->GetTextTransform()->gameObject(), &counter->Value()->gameObject());
    ASSERT_NE(counter->Translate(), nullptr);
    EXPECT_TRUE(counter->Translate()->isAnchored);
}

TEST_F(uiGoldTest, AFreshInstallationShowsZero) {
    ASSERT_NE(Boot(), nullptr);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(uiGoldTest, EveryBalanceChangeRefreshesTheText) {
    ASSERT_NE(Boot(), nullptr);
    struct Row {
        const char* name;
        void (*change)();
        const char* want;
    };
    // The rows share one balance and depend on their order: 0 + 1,500, then + 998,500 = 1,000,000,
    // then - 1 = 999,999, then no change, then - 1,001,233 = -1,234.
    const Row rows[] = {
        {"In", [] { Finance::In(1500); }, "1,500"},
        {"ON paying", [] { Finance::ON(998500); }, "1,000,000"},
        {"Out", [] { Finance::Out(1); }, "999,999"},
        {"ON with zero", [] { Finance::ON(0); }, "999,999"},
        {"Gold.Out below zero", [] { Gold::Out(1001233); }, "-1,234"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Makes a missing refresh visible. ON with zero leaves the balance as it was, so without
        // this the old text would pass for a new one.
        uiGold::This->Value()->text = "stale";
        row.change();
        EXPECT_EQ(Shown(), row.want);
    }
}

TEST_F(uiGoldTest, WithoutACounterTheBalanceIsStillStored) {
    uiGold* counter = Boot();
    ASSERT_NE(counter, nullptr);
    LibraryBase::Destroy(&counter->gameObject());
    game->RunFrames(1);
    // The static reference reads as empty once its object is destroyed, so the deposit below has
    // no text to refresh and must store the balance all the same.
    EXPECT_FALSE(uiGold::This);
    Finance::In(40);
    EXPECT_EQ(Finance::Get(), 40);
}

TEST_F(uiGoldTest, SlideoutMovesTheCounter500RightOfItsStartAndDefaultPositionBringsItBack) {
    uiGold* counter = Boot();
    ASSERT_NE(counter, nullptr);
    RectTransform* rect = counter->Transform();
    const Vector2 start = rect->anchoredPosition();
    // The start position is kept in vDefault, and the way back at the end of this test relies on
    // it.
    EXPECT_FLOAT_EQ(counter->vDefault.x, start.x);
    EXPECT_FLOAT_EQ(counter->vDefault.y, start.y);

    counter->funSlideout({}, {});
    // At 0.2 s the 0.35 s slide is under way, so the counter must be strictly between both ends.
    // The next 0.2 s take it past the end.
    game->RunSeconds(0.2f);
    EXPECT_GT(rect->anchoredPosition().x, start.x + 1.0f);
    EXPECT_LT(rect->anchoredPosition().x, start.x + 499.0f) << "a 0.35 s slide, not a jump";
    game->RunSeconds(0.2f);
    EXPECT_NEAR(rect->anchoredPosition().x, start.x + 500.0f, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, start.y, 1e-3f);

    // The position is checked without running a frame, so the way back is a jump and not a second
    // slide.
    counter->DefaultPosition();
    EXPECT_NEAR(rect->anchoredPosition().x, start.x, 1e-3f);
}

TEST_F(uiGoldTest, ONAndForeShowsTheCounterAboveTheCanvasWhereItStands) {
    uiGold* counter = Boot();
    ASSERT_NE(counter, nullptr);
    RectTransform* canvas = MainUI::Canvas()->Transform();
    ASSERT_NE(canvas, nullptr);
    // A view opened after the HUD sits above it.
    ASSERT_NE(MainUI::Create("HeadShot"), nullptr);
    // Hidden and moved away from its start, so the checks can tell that ONAndFore shows the
    // counter and leaves it at (-80, -120) instead of resetting it.
    counter->gameObject().SetActive(false);
    counter->Transform()->SetAnchoredPosition(Vector2(-80.0f, -120.0f));

    Gold::ONAndFore();
    EXPECT_TRUE(counter->gameObject().activeSelf());
    EXPECT_EQ(counter->transform().parent(), canvas);
    // Later siblings are drawn over earlier ones, so as the last child the counter lies above the
    // view created before.
    EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1), &counter->transform());
    EXPECT_NEAR(counter->Transform()->anchoredPosition().x, -80.0f, 1e-3f);
    EXPECT_NEAR(counter->Transform()->anchoredPosition().y, -120.0f, 1e-3f);
}

// A counter put on an object without a UI rectangle sets itself up and answers no
// rectangle, where its set-up and the rectangle's look-up once called each other
// until the stack ran out.
TEST_F(uiGoldTest, OnAnObjectWithoutARectangleTheCounterSetsUpAndAnswersNoRectangle) {
    GameObject& plain = GameObject::Create("PlainGold");
    uiGold& counter = plain.AddComponent<uiGold>();
    EXPECT_EQ(counter.Transform(), nullptr);
    // There is no rectangle to move, and the call has to return without touching one.
    counter.DefaultPosition();
    game->RunFrames(2);
    EXPECT_EQ(counter.Transform(), nullptr);
}

}  // namespace
