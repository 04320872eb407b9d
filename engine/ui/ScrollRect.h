#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Event.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

class PointerEventData;

// Scrolls a content rect inside a viewport by dragging (with inertia) and by the mouse wheel.
// Positions are the content's anchoredPosition; bounds are compared in the viewport's space.
//
// normalizedPosition: 0 shows the content's left / bottom edge, 1 its right / top edge
// (so a vertical list starts at 1, the top); content no larger than the view reads 0 (its
// bottom is in view). Setting it lays out pending content first and moves it at once;
// onValueChanged reports the new position in LateUpdate of the frame it changed.
//
// Drags are forwarded: onBeginDrag / onEndDrag run after the scroll view handled them (other
// handler components on the same object receive the events from the EventSystem too).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // The visible area; null uses the scroll view's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Time (seconds) an elastic overshoot takes to settle back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Velocity kept after one second of free movement.
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 1;

    Event<Vector2> onValueChanged;
    Event<PointerEventData&> onBeginDrag;
    Event<PointerEventData&> onEndDrag;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return GetNormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return GetNormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // Ends inertia and elastic movement where the content is now.
    void StopMovement() { velocity_ = {}; }

    // The visible rect (viewport or own).
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };

    float GetNormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void EnsureLayoutHasRebuilt() const;
    void UpdateBounds() const;
    Bounds ContentBoundsInView() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    // A vector in the view's local space expressed in the content parent's space.
    Vector2 ViewToContentParent(Vector2 v) const;
    bool ScreenToView(const PointerEventData& eventData, Vector2& local) const;
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 velocity_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_{};
    Vector2 contentStartPosition_{};
    mutable Bounds viewBounds_{};
    mutable Bounds contentBounds_{};
    Bounds prevViewBounds_{};
    Bounds prevContentBounds_{};
    Vector2 prevPosition_{};
    bool hasPrev_ = false;
};

}  // namespace engine::ui
