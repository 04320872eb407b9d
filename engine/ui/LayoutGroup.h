#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Base of the layout groups: places its active children (except those whose LayoutElement
// ignores layout) inside its rect minus padding, aligned by childAlignment, and reports the
// sizes it needs to its own parent. Settings are plain fields: the layout rebuilder notices
// any change (and any child added, removed, activated or resized) at the end of the frame.
// LayoutRebuilder::ForceRebuildLayoutImmediate applies it at once.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The children this group places, in hierarchy order (read fresh).
    std::vector<RectTransform*> rectChildren() const;

    // ILayoutElement: the totals from the last calculation.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    uint64_t LayoutSignature() const override;

    // Asks for a rebuild at the end of this frame even when nothing visible changed.
    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Adds the group's own settings to a signature.
    virtual uint64_t HashSettings(uint64_t hash) const = 0;

    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    // Offset from the top-left (x right, y down) of content that needs `requiredSpaceWithoutPadding`.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 of the surplus space along the axis.
    float GetAlignmentOnAxis(int axis) const;

    // Anchors the child at the top-left and places it `pos` from the top-left edge along the
    // axis, keeping (first form) or setting its size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor = 1);
    static void SetChildAlongAxisWithSize(RectTransform* child, int axis, float pos, float size, float scaleFactor = 1);

    // Filled by CalculateLayoutInputHorizontal and used within the same rebuild.
    std::vector<RectTransform*> children_;

private:
    float totalMin_[2]{};
    float totalPreferred_[2]{};
    float totalFlexible_[2]{};
    bool registered_ = false;
};

}  // namespace engine::ui
