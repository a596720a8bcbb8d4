/*
 * Arranges child rectangles in equal cells and reports when that has to happen again. Every grid
 * enters a shared list on construction and leaves it on destruction; NoteChangedSettings scans
 * that list, comparing each active grid's fields with the snapshot Arrange took. Arrange settles
 * columns and rows first, then the size of the used block, its aligned start and finally each
 * child's anchors, size and position.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How many cells of `cell` with `gap` between them fit in `room`; at least 1.
int CellsThatFit(float room, float cell, float gap) {
    // n cells take n * cell + (n - 1) * gap, so n is at most (room + gap) / step. Room 320, cell
    // 100 and gap 10 give 330 / 110 = 3; the 0.001 keeps rounding from turning such an exact fit
    // into 2.
    const float step = cell + gap;
    if (step <= 0.0f) return 1;
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / step)));
}

// Rounds up for positive `per`: 7 children at 3 per line need 3 lines.
int CeilDiv(int count, int per) { return (count + per - 1) / per; }

}  // namespace

void RectOffset::Describe(RecordFields<RectOffset>& fields) {
    fields.Add("left", &RectOffset::left).Add("right", &RectOffset::right).Add("top", &RectOffset::top)
        .Add("bottom", &RectOffset::bottom);
}

GridLayoutGroup::GridLayoutGroup() { Grids().push_back(this); }

GridLayoutGroup::~GridLayoutGroup() { std::erase(Grids(), this); }

std::vector<GridLayoutGroup*>& GridLayoutGroup::Grids() {
    // Built on first use, so a grid constructed during static initialisation still finds the list.
    static std::vector<GridLayoutGroup*> grids;
    return grids;
}

GridLayoutGroup::Settings GridLayoutGroup::Current() const {
    // Positional initialisation: the order must match the fields of Settings.
    return {padding, cellSize, spacing, startCorner, startAxis, childAlignment, constraint, constraintCount};
}

void GridLayoutGroup::NoteChangedSettings() {
    for (GridLayoutGroup* grid : Grids())
        if (grid->IsAlive() && grid->isActiveAndEnabled() && grid->Current() != grid->arrangedWith) {
            // One note is enough for all grids, so the scan stops at the first difference.
            LayoutChanges::Note();
            return;
        }
}

void GridLayoutGroup::OnActivated() { LayoutChanges::Note(); }

void GridLayoutGroup::OnDeactivated() { LayoutChanges::Note(); }

void GridLayoutGroup::Arrange() {
    // Taken before the early returns, so that a grid with no children does not keep reporting a
    // change.
    arrangedWith = Current();
    auto* area = RectTransform::Of(&transform());
    if (!area) return;
    std::vector<RectTransform*> cells;
    // Inactive children and plain transforms take no cell, so they leave no gaps.
    for (Transform* child : area->Children())
        if (auto* rect = RectTransform::Of(child); rect && rect->gameObject().activeSelf()) cells.push_back(rect);
    const int count = static_cast<int>(cells.size());
    if (count == 0) return;

    const Vector2 size = area->rect().size();
    // A count below 1 would make CeilDiv divide by zero.
    const int fixed = std::max(1, constraintCount);
    int columns = 0;
    int rows = 0;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        columns = fixed;
        rows = CeilDiv(count, columns);
        break;
    case Constraint::FixedRowCount:
        rows = fixed;
        columns = CeilDiv(count, rows);
        break;
    case Constraint::Flexible:
        columns = CellsThatFit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        rows = CellsThatFit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
        break;
    }
    // Cells along the start axis before the next line begins, and the grid actually used.
    const bool alongRows = startAxis == Axis::Horizontal;
    const int perLine = alongRows ? columns : rows;
    // The used block can be smaller than the constraint: 4 children in 3 fixed columns, filled
    // vertically, make 2 rows and so use only 2 columns.
    const int usedColumns = alongRows ? std::min(columns, count) : std::min(columns, CeilDiv(count, perLine));
    const int usedRows = alongRows ? std::min(rows, CeilDiv(count, perLine)) : std::min(rows, count);

    // The grid's upper-left corner, from the upper-left of the rectangle, growing down.
    const Vector2 required(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                           usedRows * cellSize.y + (usedRows - 1) * spacing.y);
    const int alignment = static_cast<int>(childAlignment);
    // The enum value is read as row * 3 + column: 5 gives 1.0 across and 0.5 down.
    const Vector2 along(static_cast<float>(alignment % 3) * 0.5f, static_cast<float>(alignment / 3) * 0.5f);
    // The spare room is shared out by `along`: width 500, left and right padding 10 each, and 320
    // required leave 160, so centring starts at 10 + 80 = 90.
    const Vector2 start(
        static_cast<float>(padding.left) + (size.x - static_cast<float>(padding.horizontal()) - required.x) * along.x,
        static_cast<float>(padding.top) + (size.y - static_cast<float>(padding.vertical()) - required.y) * along.y);

    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = alongRows ? i % perLine : i / perLine;
        int row = alongRows ? i / perLine : i % perLine;
        // Mirrored within the used columns, so with 3 of them column 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        const Vector2 corner = start + Vector2(column, row) * (cellSize + spacing);
        RectTransform& cell = *cells[static_cast<size_t>(i)];
        // Both anchors sit on one point, so sizeDelta is the full size. They are set before the
        // position because SetAnchoredPosition places against the reference point they define.
        cell.anchorMin = Vector2(0.0f, 1.0f);
        cell.anchorMax = Vector2(0.0f, 1.0f);
        cell.sizeDelta = cellSize;
        const Vector2 pivot = cell.pivot;
        // `corner` grows downwards but anchored y grows upwards, hence the signs. A 100-unit cell
        // at corner (110, 0) with a centred pivot goes to (160, -50).
        cell.SetAnchoredPosition(Vector2(corner.x + cellSize.x * pivot.x, -corner.y - cellSize.y * (1.0f - pivot.y)));
    }
}

REGISTER_COMPONENT(GridLayoutGroup, Behaviour, FIELD(GridLayoutGroup, padding), FIELD(GridLayoutGroup, cellSize),
                   FIELD(GridLayoutGroup, spacing), FIELD(GridLayoutGroup, startCorner),
                   FIELD(GridLayoutGroup, startAxis), FIELD(GridLayoutGroup, childAlignment),
                   FIELD(GridLayoutGroup, constraint), FIELD(GridLayoutGroup, constraintCount));
