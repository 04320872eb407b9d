/*
 * Moves a content rect within a view by dragging, wheel or normalized position, and lets it coast
 * or spring back. Input handlers move the content at once; LateUpdate then applies inertia or
 * elasticity, measures velocity during a drag and reports changes. Both work from viewBounds_ and
 * contentBounds_, kept in the view's local space. UpdateBounds must refresh these after anything
 * moves or resizes and before CalculateOffset reads them.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

// A critically damped spring toward `target` (the usual game-engine SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives about 0.368.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // A step that would pass the target lands on it with no speed left, so the spring never swings
    // to the other side.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
    }
    return output;
}

// Returns a reference so that loops over both axes can assign to the chosen component.
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return rectTransform();
}

// Forgets the recorded state, so the first LateUpdate after enabling raises no onValueChanged.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
    // Without this reset, a drag cut short by disabling would resume in OnDrag after the component
    // is enabled again.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

// Runs layout still pending for the content, because bounds taken before it would use an outdated
// size.
void ScrollRect::EnsureLayoutHasRebuilt() const {
    RectTransform* c = content.get();
    if (!c) return;
    if (World* w = c->gameObject()->world()) w->Service<LayoutRebuilder>().RebuildPending(c);
}

ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content.get();
    RectTransform* view = viewRect();
    if (!c || !view) return {};
    // Going through world corners accounts for any scale or rotation between content and view.
    auto corners = c->GetWorldCorners();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    for (auto& w : corners) {
        Vector3 p = view->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = {vr.min(), vr.max()};
    contentBounds_ = ContentBoundsInView();
    if (!content) return;
    // Content smaller than the view behaves as if it were view-sized around its pivot, so it
    // rests where its pivot says (a top-pivoted list sits at the top).
    Vector2 size = contentBounds_.size();
    Vector2 center = contentBounds_.center();
    Vector2 pivot = content->pivot();
    Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (Axis(excess, axis) > 0) {
            // Take a view from 0 to 100 and content from 60 to 100 with pivot 1. The excess is 60,
            // so the centre moves from 80 to 50 and the padded bounds become 0 to 100, which
            // leaves nothing to correct.
            Axis(center, axis) -= Axis(excess, axis) * (Axis(pivot, axis) - 0.5f);
            Axis(size, axis) = Axis(viewBounds_.size(), axis);
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the shift that closes any gap between the content's edge and the view's after moving by
// `delta`. With a view from 0 to 100, content from 0 to 300 moved by 20 leaves a gap of 20 on the
// left, so the offset is -20. Content padded by UpdateBounds is at least view-sized, so a gap
// opens on one side at a time.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 lo = contentBounds_.min, hi = contentBounds_.max;
    if (horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        float maxOffset = viewBounds_.max.x - hi.x;
        float minOffset = viewBounds_.min.x - lo.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        float maxOffset = viewBounds_.max.y - hi.y;
        float minOffset = viewBounds_.min.y - lo.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Resistance grows with the pull, and the result approaches viewSize without reaching it: 100
    // over in a view of 100 gives about 35.5.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

Vector2 ScrollRect::ViewToContentParent(Vector2 v) const {
    RectTransform* c = content.get();
    RectTransform* view = viewRect();
    if (!c || !view) return v;
    Transform* parent = c->parent();
    // The anchored position lives in the parent's space, so a direct child of the view needs no
    // conversion. Otherwise the vector goes through world space, without translation since it is a
    // movement.
    if (parent == view) return v;
    Vector2 world = view->localToWorldMatrix().ApplyVector(v);
    return parent ? parent->localToWorldMatrix().Inverse().ApplyVector(world) : world;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // An axis that doesn't scroll keeps its coordinate, whatever the caller asked for.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!(position == current)) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::GetNormalizedPosition(int axis) const {
    UpdateBounds();
    float contentSize = Axis(contentBounds_.size(), axis);
    float viewSize = Axis(viewBounds_.size(), axis);
    float viewMin = Axis(viewBounds_.min, axis);
    float contentMin = Axis(contentBounds_.min, axis);
    // Content that fits has no range to divide by, so the answer is one end or the other.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    // 0 is the left or bottom end and 1 the right or top: content of 300 starting at -50 under a
    // view from 0 to 100 gives 50 / 200 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = Axis(contentBounds_.size(), axis) - Axis(viewBounds_.size(), axis);
    // Inverts GetNormalizedPosition: value 0.25 with 200 hidden and the view starting at 0 puts
    // the content's start at -50.
    float wantedMin = Axis(viewBounds_.min, axis) - value * hidden;
    float shift = wantedMin - Axis(contentBounds_.min, axis);
    if (std::fabs(shift) <= 0.01f) return;
    Vector2 inView{};
    Axis(inView, axis) = shift;
    c->SetAnchoredPosition(c->anchoredPosition() + ViewToContentParent(inView));
    // Leftover velocity would carry the content away from the position just set.
    Axis(velocity_, axis) = 0;
    UpdateBounds();
}

bool ScrollRect::ScreenToView(const PointerEventData& eventData, Vector2& local) const {
    // Uses the camera from the press, so a drag keeps one mapping even when the pointer moves over
    // another canvas.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                    eventData.pressEventCamera(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing stops content that is still coasting, before any drag begins.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    if (content) {
        UpdateBounds();
        Vector2 local;
        if (ScreenToView(eventData, local)) {
            // OnDrag measures from these two starting points and not from the previous event, so
            // rounding and edge corrections don't add up, and the content meets the cursor again
            // when it returns.
            pointerStartLocalCursor_ = local;
            contentStartPosition_ = content->anchoredPosition();
            dragging_ = true;
        }
    }
    onBeginDrag.Invoke(eventData);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content)
        return;
    Vector2 local;
    if (!ScreenToView(eventData, local)) return;
    UpdateBounds();
    Vector2 pointerDelta = ViewToContentParent(local - pointerStartLocalCursor_);
    Vector2 position = contentStartPosition_ + pointerDelta;
    // Where the content would be, measured in view space, against the bounds.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The offset has pulled the content fully back to its edge; elastic movement gives part of
    // that back. In a view of 100, dragging 100 too far leaves the content about 35.5 past the
    // edge.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // velocity_ is kept, so the content coasts on from the speed LateUpdate measured.
    dragging_ = false;
    onEndDrag.Invoke(eventData);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y *= -1;
    if (vertical && !horizontal) {
        // A list that scrolls one way also accepts the other wheel axis when that is stronger: (3,
        // -1) scrolls a vertical list by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    scrolling_ = true;
    Vector2 position = content->anchoredPosition() + ViewToContentParent(delta * scrollSensitivity);
    // Clamped content stops at the edge here. Elastic content may pass it, and LateUpdate springs
    // it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Unscaled time keeps scrolling alive while the game's time scale is 0.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                float speed = Axis(velocity_, axis);
                // The spring is three times softer in a frame with wheel input, so it doesn't
                // fight the wheel.
                float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
                float from = Axis(c->anchoredPosition(), axis);
                Axis(position, axis) = SmoothDamp(from, from + Axis(offset, axis), speed, smoothTime, dt);
                // Speeds below one unit per second become 0; otherwise the decay would go on
                // without ever quite ending.
                if (std::fabs(speed) < 1) speed = 0;
                Axis(velocity_, axis) = speed;
            } else if (inertia) {
                float& v = Axis(velocity_, axis);
                // decelerationRate is the share of speed kept after one second, so the result
                // doesn't depend on frame rate: 0.25 over 0.5 s keeps half, and two such steps
                // keep a quarter.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(position, axis) += v * dt;
            } else {
                Axis(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            UpdateBounds();
            // Coasting may have gone past an edge, so the new position is corrected before it is
            // applied.
            position += CalculateOffset(position - c->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Must run before prevPosition_ is updated below, or the difference would be 0.
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blending evens out jumpy pointer input: at 0.02 s a frame, the new speed counts for a
        // fifth.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->anchoredPosition() == prevPosition_)) {
        bool first = !hasPrev_;
        // The state is recorded before the event is raised, so content moved by a handler shows up
        // as a change in the next frame.
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition();
        hasPrev_ = true;
        // The first frame only records where things are.
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

}  // namespace engine::ui
