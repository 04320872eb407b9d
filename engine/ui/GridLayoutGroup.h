#pragma once
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in a grid of equal cells (each child is sized to cellSize). Cells fill along
// startAxis from startCorner; the column or row count is fixed by the constraint or, when
// Flexible, as many as fit the rect.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    uint64_t HashSettings(uint64_t hash) const override;

private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace engine::ui
