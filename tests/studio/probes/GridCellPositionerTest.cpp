/*
 * Loads a grid from a prefab, runs frames so that the layout and the positioner both act, and
 * compares the cells' positions with worked-out values. The first test covers the extra height of
 * each column, the second a single column and a list of heights shorter than the number of
 * columns.
 */
#include "studio/probes/GridCellPositioner.h"

#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

class GridCellPositionerTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("studiomotion"); }
    Transform& Grid() {
        GameObject* canvas = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Grid"));
        return *canvas->transform().Find("Grid");
    }
    static float Y(Transform& grid, int child) { return RectTransform::Of(grid.GetChild(child))->anchoredPosition().y; }
};

TEST_F(GridCellPositionerTest, EachColumnSitsItsExtraHeightAboveTheFirstInEveryRow) {
    Transform& grid = Grid();
    game->RunFrames(2);
    // Rows from the top padding 5: row r at 5 - (100 r + 10 (r + 1)).
    const float rowTop[] = {5.0f - 10.0f, 5.0f - 120.0f};
    // One entry for each column. Cell 4 is in row 4 / 3 = 1 and column 4 % 3 = 1, so its y is -115
    // + 20 = -95.
    const float extra[] = {0.0f, 20.0f, 40.0f};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Y(grid, i), rowTop[i / 3] + extra[i % 3]);
    }
    const float x1 = RectTransform::Of(grid.GetChild(1))->anchoredPosition().x;
    const float x4 = RectTransform::Of(grid.GetChild(4))->anchoredPosition().x;
    EXPECT_FLOAT_EQ(x1, x4) << "columns keep the layout's x";
}

TEST_F(GridCellPositionerTest, OneColumnIsLeftToTheLayoutAndAShortListIsReportedOnce) {
    Transform& grid = Grid();
    GridLayoutGroup& layout = *grid.gameObject().GetComponent<GridLayoutGroup>();
    layout.constraintCount = 1;
    game->RunFrames(2);
    // Rows lie 100 + 10 = 110 apart, so the difference is about -110, just above this limit.
    EXPECT_GT(Y(grid, 1) - Y(grid, 0), -111.0f);
    EXPECT_LT(Y(grid, 1), Y(grid, 0)) << "the layout's own rows, one cell per row";
    layout.constraintCount = 4;
    // Several frames run, yet the message below may appear only once.
    game->RunFrames(3);
    EXPECT_EQ(game->log.Count("GridCellPositioner: [Grid] additionalHeight has 3 entries for 4 columns"), 1);
    EXPECT_FLOAT_EQ(Y(grid, 3), 5.0f - 10.0f) << "the fourth column gets no extra height";
}

}  // namespace
