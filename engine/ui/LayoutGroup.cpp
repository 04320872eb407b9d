/*
 * Supplies what the layout groups share: collecting the children to place, positioning them from
 * the top-left corner, and digesting the inputs a layout depends on. In a rebuild the horizontal
 * calculation refreshes the child list first, and the later steps can reuse it. Concrete groups
 * store their totals per axis and place children through the static helpers, one axis at a time.
 * Enabling registers the group with the world's LayoutRebuilder, which compares signatures to
 * decide when to lay it out again.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject()->children()) {
        if (!child->activeInHierarchy()) continue;
        RectTransform* rt = child->rectTransform();
        if (!rt || LayoutUtility::IgnoresLayout(rt)) continue;
        out.push_back(rt);
    }
    return out;
}

// Runs before the other steps of a rebuild, so the raw pointers kept here are refreshed each time
// rather than carried over from an earlier layout.
void LayoutGroup::CalculateLayoutInputHorizontal() { children_ = rectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalIndex(childAlignment) * 0.5f : VerticalIndex(childAlignment) * 0.5f;
}

// With a width of 200, padding.left 10, padding.horizontal() 20 and content of 100, the surplus is
// 80, so centred content starts at 10 + 40 = 50. Content that is too large gives a negative
// surplus, and centring then moves the start back before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    Rect r = rectTransform()->rect();
    float available = axis == 0 ? r.width : r.height;
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Point anchors at the parent's top-left, keeping the child's current size on both axes (the
// other axis is placed in its own pass).
static void AnchorTopLeft(RectTransform* child) {
    if (child->anchorMin() == Vector2{0, 1} && child->anchorMax() == Vector2{0, 1}) return;
    // Read before the anchors move: sizeDelta is relative to the anchor span, and equals the size
    // only once both anchors coincide.
    Rect r = child->rect();
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({r.width, r.height});
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) {
    if (!child) return;
    // The size as it is now (before re-anchoring), so a stretched child keeps its size.
    Rect r = child->rect();
    SetChildAlongAxisWithSize(child, axis, pos, axis == 0 ? r.width : r.height, scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithSize(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
    if (!child) return;
    // Must come before sizeDelta and anchoredPosition are read, since both depend on the anchors.
    AnchorTopLeft(child);
    Vector2 sd = child->sizeDelta();
    Vector2 ap = child->anchoredPosition();
    Vector2 pivot = child->pivot();
    if (axis == 0) {
        sd.x = size;
        // The anchored position locates the pivot, not the edge: pos 10, size 100, pivot 0.5 and
        // scale 1 give 60. The scale affects this offset but not the stored size.
        ap.x = pos + size * pivot.x * scaleFactor;
    } else {
        sd.y = size;
        // Layout positions grow downwards while anchored y grows upwards, hence the negation. The
        // pivot is measured from the bottom, so 1 - pivot.y is its distance from the top edge.
        ap.y = -pos - size * (1 - pivot.y) * scaleFactor;
    }
    child->SetSizeDelta(sd);
    child->SetAnchoredPosition(ap);
}

uint64_t LayoutGroup::LayoutSignature() const {
    uint64_t h = HashSettings(LayoutUtility::kSeed);
    h = LayoutUtility::Mix(h, padding.left);
    h = LayoutUtility::Mix(h, padding.right);
    h = LayoutUtility::Mix(h, padding.top);
    h = LayoutUtility::Mix(h, padding.bottom);
    h = LayoutUtility::Mix(h, static_cast<uint64_t>(childAlignment));
    Rect r = rectTransform()->rect();
    h = LayoutUtility::Mix(h, r.width);
    h = LayoutUtility::Mix(h, r.height);
    // Reads the children afresh instead of using children_, so additions, removals and reordering
    // since the last rebuild alter the digest.
    for (RectTransform* child : rectChildren()) {
        h = LayoutUtility::Mix(h, static_cast<uint64_t>(child->GetInstanceID()));
        Rect cr = child->rect();
        h = LayoutUtility::Mix(h, cr.width);
        h = LayoutUtility::Mix(h, cr.height);
        Vector3 s = child->localScale();
        h = LayoutUtility::Mix(h, s.x);
        h = LayoutUtility::Mix(h, s.y);
        for (int axis = 0; axis < 2; ++axis) {
            auto sizes = LayoutUtility::GetSizes(child, axis);
            h = LayoutUtility::Mix(h, sizes.min);
            h = LayoutUtility::Mix(h, sizes.preferred);
            h = LayoutUtility::Mix(h, sizes.flexible);
        }
    }
    return h;
}

void LayoutGroup::SetDirty() {
    if (registered_ && gameObject()->world()) gameObject()->world()->Service<LayoutRebuilder>().MarkDirty(this);
}

void LayoutGroup::OnEnable() {
    // Without a world the group stays unregistered, and SetDirty then does nothing.
    if (World* w = gameObject()->world()) {
        w->Service<LayoutRebuilder>().Register(this, this);
        registered_ = true;
    }
}

void LayoutGroup::OnDisable() {
    if (registered_) {
        if (World* w = gameObject()->world()) w->Service<LayoutRebuilder>().Unregister(this);
        registered_ = false;
    }
}

}  // namespace engine::ui
