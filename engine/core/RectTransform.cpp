/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle,
 * with the parent's rect as input. Since rect() asks the parent for its own rect(), sizes resolve
 * from the root down, and each result is kept until the placement version changes. The setters
 * work backwards from a wanted edge, size or position to the stored fields.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    const Transform* p = parent();
    if (const RectTransform* rp = p ? p->asRect() : nullptr) return rp->rect();
    return {};
}

// The point between the two anchors at the pivot's fraction, in the parent's space. With a parent
// from -100 to 100, anchors 0.25 and 0.75 and pivot 0, x is -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 aMin = parent.min() + Vector2::Scale(anchorMin_, parent.size());
    Vector2 aMax = parent.min() + Vector2::Scale(anchorMax_, parent.size());
    return aMin + Vector2::Scale(aMax - aMin, pivot_);
}

Vector3 RectTransform::localPosition() const {
    Vector2 p = AnchorReference(ParentRect()) + anchoredPosition_;
    return {p.x, p.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Assign(anchoredPosition_, Vector2{p.x, p.y} - AnchorReference(ParentRect()));
    Assign(localPosition_.z, p.z);
}

Rect RectTransform::rect() const {
    // Relies on the placement version moving when the parent's rect changes too. Parent width 200,
    // anchors 0 to 1, sizeDelta -20 and pivot 0.5 give width 180 and xMin -90.
    if (rectVersion_ != placementVersion()) {
        Rect parent = ParentRect();
        Vector2 anchorSpan = Vector2::Scale(anchorMax_ - anchorMin_, parent.size());
        Vector2 size = anchorSpan + sizeDelta_;
        rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        rectVersion_ = placementVersion();
    }
    return rect_;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Keeps offsetMax where it is. With pivot 0.5, size 100 and position 0, moving this edge from -50
// to -30 gives size 80 and position 10, so the upper edge stays at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Assign(sizeDelta_, sizeDelta_ - offset);
    Assign(anchoredPosition_, anchoredPosition_ + Vector2::Scale(offset, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Assign(sizeDelta_, sizeDelta_ + offset);
    Assign(anchoredPosition_, anchoredPosition_ + Vector2::Scale(offset, pivot_));
}

// The pivot can stay as it is: with zero offsets the rect covers the parent for any pivot.
void RectTransform::StretchToParent() {
    Assign(anchorMin_, Vector2{0, 0});
    Assign(anchorMax_, Vector2{1, 1});
    Assign(sizeDelta_, Vector2{0, 0});
    Assign(anchoredPosition_, Vector2{0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = axis == 0 ? ParentRect().width : ParentRect().height;
    float span = axis == 0 ? (anchorMax_.x - anchorMin_.x) : (anchorMax_.y - anchorMin_.y);
    // Takes off the part the anchors already supply: size 150 with anchors 0.25 to 0.75 in a
    // parent of 200 stores 150 - 100 = 50.
    Assign(axis == 0 ? sizeDelta_.x : sizeDelta_.y, size - span * parentSize);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin()}, Vector3{r.xMin(), r.yMax()}, Vector3{r.xMax(), r.yMax()},
            Vector3{r.xMax(), r.yMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Affine2D m = localToWorldMatrix();
    float z = position().z;  // both from the kept world placement
    for (auto& c : corners) {
        Vector2 p = m.Apply({c.x, c.y});
        c = {p.x, p.y, z};
    }
    return corners;
}

}  // namespace engine
