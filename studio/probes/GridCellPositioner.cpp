/*
 * Overrides the vertical positions of a grid's children in the late tick and leaves the horizontal
 * ones as found. The grid component found at creation supplies padding, cell size, spacing and
 * column count; without it, or with one column, nothing is moved.
 */
#include "studio/probes/GridCellPositioner.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

void GridCellPositioner::OnCreated() {
    gridLayoutGroup = gameObject().GetComponent<GridLayoutGroup>();
    if (!gridLayoutGroup)
        Log::Warning("GridCellPositioner: [%s] has no GridLayoutGroup, its cells stay as they are",
                     gameObject().name.c_str());
}

void GridCellPositioner::LateTick() {
    if (!gridLayoutGroup) return;
    const GridLayoutGroup& grid = *gridLayoutGroup;
    // The constraint count is taken as the column count whatever the constraint mode.
    const int constraintCount = std::max(grid.constraintCount, 1);
    if (constraintCount == 1) return;
    // The flag keeps this to one warning per component, though the check runs in each late tick.
    if (static_cast<int>(additionalHeight.size()) < constraintCount && !reportedShortList) {
        reportedShortList = true;
        Log::Warning("GridCellPositioner: [%s] additionalHeight has %d entries for %d columns, "
                     "the others get no extra height",
                     gameObject().name.c_str(), static_cast<int>(additionalHeight.size()), constraintCount);
    }
    const int childCount = transform().childCount();
    for (int i = 0; i < childCount; ++i) {
        RectTransform* child = RectTransform::Of(transform().GetChild(i));
        // A skipped child still uses up its index, so the children after it keep their cells.
        if (!child) continue;
        // With 3 columns, child 7 lands in column 1 of row 2.
        const int colNum = i % constraintCount;
        const int rowNum = i / constraintCount;
        // With top padding 10, cell height 100 and spacing 5, row 0 gets 10 - 5 = 5 and row 1 gets
        // 10 - 110 = -100, a step of 105 per row.
        const float baseHeight =
            static_cast<float>(grid.padding.top) - (grid.cellSize.y * rowNum + grid.spacing.y * (rowNum + 1));
        const float extra = colNum < static_cast<int>(additionalHeight.size()) ? additionalHeight[colNum] : 0.0f;
        const Vector2 current = child->anchoredPosition();
        const Vector2 newPos(current.x, baseHeight + extra);
        // Writes only what moved, so a settled grid costs no layout work.
        if (newPos != current) child->SetAnchoredPosition(newPos);
    }
}

REGISTER_COMPONENT(GridCellPositioner, Behaviour, FIELD(GridCellPositioner, additionalHeight));
