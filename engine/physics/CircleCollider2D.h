#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine::physics {

class PhysicsWorld;

// A circle placed through its object's transform: the world centre is
// transform()->TransformPoint(offset) and the world radius is radius scaled by the larger of
// |lossyScale.x| and |lossyScale.y|. While active and enabled it owns a static Box2D body with
// one circle fixture in the world's PhysicsWorld; the body goes away on OnDisable, so disabled
// colliders, inactive objects and destroyed objects never answer queries.
class CircleCollider2D : public Component {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vector2 offset = {}, bool isTrigger = false);
    ~CircleCollider2D() override;

    float radius() const { return radius_; }
    // Negative radii count as zero. Cheap: the body is refreshed at the next query or frame.
    void SetRadius(float radius);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

    // The circle in world space as the transform places it now.
    Vector2 worldCenter() const;
    float worldRadius() const;
    bool OverlapPoint(Vector2 point) const;

    // The Box2D body while registered (nullptr when disabled or inactive).
    b2Body* body() const { return body_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ComputeWorldCircle(Vector2& center, float& radius) const;
    void MarkDirty();

    float radius_ = 0.5f;
    Vector2 offset_{};
    bool isTrigger_ = false;

    // Owned by PhysicsWorld while registered.
    PhysicsWorld* physics_ = nullptr;
    b2Body* body_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    Vector2 syncedCenter_{};
    float syncedRadius_ = 0;
    std::uint64_t order_ = 0;  // registration order: queries answer in this order
    int index_ = -1;           // slot in PhysicsWorld's collider list
    bool dirty_ = false;
};

}  // namespace engine::physics
