/*
 * Measures and places children one axis at a time, with the same two methods serving rows and
 * columns. CalcAlongAxis adds up the children's sizes on the main axis, or takes the largest on
 * the cross axis, and stores the totals. SetChildrenAlongAxis reads the main-axis totals back to
 * divide the rect's real size, so it must run after the calculation for the same children. Both
 * take child sizes from GetChildSizes and ScaleOf, which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

float HorizontalOrVerticalLayoutGroup::ScaleOf(RectTransform* child, int axis) const {
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    if (!useScale) return 1;
    Vector3 s = child->localScale();
    return axis == 0 ? s.x : s.y;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled reports its current size as both min and preferred, so
    // squeezing the group never shrinks its slot.
    if (!controlSize) {
        Rect r = child->rect();
        min = axis == 0 ? r.width : r.height;
        preferred = min;
        flexible = 0;
    } else {
        auto sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    }
    // Applied to uncontrolled children too: their slot grows with spare space while their own size
    // stays as it is.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;

    // True when this axis is across the row/column (every child spans it on its own).
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : children_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = ScaleOf(child, axis);
        min *= scale;
        preferred *= scale;
        flexible *= scale;
        if (alongOtherAxis) {
            // Across the axis children overlap in extent, so the largest one decides. Padding is
            // added to each before comparing because the totals already start from it.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing per child, one too many: three children of 50 with spacing 10 and
    // padding 20 make 200, then 190. An empty group has none to take back.
    if (!alongOtherAxis && !children_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A child may report a preferred size below its min, so the total is raised to keep min <=
    // preferred for the interpolation in SetChildrenAlongAxis.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect rect = rectTransform()->rect();
    float size = axis == 0 ? rect.width : rect.height;
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    int count = static_cast<int>(children_.size());

    // Reversing changes only the order in which children are visited; positions still run from the
    // left or top.
    auto childAt = [&](int i) { return children_[static_cast<size_t>(reverseArrangement ? count - 1 - i : i)]; };

    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = ScaleOf(child, axis);
            // With 200 inside the padding, min 50 and preferred 120, a rigid child gets 120 and a
            // flexible one 200. With only 30 inside it keeps its min of 50 and overflows. The
            // inner max keeps the clamp's bounds in order.
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float startOffset = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithSize(child, axis, startOffset, required, scale);
            } else {
                Rect cr = child->rect();
                float own = axis == 0 ? cr.width : cr.height;
                // The child keeps its size and is aligned within its slot: 100 wide in a slot of
                // 200 at alignment 0.5, it moves 50 further.
                float offsetInCell = (required - own) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    // Spare space goes to one of two uses. With no flexible child it shifts the whole block by the
    // alignment, using the preferred total without the padding it includes. Otherwise it is shared
    // by weight: 90 spare over a total of 3 gives 30 per unit, so a child of weight 2 grows by 60.
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Between the two totals every child moves the same fraction from min to preferred: totals 100
    // and 300 in a size of 200 give 0.5, so a child of 20 to 100 gets 60. Equal totals are skipped
    // to avoid dividing by zero, and below the min total the factor stays 0 and children overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);

    for (int i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = ScaleOf(child, axis);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithSize(child, axis, pos, childSize, scale);
        } else {
            Rect cr = child->rect();
            float own = axis == 0 ? cr.width : cr.height;
            float offsetInCell = (childSize - own) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled slot, not the child's own size, so room reserved for an
        // uncontrolled child stays empty around it.
        pos += childSize * scale + spacing;
    }
}

uint64_t HorizontalOrVerticalLayoutGroup::HashSettings(uint64_t h) const {
    h = LayoutUtility::Mix(h, spacing);
    // One bit per switch keeps every combination distinct. A new setting that affects layout has
    // to be mixed in here as well, or changing it leaves this digest the same.
    uint64_t flags = (childControlWidth ? 1u : 0u) | (childControlHeight ? 2u : 0u) |
                     (childForceExpandWidth ? 4u : 0u) | (childForceExpandHeight ? 8u : 0u) |
                     (childScaleWidth ? 16u : 0u) | (childScaleHeight ? 32u : 0u) |
                     (reverseArrangement ? 64u : 0u);
    return LayoutUtility::Mix(h, flags);
}

}  // namespace engine::ui
