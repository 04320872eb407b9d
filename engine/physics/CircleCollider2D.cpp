#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

CircleCollider2D::CircleCollider2D(float radius, Vector2 offset, bool isTrigger)
    : radius_(std::max(0.0f, radius)), offset_(offset), isTrigger_(isTrigger) {}

CircleCollider2D::~CircleCollider2D() {
    // OnDisable normally removed the body already; this covers an unusual teardown path.
    if (physics_) physics_->Remove(this);
}

void CircleCollider2D::SetRadius(float radius) {
    radius = std::max(0.0f, radius);
    if (radius == radius_) return;
    radius_ = radius;
    MarkDirty();
}

void CircleCollider2D::SetOffset(Vector2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    MarkDirty();
}

void CircleCollider2D::SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

void CircleCollider2D::MarkDirty() {
    if (physics_) physics_->MarkDirty(this);
}

// The same placement as TransformPoint(offset) and lossyScale, walked once up the parent
// chain without building matrices: this runs for every collider before each query.
void CircleCollider2D::ComputeWorldCircle(Vector2& center, float& radius) const {
    // From the transform's kept world placement: the physics syncs every collider every frame.
    const Transform* t = transform();
    center = t->localToWorldMatrix().Apply(offset_);
    Vector3 s = t->lossyScale();
    radius = radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
}

Vector2 CircleCollider2D::worldCenter() const {
    Vector2 c;
    float r;
    ComputeWorldCircle(c, r);
    return c;
}

float CircleCollider2D::worldRadius() const {
    Vector2 c;
    float r;
    ComputeWorldCircle(c, r);
    return r;
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    Vector2 c;
    float r;
    ComputeWorldCircle(c, r);
    Vector2 d = point - c;
    float reach = r + PhysicsWorld::kTouchEpsilon;
    return d.x * d.x + d.y * d.y <= reach * reach;
}

void CircleCollider2D::OnEnable() {
    World* world = gameObject()->world();
    if (!world) world = World::CurrentOrNull();
    if (world) world->Service<PhysicsWorld>().Add(this);
}

void CircleCollider2D::OnDisable() {
    if (physics_) physics_->Remove(this);
}

}  // namespace engine::physics
