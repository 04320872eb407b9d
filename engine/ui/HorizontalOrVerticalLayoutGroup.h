#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Shared logic of the horizontal and vertical groups: children side by side along the main
// axis with `spacing` between them, each aligned in the group's extent on the other axis.
//
// childControlWidth/Height: the group sets the children's sizes from their min, preferred and
// flexible sizes (otherwise their sizes are kept and only positions set).
// childForceExpandWidth/Height: children take a share of spare space as if flexible.
// childScaleWidth/Height: the children's local scale counts towards the space they take.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    // Place the last child first.
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    uint64_t HashSettings(uint64_t hash) const override;

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    float ScaleOf(RectTransform* child, int axis) const;
};

}  // namespace engine::ui
