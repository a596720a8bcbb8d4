/*
 * Checks how anchors, pivot, size and anchored position turn into a rectangle, a local position
 * and world corners, and how those values are read back. A table covers single placements; the
 * remaining tests follow a child while its parent is resized, re-anchored or replaced. Much
 * depends on when the layout is brought up to date: some tests read straight after a write, others
 * force a canvas update or run a frame first. World corners come in the order bottom-left,
 * top-left, top-right, bottom-right.
 */
#include "platform/ui/RectTransform.h"

#include "platform/content/Resources.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

// The overlay canvas of Rects is the 1080 x 1920 screen, its centre at (540, 960);
// "Parent" is 400 x 200 at that centre.
constexpr Vector2 centre{540.0f, 960.0f};

// Compares each axis within a thousandth of a unit, as the positions are sums of rounded floats;
// the label tells which of a test's several comparisons failed.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

Vector2 LowerLeft(const RectTransform& area) {
    Vector3 corners[4];
    area.GetWorldCorners(corners);
    return Vector2(corners[0]);
}

// The inputs, then every value that follows from them. In BandAlongTheTop the anchors span the
// parent's 400 units across and none in height, so a size delta of (0, 30) gives 400 x 30. The
// pivot's anchor point is the middle of the parent's top edge, (0, 100), and the anchored offset
// (0, -5) puts the local position at (0, 95). The lower-left corner is then (-200, 95 - 30) =
// (-200, 65) from the centre.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect rect;               // local
    Vector2 local;           // localPosition
    Vector2 worldLowerLeft;  // the lower-left world corner
    Vector2 offsetMin, offsetMax;
};

const PlacementCase placementCases[] = {
    {"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
     {-50, -25, 100, 50}, {10, 20}, centre + Vector2(-40, -5), {-40, -5}, {60, 45}},
    {"LowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50},
     {0, 0, 50, 50}, {-195, -95}, centre + Vector2(-195, -95), {5, 5}, {55, 55}},
    {"UpperRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 40},
     {-30, -40, 30, 40}, {190, 90}, centre + Vector2(160, 50), {-40, -50}, {-10, -10}},
    {"StretchedWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10},
     {-190, -95, 380, 190}, {0, 0}, centre + Vector2(-190, -95), {10, 5}, {-10, -5}},
    {"StretchedFromLowerLeftPivot", {0, 0}, {1, 1}, {0, 0}, {10, 0}, {0, 0},
     {0, 0, 400, 200}, {-190, -100}, centre + Vector2(-190, -100), {10, 0}, {10, 0}},
    {"BandAlongTheTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30},
     {-200, -30, 400, 30}, {0, 95}, centre + Vector2(-200, 65), {0, -35}, {0, -5}},
};

void PrintTo(const PlacementCase& row, std::ostream* os) { *os << row.name; }

class RectTransformPlacement : public UiTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(RectTransformPlacement, PlacesTheRectangleInItsParent) {
    const PlacementCase& row = GetParam();
    Load("Rects");
    auto& child = dynamic_cast<RectTransform&>(Find("Child").transform());
    child.anchorMin = row.anchorMin;
    child.anchorMax = row.anchorMax;
    child.pivot = row.pivot;
    child.sizeDelta = row.sizeDelta;
    // Written last, because the offset is turned into a position using the anchors, pivot and size
    // set above. No frame runs before the checks, so the values must be right straight after the
    // write.
    child.SetAnchoredPosition(row.anchored);

    EXPECT_EQ(child.rect(), row.rect);
    ExpectNear(Vector2(child.localPosition.get()), row.local, "localPosition");
    ExpectNear(child.anchoredPosition(), row.anchored, "anchoredPosition");
    ExpectNear(child.offsetMin(), row.offsetMin, "offsetMin");
    ExpectNear(child.offsetMax(), row.offsetMax, "offsetMax");
    Vector3 corners[4];
    child.GetWorldCorners(corners);
    // One corner and the size are enough to derive the other three, as nothing in the table is
    // rotated or scaled.
    const Vector2 lowerLeft = row.worldLowerLeft;
    const Vector2 size = row.rect.size();
    ExpectNear(Vector2(corners[0]), lowerLeft, "bottom-left");
    ExpectNear(Vector2(corners[1]), lowerLeft + Vector2(0, size.y), "top-left");
    ExpectNear(Vector2(corners[2]), lowerLeft + size, "top-right");
    ExpectNear(Vector2(corners[3]), lowerLeft + Vector2(size.x, 0), "bottom-right");
}

