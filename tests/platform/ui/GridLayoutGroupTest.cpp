/*
 * Checks where a grid puts its cells, by comparing each cell's upper-left corner with expected
 * offsets from the grid's own upper-left corner. One part runs a table of settings: it loads the
 * scene, overwrites the grid's settings, forces an update and measures four cells. The other part
 * changes settings, child order and activity step by step and lets an ordinary frame do the
 * arranging. Each of those steps builds on the state left by the one before, so their order
 * matters.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

using Constraint = GridLayoutGroup::Constraint;
using Corner = GridLayoutGroup::Corner;
using Axis = GridLayoutGroup::Axis;

// One row of settings and the result expected from them. In CentredBothWays three columns take 3 *
// 100 + 2 * 10 = 320 of the 340 units between the side paddings, so the first cell starts at 5 +
// 20 / 2 = 15. Two rows take 120 of the 393 below the top padding, which gives 7 + 273 / 2 =
// 143.5.
struct GridCase {
    const char* name;
    Constraint constraint;
    int count;
    Corner corner;
    Axis axis;
    TextAnchor alignment;
    // Upper-left corners of C0..C3 from the grid's upper-left corner, x right and y down.
    Vector2 cells[4];
};

// Cells 100 x 50, spacing 10 x 20, padding left 5, right 5, top 7, in a 350 x 400 grid;
// centred, the grid shares the room left over in the padded area equally on both sides.
const GridCase gridCases[] = {
    {"TwoColumns", Constraint::FixedColumnCount, 2, Corner::UpperLeft, Axis::Horizontal, TextAnchor::UpperLeft,
     {{5, 7}, {115, 7}, {5, 77}, {115, 77}}},
    {"FlexibleFitsThree", Constraint::Flexible, 0, Corner::UpperLeft, Axis::Horizontal, TextAnchor::UpperLeft,
     {{5, 7}, {115, 7}, {225, 7}, {5, 77}}},
    {"FromTheUpperRight", Constraint::FixedColumnCount, 2, Corner::UpperRight, Axis::Horizontal, TextAnchor::UpperLeft,
     {{115, 7}, {5, 7}, {115, 77}, {5, 77}}},
    {"FromTheLowerLeft", Constraint::FixedColumnCount, 2, Corner::LowerLeft, Axis::Horizontal, TextAnchor::UpperLeft,
     {{5, 77}, {115, 77}, {5, 7}, {115, 7}}},
    {"DownTheColumns", Constraint::FixedRowCount, 2, Corner::UpperLeft, Axis::Vertical, TextAnchor::UpperLeft,
     {{5, 7}, {5, 77}, {115, 7}, {115, 77}}},
    {"CentredAcross", Constraint::FixedColumnCount, 2, Corner::UpperLeft, Axis::Horizontal, TextAnchor::UpperCenter,
     {{70, 7}, {180, 7}, {70, 77}, {180, 77}}},
    {"CentredBothWays", Constraint::FixedColumnCount, 3, Corner::UpperLeft, Axis::Horizontal, TextAnchor::MiddleCenter,
     {{15, 143.5f}, {125, 143.5f}, {235, 143.5f}, {15, 213.5f}}},
};

// GoogleTest finds this overload by argument lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const GridCase& row, std::ostream* os) { *os << row.name; }

class GridLayoutGroupTest : public UiTest, public testing::WithParamInterface<GridCase> {};

class GridLayoutFrames : public UiTest {
protected:
    // The cell's upper-left corner from the grid's, x right and y down.
    Vector2 UpperLeft(const std::string& name) {
        const auto& area = dynamic_cast<RectTransform&>(Find("Grid").transform());
        const auto& cell = dynamic_cast<RectTransform&>(Find(name).transform());
        // The local position is where the cell's pivot lies and its rectangle is relative to that
        // pivot, so the sum is the corner in the grid's space.
        const Vector2 corner = Vector2(cell.localPosition.get()) + Vector2(cell.rect().xMin(), cell.rect().yMax());
        return {corner.x - area.rect().xMin(), area.rect().yMax() - corner.y};
    }
};

TEST_P(GridLayoutGroupTest, PlacesTheActiveChildrenInOrder) {
    const GridCase& row = GetParam();
    Load("Grid");
    auto& grid = Get<GridLayoutGroup>("Grid");
    grid.constraint = row.constraint;
    grid.constraintCount = row.count;
    grid.startCorner = row.corner;
    grid.startAxis = row.axis;
    grid.childAlignment = row.alignment;
    // Arranges the cells at once; the frame run by Load came before the new settings.
    Canvas::ForceUpdateCanvases();

    const auto& area = dynamic_cast<RectTransform&>(Find("Grid").transform());
    const Vector2 gridUpperLeft(area.rect().xMin(), area.rect().yMax());
    const char* names[] = {"C0", "C1", "C2", "C3"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        const auto& cell = dynamic_cast<RectTransform&>(Find(names[i]).transform());
        EXPECT_EQ(cell.rect().size(), Vector2(100, 50));
        // The cell's upper-left corner in the grid's space.
        const Vector2 upperLeft = Vector2(cell.localPosition.get()) + Vector2(cell.rect().xMin(), cell.rect().yMax());
        const Vector2 fromCorner(upperLeft.x - gridUpperLeft.x, gridUpperLeft.y - upperLeft.y);
        EXPECT_NEAR(fromCorner.x, row.cells[i].x, 1e-3f);
        EXPECT_NEAR(fromCorner.y, row.cells[i].y, 1e-3f);
    }
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, GridLayoutGroupTest, testing::ValuesIn(gridCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Changes that reach a grid at the next frame's refresh, with no explicit update.
TEST_F(GridLayoutFrames, SettingsOrderAndActivityChangedByCodeAreArrangedAtTheNextFrame) {
    Load("Grid");
    auto& grid = Get<GridLayoutGroup>("Grid");
    game->RunFrames(1);
    // The third cell starts at 5 + 2 * (100 + 10) = 225.
    EXPECT_NEAR(UpperLeft("C2").x, 225.0f, 1e-3f) << "three cells fit in a row";

    grid.constraint = Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    game->RunFrames(1);
    EXPECT_NEAR(UpperLeft("C2").x, 5.0f, 1e-3f) << "two columns: C2 opens the second row";

    Find("C0").transform().SetSiblingIndex(4);
    game->RunFrames(1);
    EXPECT_NEAR(UpperLeft("C1").x, 5.0f, 1e-3f) << "C1 comes first now";

    GameObject& hidden = Find("Grid").transform().Find("Hidden")->gameObject();
    hidden.SetActive(true);
    game->RunFrames(1);
    // In two columns the third cell opens the second row, at y 7 + 50 + 20 = 77. Hidden again, the
    // extra cell gives up its place and C2 moves to the second column, at 5 + 100 + 10 = 115.
    EXPECT_NEAR(UpperLeft("C2").x, 5.0f, 1e-3f) << "the shown cell takes the second place: C2 is third";
    EXPECT_NEAR(UpperLeft("C2").y, 77.0f, 1e-3f);
    hidden.SetActive(false);
    game->RunFrames(1);
    EXPECT_NEAR(UpperLeft("C2").x, 115.0f, 1e-3f);
}

}  // namespace
