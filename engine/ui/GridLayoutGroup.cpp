/*
 * Measures and places children as equal cells. The two Calculate passes report how much room the
 * grid wants, working from the child count, the constraint and, for flexible rows, the width
 * already given. The horizontal set pass then sizes the children, and the vertical one places them
 * on both axes, since the start corner and fill direction need the final column and row counts
 * together. The passes share children_, which is read only after the base's horizontal calculation
 * has run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

namespace {
// Rounds up, so 7 children in 3 columns need 3 rows; no children give 0, and so does a divisor of
// 0 or less.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(children_.size());
    // A constraintCount below 1 is taken as 1.
    int fixed = std::max(1, constraintCount);
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, fixed);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for 4 columns, the square root 3.16 rounded up.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // Each column brings one spacing and the last is taken off again: 3 columns of 100 with
    // spacing 10 come to 320 plus padding. The -1 means no opinion on flexible size.
    SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(children_.size());
    int fixed = std::max(1, constraintCount);
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = fixed;
    } else {
        // Reads the width set by the horizontal pass, so this must run after it or the row count
        // is worked out for an old width.
        float width = rectTransform()->rect().width;
        // Adding one spacing makes up for the last column having none, and 0.001 absorbs rounding:
        // 320 wide with cells of 100 and spacing 10 gives 330.001 / 110, so 3 columns.
        int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = CeilDiv(count, cellCountX);
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(children_.size());
    if (axis == 0) {
        // Sizes only; positions need both axes and are set in the vertical pass.
        for (RectTransform* child : children_) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // The clamps below need an upper bound of at least 1, so an empty group must leave here.
    if (count == 0) return;

    Rect rect = rectTransform()->rect();
    int fixed = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = fixed;
        // With 5 columns, 12 children take 3 rows; 5 or fewer stay in the single row set above.
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = fixed;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        auto fit = [](float extent, float pad, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((extent - pad + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(rect.width, padding.horizontal(), cellSize.x, spacing.x);
        cellCountY = fit(rect.height, padding.vertical(), cellSize.y, spacing.y);
    }

    // Relies on the order of the Corner values: the remainder tells right from left, the quotient
    // lower from upper. LowerLeft is 2, giving cornerX 0 and cornerY 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    // The actual counts cover only the cells in use, so alignment and mirroring work on the filled
    // block: 3 children in a row with room for 5 give actualX 3.
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }

    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};

    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Filling from the right or bottom mirrors the index inside the used block: with 3
        // columns, px 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* child = children_[static_cast<size_t>(i)];
        SetChildAlongAxisWithSize(child, 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxisWithSize(child, 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

uint64_t GridLayoutGroup::HashSettings(uint64_t h) const {
    // The constant keeps a grid's digest apart from that of another kind of group, such as the
    // row, which mixes in 1.
    h = LayoutUtility::Mix(h, uint64_t{3});
    h = LayoutUtility::Mix(h, cellSize.x);
    h = LayoutUtility::Mix(h, cellSize.y);
    h = LayoutUtility::Mix(h, spacing.x);
    h = LayoutUtility::Mix(h, spacing.y);
    // Each value has its own bit range, so two different settings cannot cancel out;
    // constraintCount comes last because it has no small upper limit.
    uint64_t e = static_cast<uint64_t>(startCorner) | (static_cast<uint64_t>(startAxis) << 4) |
                 (static_cast<uint64_t>(constraint) << 8) | (static_cast<uint64_t>(constraintCount) << 16);
    return LayoutUtility::Mix(h, e);
}

}  // namespace engine::ui
