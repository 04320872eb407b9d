#pragma once

namespace engine::physics {

class CircleCollider2D;

// Implemented by a component that sits on the same object as a collider and wants to hear
// when another collider starts or stops overlapping it (at least one of the two a trigger).
// Only active, enabled handler components are called.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(CircleCollider2D& other) = 0;
    virtual void OnTriggerExit2D(CircleCollider2D& /*other*/) {}
};

}  // namespace engine::physics
