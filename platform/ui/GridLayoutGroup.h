#pragma once
// GridLayoutGroup: places the active children of its rectangle in a grid of equal
// cells, in child order, from `startCorner` along `startAxis`. Each child is
// anchored at the upper-left corner and sized to `cellSize`. The column count comes
// from the constraint (or, Flexible, from as many cells as fit the width); the grid
// as a whole sits in the padded rectangle as `childAlignment` says. The grid is
// arranged whenever the layout refresh walks its tree (see Canvas.h); enabling or
// disabling it, or changing its settings, counts as a change of the layout.

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/TextAnchor.h"

#include <vector>

template <class R>
struct RecordFields;

// Insets from the edges of a rectangle, canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    [[nodiscard]] int horizontal() const { return left + right; }
    [[nodiscard]] int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;

    static void Describe(RecordFields<RectOffset>& fields);
};

class GridLayoutGroup : public Behaviour {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    RectOffset padding;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;   // columns or rows for the fixed constraints; at least 1

    GridLayoutGroup();
    GridLayoutGroup(const GridLayoutGroup&) = delete;
    GridLayoutGroup& operator=(const GridLayoutGroup&) = delete;
    ~GridLayoutGroup() override;

    // Lays the children out now.
    void Arrange();
    // How many grids exist, so that the layout refresh can skip looking for them.
    [[nodiscard]] static int Live() { return static_cast<int>(Grids().size()); }
    // Counts a layout change (LayoutChanges) for every active grid whose settings
    // differ from those it last arranged with: the settings are plain fields.
    static void NoteChangedSettings();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Settings {
        RectOffset padding;
        Vector2 cellSize{0.0f};
        Vector2 spacing{0.0f};
        Corner startCorner = Corner::UpperLeft;
        Axis startAxis = Axis::Horizontal;
        TextAnchor childAlignment = TextAnchor::UpperLeft;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 0;
        bool operator==(const Settings&) const = default;
    };
    [[nodiscard]] Settings Current() const;
    static std::vector<GridLayoutGroup*>& Grids();

    Settings arrangedWith;
};

template <>
struct EnumNames<GridLayoutGroup::Corner> {
    static constexpr EnumName<GridLayoutGroup::Corner> values[] = {
        {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"}, {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
        {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"}, {GridLayoutGroup::Corner::LowerRight, "LowerRight"}};
};

template <>
struct EnumNames<GridLayoutGroup::Axis> {
    static constexpr EnumName<GridLayoutGroup::Axis> values[] = {
        {GridLayoutGroup::Axis::Horizontal, "Horizontal"}, {GridLayoutGroup::Axis::Vertical, "Vertical"}};
};

template <>
struct EnumNames<GridLayoutGroup::Constraint> {
    static constexpr EnumName<GridLayoutGroup::Constraint> values[] = {
        {GridLayoutGroup::Constraint::Flexible, "Flexible"},
        {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
        {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}};
};
