#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::render {
class Camera;
}  // namespace engine::render

namespace engine::ui {
class Image;
class Material;
}  // namespace engine::ui

// The spotlight of the guides, on a full-screen mask image: a dim with a round hole that starts
// wide open and closes in on `target`; taps on the target pass through the mask.
class GuideMask : public engine::Component {
public:
    static constexpr const char* kCenterProperty = "_Center";
    static constexpr const char* kRadiusProperty = "_Radius";
    static constexpr float kSmoothTime = 0.3f;
    // How far (mask units) the target's centre moves before the hole follows it.
    static constexpr float kFollowUnits = 1.0f;

    engine::Ref<engine::ui::Image> target;
    // The look to copy (a Spotlight material); a plain spotlight when unset.
    std::shared_ptr<engine::ui::Material> mat;

    float targetRadius = 0;
    float current = 0;
    float radiusVelocity = 0;

    const std::shared_ptr<engine::ui::Material>& maskMaterial() const { return maskMaterial_; }
    // The spotlight centre in the mask's local space (canvas units).
    engine::Vector2 center() const { return center_; }

    // Points the spotlight at `target` from a fully open start.
    void Restart();

    // Critically damped smoothing towards `to` (the usual game-engine SmoothDamp, no speed cap).
    static float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    // Points the hole and the hand at the target where it is now; false without one.
    bool Aim(bool log);
    engine::Vector2 ToMask(engine::Vector3 world, const engine::render::Camera* from) const;

    std::shared_ptr<engine::ui::Material> maskMaterial_;
    std::array<engine::Vector3, 4> corners_{};
    engine::Vector2 center_{};
};