INSTANTIATE_TEST_SUITE_P(Table, RectTransformPlacement, testing::ValuesIn(placementCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RectTransformTest : public UiTest {
protected:
    // Inside this class the name hides the Rect type. The cast throws std::bad_cast for an object
    // whose transform is not a RectTransform.
    RectTransform& Rect(const std::string& name) { return dynamic_cast<RectTransform&>(Find(name).transform()); }
    // Rects with "Child" a 20 x 20 square 4 and 6 units in from its parent's top-right corner.
    RectTransform& LoadCornerChild() {
        Load("Rects");
        RectTransform& child = Rect("Child");
        // With anchors and pivot all at the top-right, the anchored position is simply the
        // distance from the parent's corner to the child's. The child's corner starts at centre +
        // (200 - 4, 100 - 6) = (736, 1054).
        child.anchorMin = child.anchorMax = child.pivot = Vector2(1, 1);
        child.sizeDelta = {20, 20};
        child.SetAnchoredPosition({-4, -6});
        return child;
    }
};

TEST_F(RectTransformTest, ContentSetsAnchorsPivotAndAnchoredPosition) {
    Load("Rects");
    RectTransform& other = Rect("Other");
    EXPECT_EQ(other.anchorMin, Vector2(0, 0));
    EXPECT_EQ(other.pivot, Vector2(0, 0));
    ExpectNear(other.anchoredPosition(), {100, 50}, "anchoredPosition");
    // Measured from the canvas's lower-left corner, which is the screen's.
    ExpectNear(LowerLeft(other), {100, 50}, "world");
}

// The canvas's lower-left corner is the world origin and this element's anchors and pivot are
// zero, so anchored and world positions are the same numbers. Each write goes through one of the
// two and is read back through the other.
TEST_F(RectTransformTest, WorldAndAnchoredPositionsFollowEachOther) {
    Load("Rects");
    RectTransform& other = Rect("Other");
    other.SetPosition(Vector3(250, 400, 0));
    ExpectNear(other.anchoredPosition(), {250, 400}, "anchored after a world write");
    other.SetAnchoredPosition({30, 40});
    ExpectNear(Vector2(other.position()), {30, 40}, "world after an anchored write");
    other.Translate(Vector3(5, 0, 0));
    ExpectNear(other.anchoredPosition(), {35, 40}, "anchored after Translate");
}

TEST_F(RectTransformTest, AParentThatGrowsKeepsItsChildrensAnchoredPositions) {
    RectTransform& child = LoadCornerChild();
    RectTransform& parent = Rect("Parent");
    // The parent grows about its centre, so its top-right corner moves from (200, 100) to (300,
    // 150) from there. The child must move along while its anchored position still reads (-4, -6).
    parent.sizeDelta = {600, 300};
    Canvas::ForceUpdateCanvases();
    ExpectNear(child.anchoredPosition(), {-4, -6}, "anchored");
    Vector3 corners[4];
    child.GetWorldCorners(corners);
    ExpectNear(Vector2(corners[2]), centre + Vector2(300 - 4, 150 - 6), "top-right follows the parent's corner");
}

// An anchored write places the element against its parent as the parent stands, also
// when the parent was resized in the same frame, before any refresh of the layout.
TEST_F(RectTransformTest, AnAnchoredWriteIsMeasuredAgainstTheParentAsItStandsNow) {
    RectTransform& child = LoadCornerChild();
    RectTransform& parent = Rect("Parent");
    Vector3 corners[4];
    child.SetAnchoredPosition({-8, -10});   // nothing of the layout changed since the last write
    child.GetWorldCorners(corners);
    ExpectNear(Vector2(corners[2]), centre + Vector2(200 - 8, 100 - 10), "against the parent's first size");
    // No update or frame follows this resize. Were the next write measured from the old size, the
    // child's corner would end at (196, 94) from the centre instead of (296, 144).
    parent.sizeDelta = {600, 300};
    child.SetAnchoredPosition({-4, -6});
    child.GetWorldCorners(corners);
    ExpectNear(Vector2(corners[2]), centre + Vector2(300 - 4, 150 - 6), "against the parent's new corner");
    ExpectNear(child.anchoredPosition(), {-4, -6}, "anchored");
}

// A new element is placed on its own when made; its first anchored write still brings
// the rectangles above it up to date.
TEST_F(RectTransformTest, AnAnchoredWriteOnANewElementPlacesTheParentsChangedSinceTheLastRefresh) {
    RectTransform& child = LoadCornerChild();
    RectTransform& parent = Rect("Parent");
    // Lets the layout settle first, so that the anchors written next are the only change still
    // waiting when the copy is made.
    game->RunFrames(1);
    parent.anchorMin = parent.anchorMax = Vector2(0, 0);   // the parent's centre on the canvas's lower-left corner
    GameObject* copy = GameObject::Instantiate(child.gameObject(), &parent, false);
    ASSERT_NE(copy, nullptr);
    RectTransform* row = RectTransform::Of(&copy->transform());
    ASSERT_NE(row, nullptr);
    // The 400 x 200 parent is now centred on the world origin, so its top-right corner is at (200,
    // 100) and the copy's must land at (196, 94).
    row->SetAnchoredPosition({-4, -6});
    Vector3 corners[4];
    row->GetWorldCorners(corners);
    ExpectNear(Vector2(corners[2]), Vector2(200 - 4, 100 - 6), "against the parent where its new anchors put it");
}

TEST_F(RectTransformTest, TheLayoutRefreshesInTheFrameAfterAChangeAndWritesNothingWhileNothingChanges) {
    RectTransform& child = LoadCornerChild();
    RectTransform& parent = Rect("Parent");
    // The writes made while loading and placing the child must be worked off before the counters
    // are read, because the counts are compared for equality.
    game->RunFrames(2);
    // Nothing changes: a frame writes no transform and no layout field.
    const uint64_t scene = SceneChanges::Count();
    const uint64_t layout = LayoutChanges::Count();
    game->RunFrames(3);
    EXPECT_EQ(SceneChanges::Count(), scene);
    EXPECT_EQ(LayoutChanges::Count(), layout);
    // A size change written by code reaches the children at the next frame.
    parent.sizeDelta = {600, 300};
    // Nothing forces an update here: the frame itself has to notice the new size and carry it to
    // the child.
    game->RunFrames(1);
    Vector3 corners[4];
    child.GetWorldCorners(corners);
    ExpectNear(Vector2(corners[2]), centre + Vector2(300 - 4, 150 - 6), "top-right follows the parent's corner");
    // So does one written while the layout was otherwise at rest: moved by hand, the
    // parent's anchors are a change too.
    parent.anchorMin = parent.anchorMax = Vector2(0, 0);
    game->RunFrames(1);
    child.GetWorldCorners(corners);
    ExpectNear(Vector2(corners[2]), Vector2(300 - 4, 150 - 6), "the parent centred on the canvas's lower-left corner");
}

// Starts from a child that fills its parent exactly, so each offset is the inset of one corner.
// Reading both back at the end shows that writing the upper offset left the lower one alone.
TEST_F(RectTransformTest, OffsetsMoveOneEdgeEach) {
    Load("Rects");
    RectTransform& child = Rect("Child");
    child.anchorMin = Vector2(0, 0);
    child.anchorMax = Vector2(1, 1);
    child.sizeDelta = Vector2(0, 0);
    child.SetAnchoredPosition({0, 0});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    // The insets take 10 + 30 from the width and 20 + 40 from the height, leaving 360 x 140.
    EXPECT_EQ(child.rect().size(), Vector2(400 - 40, 200 - 60));
    ExpectNear(LowerLeft(child), centre + Vector2(-200 + 10, -100 + 20), "lower-left edge");
    ExpectNear(child.offsetMin(), {10, 20}, "offsetMin");
    ExpectNear(child.offsetMax(), {-30, -40}, "offsetMax");

    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child.rect().width, 100);
    // The size delta is the size minus the span of the anchors: 100 - 400 = -300. The anchors
    // themselves stay stretched.
    EXPECT_FLOAT_EQ(child.sizeDelta->x, -300);
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionUnlessTheWorldPositionStays) {
    Load("Rects");
    RectTransform& child = Rect("Child");
    RectTransform& other = Rect("Other");
    child.anchorMin = child.anchorMax = child.pivot = Vector2(0, 0);
    child.SetAnchoredPosition({7, 9});

    // With false the anchored offset is kept and the child moves to the new parent, its corner
    // landing at (107, 59). With true, further down, the world place is kept and the offset is
    // worked out afresh.
    child.SetParent(&other, false);
    ExpectNear(child.anchoredPosition(), {7, 9}, "anchored kept");
    ExpectNear(LowerLeft(child), Vector2(100, 50) + Vector2(7, 9), "at the new parent's corner");

    const Vector2 world = LowerLeft(child);
    child.SetParent(&Rect("Parent"), true);
    ExpectNear(LowerLeft(child), world, "world kept");
    // The new parent's lower-left corner is at (340, 860), so the unmoved child at (107, 59) reads
    // (-233, -801).
    ExpectNear(child.anchoredPosition(), world - (centre - Vector2(200, 100)), "anchored from the new corner");
}

TEST_F(RectTransformTest, ATemplateInstantiatedUnderARectangleKeepsItsAnchors) {
    Load("Rects");
    auto* badge = Resources::Load<GameObject>("Prefabs/Badge");
    ASSERT_NE(badge, nullptr);
    // Passing false lets the copy keep the template's anchored values under its new parent, where
    // a kept world position would change them.
    GameObject* copy = GameObject::Instantiate(*badge, &Rect("Parent"), false);
    ASSERT_NE(copy, nullptr);
    auto& placed = dynamic_cast<RectTransform&>(copy->transform());
    EXPECT_EQ(placed.anchorMin, Vector2(0, 1));
    EXPECT_EQ(placed.sizeDelta, Vector2(60, 30));
    ExpectNear(placed.anchoredPosition(), {12, -8}, "anchored");
    Vector3 corners[4];
    placed.GetWorldCorners(corners);
    // The parent's top-left corner is at (340, 1060), and the offset (12, -8) puts the copy's at
    // (352, 1052).
    ExpectNear(Vector2(corners[1]), centre + Vector2(-200 + 12, 100 - 8), "top-left below the parent's");
}

}  // namespace
