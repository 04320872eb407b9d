/*
 * Drives a round hole in a mask material: Aim works out the centre and the final radius from the
 * target's corners, Restart opens the hole wide, and Update shrinks it frame by frame. Positions
 * and radii are in the mask's local space, so everything in the world passes through ToMask first.
 * Restart must run after the target is set, since it also points the EventPermeate on this object
 * at it.
 */
#include "foundation/GuideMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/EventPermeate.h"

namespace {
// Null without a parent canvas. The camera is taken from the root canvas, so nested canvases share
// it.
const engine::render::Camera* EventCameraOf(const engine::Component* c) {
    auto* canvas = c ? c->GetComponentInParent<engine::ui::Canvas>() : nullptr;
    return canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
}
}  // namespace

void GuideMask::Awake() {
    // Works on a copy, so writing the centre and radius does not alter the material in mat.
    maskMaterial_ = std::make_shared<engine::ui::Material>(mat ? *mat : engine::ui::Material(engine::ui::Material::kSpotlight));
    if (auto* image = GetComponent<engine::ui::Image>()) image->SetMaterial(maskMaterial_);
}

// The cubic polynomial approximates exp(-x). From 100 to 0 at rest, with smoothTime 0.3 and
// deltaTime 0.1, x is 0.667 and decay 0.513, so the result is about 85.5 and the velocity about
// -228. The caller must keep velocity between calls. A deltaTime of 0 changes nothing, and the
// floor on smoothTime prevents a division by zero.
float GuideMask::SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = from - to;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return to + (change + temp) * decay;
}

void GuideMask::Restart() {
    // Aim comes first because the distances below are measured from the centre it sets.
    if (!Aim(true)) return;
    // Start wide open: at least as far as the farthest corner of the mask.
    for (auto& corner : rectTransform()->GetWorldCorners()) {
        engine::Vector2 local = ToMask(corner, EventCameraOf(this));
        current = std::max(current, engine::Vector2::Distance(center_, local));
    }
    radiusVelocity = 0;
    if (maskMaterial_) maskMaterial_->SetFloat(kRadiusProperty, current);
}

// Uses two cameras: `from` takes the world point to the screen, and the mask's own camera takes it
// into the mask, as the target may sit on another canvas.
engine::Vector2 GuideMask::ToMask(engine::Vector3 world, const engine::render::Camera* from) const {
    engine::Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(from, world);
    engine::Vector2 local;
    engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screen, EventCameraOf(this),
                                                                         local);
    return local;
}

// `log` is true just for Restart: it also gates handing the target to EventPermeate, so the
// follow-up calls from Update move the hole and marker only.
bool GuideMask::Aim(bool log) {
    auto* maskRect = rectTransform();
    auto* targetImage = target.get();
    if (!maskRect || !targetImage || !targetImage->rectTransform()) return false;
    if (log)
        if (auto* permeate = GetComponent<EventPermeate>())
            permeate->target = engine::Ref<engine::GameObject>(targetImage->gameObject());

    const engine::render::Camera* targetCamera = EventCameraOf(targetImage);
    corners_ = targetImage->rectTransform()->GetWorldCorners();
    engine::Vector2 c0 = ToMask(corners_[0], targetCamera), c2 = ToMask(corners_[2], targetCamera);
    // Half the diagonal, so the circle reaches the corners: a 60 by 80 target gives a radius of
    // 50.
    targetRadius = engine::Vector2::Distance(c0, c2) / 2;
    engine::Vector3 mid{(corners_[0].x + corners_[3].x) / 2, (corners_[0].y + corners_[1].y) / 2, corners_[0].z};
    center_ = ToMask(mid, targetCamera);
    if (maskMaterial_) maskMaterial_->SetVector(kCenterProperty, {center_.x, center_.y, 0});

    // The first child, if there is one, serves as the marker placed on the target.
    if (gameObject()->childCount() > 0) {
        auto* marker = gameObject()->GetChild(0)->transform();
        marker->SetPosition(targetImage->transform()->position());
        if (log)
            engine::Log::Info("GuideMask: target at ({:.2f}, {:.2f}), marker at ({:.2f}, {:.2f})",
                              targetImage->transform()->position().x, targetImage->transform()->position().y,
                              marker->position().x, marker->position().y);
    }
    return true;
}

void GuideMask::Update() {
    // The target moved on the mask (a resize, a layout change): the hole and the hand follow
    // it. A pulse in place (the target scaling about its centre) is not a move.
    if (auto* targetImage = target.get(); targetImage && targetImage->rectTransform() && rectTransform()) {
        // The same midpoint formula as in Aim, so an unmoved target compares as distance 0.
        auto corners = targetImage->rectTransform()->GetWorldCorners();
        engine::Vector3 mid{(corners[0].x + corners[3].x) / 2, (corners[0].y + corners[1].y) / 2, corners[0].z};
        engine::Vector2 now = ToMask(mid, EventCameraOf(targetImage));
        if (engine::Vector2::Distance(now, center_) > kFollowUnits) Aim(false);
    }
    float next = SmoothDamp(current, targetRadius, radiusVelocity, kSmoothTime, engine::Time::deltaTime());
    // Once the radius has settled, the material is no longer written each frame.
    if (!engine::Mathf::Approximately(next, current)) {
        current = next;
        if (maskMaterial_) maskMaterial_->SetFloat(kRadiusProperty, current);
    }
}
