/*
 * Reports the size a grid of equal cells wants and places the children in it, one axis at a time.
 * Calc derives column and row counts from the constraint or the free space; SetCells counts again
 * from the current size, aligns the occupied block and turns each child's index into a cell. Both
 * rely on constraintCount being at least 1, which Load enforces for template values.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

void GridLayoutGroup::Load(TemplateFields& fields) {
    LayoutGroup::Load(fields);
    cellSize = fields.Vec2("cellSize", cellSize);
    spacing = fields.Vec2("spacing", spacing);
    const std::string corner = fields.String("startCorner", "UpperLeft");
    if (corner == "UpperLeft")
        startCorner = 0;
    else if (corner == "UpperRight")
        startCorner = 1;
    else if (corner == "LowerLeft")
        startCorner = 2;
    else if (corner == "LowerRight")
        startCorner = 3;
    else
        Log::Error("GridLayoutGroup: {}: unknown startCorner {}", fields.Context(), corner);
    // Anything but "Vertical" means horizontal, without an error; an unknown corner or constraint
    // is logged and leaves the current value.
    startAxisVertical = fields.String("startAxis", "Horizontal") == "Vertical";
    const std::string c = fields.String("constraint", "Flexible");
    if (c == "FixedColumnCount")
        constraint = Constraint::FixedColumnCount;
    else if (c == "FixedRowCount")
        constraint = Constraint::FixedRowCount;
    else if (c == "Flexible")
        constraint = Constraint::Flexible;
    else
        Log::Error("GridLayoutGroup: {}: unknown constraint {}", fields.Context(), c);
    constraintCount = std::max(1, fields.Int("constraintCount", constraintCount));
}

namespace {
// Rounds up so that a part-filled line counts: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

// One gap is added to the space because n cells have only n - 1 gaps: width 320, cell 100 and gap
// 10 give 330 / 110 = 3. The small addition keeps rounding from losing a cell that fits exactly,
// and at least one is returned.
int FitCount(float space, float cell, float gap) {
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

LayoutGroup::Totals GridLayoutGroup::Calc(int axis) const {
    const int n = static_cast<int>(Children().size());
    const float pad = PaddingOn(axis);
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minCols = prefCols = constraintCount;
        } else if (constraint == Constraint::FixedRowCount) {
            minCols = prefCols = CeilDiv(n, constraintCount);
        } else {
            // Flexible prefers a roughly square grid, so 10 children ask for 4 columns, while the
            // minimum stays at one.
            prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        return {pad + (cellSize.x + spacing.x) * minCols - spacing.x,
                pad + (cellSize.x + spacing.x) * prefCols - spacing.x, -1};
    }
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        // The row count depends on the current width, so the horizontal pass has to set that
        // before heights are asked for.
        const int cols = FitCount(OwnSize().x - PaddingOn(0), cellSize.x, spacing.x);
        rows = CeilDiv(n, cols);
    }
    const float h = pad + (cellSize.y + spacing.y) * rows - spacing.y;
    return {h, h, -1};
}

void GridLayoutGroup::SetCells(int axis) {
    const auto children = Children();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const glm::vec2 size = OwnSize();
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = constraintCount;
        cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = constraintCount;
        cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = FitCount(size.x - PaddingOn(0), cellSize.x, spacing.x);
        cellsY = FitCount(size.y - PaddingOn(1), cellSize.y, spacing.y);
    }
    // Limits the block to what the children can fill, so alignment ignores empty cells: with room
    // for 5 columns and 3 children, it is 3 wide and 1 high.
    int actualX, actualY;
    if (!startAxisVertical) {
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, actualX));
    } else {
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, actualY));
    }
    const glm::vec2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                             actualY * cellSize.y + (actualY - 1) * spacing.y);
    const float start = StartOffset(axis, required[axis]);
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 4 lands in column 1, row 1 when filling by rows; with 2 rows
        // filled by columns, it lands in column 2, row 0.
        int px, py;
        if (!startAxisVertical) {
            px = i % actualX;
            py = i / actualX;
        } else {
            px = i / actualY;
            py = i % actualY;
        }
        // The low bit of startCorner means right and the next bit means lower, so 3 mirrors both:
        // column 0 of 3 becomes column 2.
        if (startCorner % 2 == 1) px = actualX - 1 - px;
        if (startCorner / 2 == 1) py = actualY - 1 - py;
        const int p = axis == 0 ? px : py;
        SetChildAlongAxis(*children[i], axis, start + (cellSize[axis] + spacing[axis]) * p,
                          cellSize[axis]);
    }
}
