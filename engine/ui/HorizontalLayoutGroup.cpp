/*
 * Runs the shared row and column logic with axis 0 as the main axis; the base's horizontal
 * calculation must come first because CalcAlongAxis walks children_.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

uint64_t HorizontalLayoutGroup::HashSettings(uint64_t h) const {
    // The 1 marks the digest as a row's, so equal settings in another kind of group hash
    // differently.
    return HorizontalOrVerticalLayoutGroup::HashSettings(LayoutUtility::Mix(h, uint64_t{1}));
}

}  // namespace engine::ui
