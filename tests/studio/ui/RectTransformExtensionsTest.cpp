/*
 * Checks the static helpers that edit a RectTransform: edge insets, single-component setters and
 * anchor presets. The fixture loads a scene for each test and keeps a pointer to one rectangle,
 * which the fixture's tests put into a known state, change through a helper and read back. The
 * tables reset that rectangle in every row, because the helpers change it in place. The last test
 * calls just the coordinate lookups and needs no scene.
 */
#include "studio/ui/RectTransformExtensions.h"

#include "platform/ui/RectTransform.h"
#include "studio/services/DeviceManager.h"
#include "tests/studio/ui/StudioLibScene.h"

namespace {

class RectTransformExtensionsTest : public StudioLibTest {
protected:
    void SetUp() override {
        StudioLibTest::SetUp();
        // Static state that decides what the scene applies while loading, so it is set before
        // Load.
        DeviceManager::ScreenRatio = 0.0f;   // nothing moves the rectangles
        Load("Resolution");
        rect = RectTransform::Of(&Find("Still").transform());
        // A fatal failure in SetUp keeps the test body from running, so the tests use rect
        // unchecked.
        ASSERT_NE(rect, nullptr);
    }
    RectTransform* rect = nullptr;
};

// Offsets grow to the right and upwards, so an inset of 20 reads +20 on the min side (Left,
// Bottom) and -20 on the max side (Right, Top). The other three edges must stay where they were.
TEST_F(RectTransformExtensionsTest, InsetsCountInwardFromEachEdgeAndChain) {
    struct Case {
        const char* name;
        RectTransform* (*inset)(RectTransform*, float);
        Vector2 wantMin, wantMax;
    };
    const Case cases[] = {
        {"Left", &RectTransformExtensions::Left, {20, -40}, {140, 60}},
        {"Right", &RectTransformExtensions::Right, {-60, -40}, {-20, 60}},
        {"Top", &RectTransformExtensions::Top, {-60, -40}, {140, -20}},
        {"Bottom", &RectTransformExtensions::Bottom, {-60, 20}, {140, 60}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Size 200 x 100 around (40, 10) spans (-60, -40) to (140, 60). Each row replaces one of
        // these numbers: Right turns the max x of 140 into -20.
        rect->sizeDelta = Vector2(200, 100);
        rect->SetAnchoredPosition(Vector2(40, 10));
        EXPECT_EQ(row.inset(rect, 20.0f), rect);
        ExpectNear(rect->offsetMin(), row.wantMin);
        ExpectNear(rect->offsetMax(), row.wantMax);
    }
    EXPECT_EQ(RectTransformExtensions::Left(nullptr, 3.0f), nullptr);
    // The returned pointer feeds the next call. The rectangle still has the Bottom row's values,
    // so only the two edges just written are checked.
    RectTransformExtensions::Top(RectTransformExtensions::Left(rect, 5.0f), 7.0f);
    EXPECT_NEAR(rect->offsetMin().x, 5.0f, 1e-3f);
    EXPECT_NEAR(rect->offsetMax().y, -7.0f, 1e-3f);
}

TEST_F(RectTransformExtensionsTest, SingleComponentSettersLeaveTheOtherComponent) {
    rect->sizeDelta = Vector2(200, 100);
    rect->SetAnchoredPosition(Vector2(40, 10));
    // Starts z at 3 so that the later -2 is a real change; x and y are written back as read.
    rect->localPosition = Vector3(Vector3(rect->localPosition).x, Vector3(rect->localPosition).y, 3.0f);
    RectTransformExtensions::SetAnchoredPositionX(rect, -5.0f);
    ExpectNear(rect->anchoredPosition(), {-5, 10});
    RectTransformExtensions::SetAnchoredPositionY(rect, 8.0f);
    ExpectNear(rect->anchoredPosition(), {-5, 8});
    RectTransformExtensions::SetPosZ(rect, -2.0f);
    EXPECT_FLOAT_EQ(Vector3(rect->localPosition).z, -2.0f);
    ExpectNear(rect->anchoredPosition(), {-5, 8});
    RectTransformExtensions::SetWidth(rect, 300.0f);
    ExpectNear(rect->sizeDelta, {300, 100});
    RectTransformExtensions::SetHeight(rect, 50.0f);
    ExpectNear(rect->sizeDelta, {300, 50});
}

TEST_F(RectTransformExtensionsTest, AnchorPresetsSetAnchorsPivotAndStretchedInsets) {
    struct Case {
        const char* name;
        HorizontalAnchor horizontal;
        VerticalAnchor vertical;
        bool withPivot;
        Vector2 wantMin, wantMax, wantPivot;
    };
    const Case cases[] = {
        {"StretchTop", HorizontalAnchor::Stretch, VerticalAnchor::Top, true, {0, 1}, {1, 1}, {0.5f, 1}},
        {"LeftBottom", HorizontalAnchor::Left, VerticalAnchor::Bottom, true, {0, 0}, {0, 0}, {0, 0}},
        {"MiddleStretchNoPivot", HorizontalAnchor::Middle, VerticalAnchor::Stretch, false, {0.5f, 0}, {0.5f, 1},
         {0.25f, 0.75f}},
        {"RightMiddle", HorizontalAnchor::Right, VerticalAnchor::Middle, true, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // This pivot matches no preset, so the row without withPivot can show that it is kept.
        rect->pivot = Vector2(0.25f, 0.75f);
        rect->anchorMin = Vector2(0.5f);
        rect->anchorMax = Vector2(0.5f);
        rect->sizeDelta = Vector2(200, 100);
        rect->SetAnchoredPosition(Vector2(40, 10));
        RectTransformExtensions::SetAnchor(rect, row.horizontal, row.vertical, row.withPivot);
        ExpectNear(rect->anchorMin, row.wantMin);
        ExpectNear(rect->anchorMax, row.wantMax);
        ExpectNear(rect->pivot, row.wantPivot);
        // A stretched axis has its anchors at 0 and 1 and its edges on them, so both offsets are
        // 0: in StretchTop the 200 of sizeDelta.x is given up.
        if (row.horizontal == HorizontalAnchor::Stretch) {
            EXPECT_NEAR(rect->offsetMin().x, 0.0f, 1e-3f);
            EXPECT_NEAR(rect->offsetMax().x, 0.0f, 1e-3f);
        }
        if (row.vertical == VerticalAnchor::Stretch) {
            EXPECT_NEAR(rect->offsetMin().y, 0.0f, 1e-3f);
            EXPECT_NEAR(rect->offsetMax().y, 0.0f, 1e-3f);
        } else {
            EXPECT_NEAR(Vector2(rect->sizeDelta).y, 100.0f, 1e-3f) << "an anchored axis keeps its size";
        }
    }
}

// GoogleTest does not allow TEST and TEST_F in one suite, hence the separate suite name. The flag
// picks the min (true) or max (false) anchor, and the two differ just for Stretch, 0 against 1.
TEST(RectTransformExtensions, AnchorCoordinatesOfEachPreset) {
    struct Case {
        HorizontalAnchor horizontal;
        VerticalAnchor vertical;
        float wantMin, wantMax;
    };
    const Case cases[] = {{HorizontalAnchor::Left, VerticalAnchor::Bottom, 0, 0},
                          {HorizontalAnchor::Middle, VerticalAnchor::Middle, 0.5f, 0.5f},
                          {HorizontalAnchor::Right, VerticalAnchor::Top, 1, 1},
                          {HorizontalAnchor::Stretch, VerticalAnchor::Stretch, 0, 1}};
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.horizontal));
        EXPECT_FLOAT_EQ(RectTransformExtensions::GetAnchorX(row.horizontal, true), row.wantMin);
        EXPECT_FLOAT_EQ(RectTransformExtensions::GetAnchorX(row.horizontal, false), row.wantMax);
        EXPECT_FLOAT_EQ(RectTransformExtensions::GetAnchorY(row.vertical, true), row.wantMin);
        EXPECT_FLOAT_EQ(RectTransformExtensions::GetAnchorY(row.vertical, false), row.wantMax);
    }
}

}  // namespace
