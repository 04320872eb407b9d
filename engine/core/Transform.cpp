/*
 * Turns each object's local position, rotation and scale into world placement, and back, by way of
 * its chain of parents. The reads of world points and matrices go through placement(), which
 * caches its result until the shared placement version moves; world rotation and scale walk the
 * parents on each call. Setters convert world values to parent-local ones, and tree calls go to
 * the GameObject.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Affine2D Transform::localToParent() const {
    // Read through the virtual getter, not the field, so a subclass that overrides localPosition()
    // is placed by its own answer.
    Vector3 p = localPosition();
    return Affine2D::TRS({p.x, p.y}, localRotation_, {localScale_.x, localScale_.y});
}

const Transform::Placement& Transform::placement() const {
    // The version starts at 1 and the seen value at 0, so the first call always computes.
    if (placementSeen_ != placementVersion_) {
        Placement w;
        Vector3 local = localPosition();
        w.matrix = localToParent();
        w.zOffset = local.z;
        w.zScale = localScale_.z;
        if (const Transform* p = parent()) {
            // Recursion brings stale ancestors up to date first. With a parent zScale of 2 and
            // zOffset of 5, a local z of 3 lands at 2 * 3 + 5 = 11.
            const Placement& up = p->placement();
            w.matrix = up.matrix * w.matrix;
            w.zOffset = up.zScale * local.z + up.zOffset;
            w.zScale = up.zScale * localScale_.z;
        }
        placement_ = w;
        placementSeen_ = placementVersion_;
    }
    return placement_;
}

Affine2D Transform::localToWorldMatrix() const { return placement().matrix; }

Vector3 Transform::position() const {
    const Placement& w = placement();
    Vector2 p = w.matrix.Apply({0, 0});
    return {p.x, p.y, w.zOffset};
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    Vector3 local = p ? p->InverseTransformPoint(world) : world;
    SetLocalPosition(local);
}

Vector3 Transform::eulerAngles() const {
    float z = 0;
    // A plain sum, not wrapped to a full turn: 300 under a parent at 100 reads 400.
    for (const Transform* t = this; t; t = t->parent()) z += t->localRotation_;
    return {0, 0, z};
}

void Transform::SetEulerAngles(Vector3 e) {
    Transform* p = parent();
    // Under a parent turned 30 degrees, a world angle of 90 is stored as 60.
    Assign(localRotation_, e.z - (p ? p->eulerAngles().z : 0));
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies scales axis by axis and leaves rotation out, so a turned child under an unevenly
    // scaled parent gets only an approximation.
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Placement& w = placement();
    Vector2 p = w.matrix.Apply({local.x, local.y});
    return {p.x, p.y, w.zOffset + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Placement& w = placement();
    Vector2 p = w.matrix.Inverse().Apply({world.x, world.y});
    return {p.x, p.y, world.z - w.zOffset};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject()->FindChild(path);
    return c ? c->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return ancestor && gameObject()->IsChildOf(ancestor->gameObject());
}

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { gameObject()->SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(1 << 30); }

}  // namespace engine
