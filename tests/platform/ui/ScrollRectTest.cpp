#include "platform/ui/ScrollRect.h"

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestSupport.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Scroll: a 200 x 200 view at the screen's centre (y 860..1060) clipping a
// 600-unit-tall content hung from its top edge; Row0 (a button) at the top, Row5
// 500 units further down. Vertical only, clamped, without inertia.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Load("Scroll");
    }
    RectTransform& ContentArea() { return dynamic_cast<RectTransform&>(Find("Content").transform()); }
    std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const UiRaycastHit& hit : EventSystem::RaycastAll(point)) names.push_back(hit.gameObject->name);
        return names;
    }
};

TEST_F(ScrollRectTest, TheNormalizedPositionRunsFromBottomToTop) {
    auto& scroll = Get<ScrollRect>("View");
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentArea().anchoredPosition().y, 400.0f, 1e-3f);
    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(ContentArea().anchoredPosition().y, 300.0f, 1e-3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, RowsOutsideTheViewCatchNoPointer) {
    EXPECT_TRUE(NamesAt({540, 510}).empty());
    Get<ScrollRect>("View").SetVerticalNormalizedPosition(0.0f);
    EXPECT_THAT(NamesAt({540, 910}), ElementsAre("Row5", "View"));
}

TEST_F(ScrollRectTest, ADragMovesTheContentAndCancelsTheClick) {
    int clicks = 0;
    Get<Button>("Row0").onClick.Add([&clicks] { ++clicks; });
    PressAt({540, 1000});
    for (int y = 1005; y <= 1100; y += 5) HoldAt({540, static_cast<float>(y)});
    ReleaseAt({540, 1100});
    // The drag starts once the pointer is 10 pixels from the press, at y 1010.
    EXPECT_NEAR(ContentArea().anchoredPosition().y, 90.0f, 1e-3f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollRectTest, ClampedContentStaysInsideTheView) {
    PressAt({540, 1000});
    for (int y = 990; y >= 900; y -= 10) HoldAt({540, static_cast<float>(y)});
    ReleaseAt({540, 900});
    game->RunFrames(2);
    EXPECT_NEAR(ContentArea().anchoredPosition().y, 0.0f, 1e-3f);
}

}  // namespace
