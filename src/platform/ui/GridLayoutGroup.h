#pragma once
// GridLayoutGroup: children in cells of cellSize, `spacing` apart, filled row by row
// (startAxis "Horizontal") or column by column ("Vertical") from startCorner ("UpperLeft",
// "UpperRight", "LowerLeft", "LowerRight"). constraint "Flexible" fits as many columns as the
// width allows; "FixedColumnCount" / "FixedRowCount" use constraintCount. Every child is sized
// to the cell. Template keys: cellSize, spacing, startCorner, startAxis, constraint,
// constraintCount, plus the LayoutGroup keys. Main thread only.
#include "platform/ui/LayoutGroup.h"

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    int startCorner = 0;  // 0 upper left, 1 upper right, 2 lower left, 3 lower right
    bool startAxisVertical = false;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }
    const char* TypeName() const override { return "GridLayoutGroup"; }
    void Load(TemplateFields& fields) override;

protected:
    Totals Calc(int axis) const override;

private:
    void SetCells(int axis);
};
