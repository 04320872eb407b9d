#pragma once
#include <array>

#include "engine/core/Transform.h"

namespace engine {

// A Transform placed inside its parent's rectangle by anchors, pivot, anchored position and
// size delta. The local position follows from those and the parent's rect.
class RectTransform : public Transform {
public:
    RectTransform* asRect() override { return this; }
    const RectTransform* asRect() const override { return this; }
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { Assign(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { Assign(anchorMax_, v); }
    void SetAnchors(Vector2 min, Vector2 max) {
        Assign(anchorMin_, min);
        Assign(anchorMax_, max);
    }
    void SetPivot(Vector2 v) { Assign(pivot_, v); }
    void SetAnchoredPosition(Vector2 v) { Assign(anchoredPosition_, v); }
    void SetSizeDelta(Vector2 v) { Assign(sizeDelta_, v); }

    // Edges relative to the anchors: offsetMin = lower-left, offsetMax = upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Stretch to fill the parent (anchors 0..1, zero offsets).
    void StretchToParent();
    // Size along an axis while keeping anchors (0 = horizontal, 1 = vertical).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space, its origin at the pivot.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // A root rect (a canvas) has no parent rect to anchor in; its size is set directly.
    Rect ParentRect() const;

private:
    Vector2 AnchorReference(const Rect& parent) const;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    // rect(), kept like the world placement until the placement version moves.
    mutable Rect rect_;
    mutable std::uint64_t rectVersion_ = 0;
};

}  // namespace engine
