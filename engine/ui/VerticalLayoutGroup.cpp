/*
 * Lays out children in a column by handing each pass to the shared base class, with axis 0 for
 * horizontal, 1 for vertical, and `true` to select the vertical arrangement.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// Mixes in a constant before the shared settings, so the hash depends on the kind of group as well
// as on its values.
uint64_t VerticalLayoutGroup::HashSettings(uint64_t h) const {
    return HorizontalOrVerticalLayoutGroup::HashSettings(LayoutUtility::Mix(h, uint64_t{2}));
}

}  // namespace engine::ui
