#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {

class CircleCollider2D;

// Overlap queries against the current world's colliders (Box2D broad phase, then an exact
// circle test). Every active, enabled collider takes part, triggers included; circles that
// touch within PhysicsWorld::kTouchEpsilon count as overlapping. Results come in the order the
// colliders were enabled. The pointers are valid until the scene changes; keep a Ref beyond
// the current call.
class Physics2D {
public:
    static std::vector<CircleCollider2D*> OverlapCircleAll(Vector2 point, float radius);
    // The same into a caller's vector (cleared first), for loops that query a lot.
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::vector<CircleCollider2D*>& results);
    // The earliest-enabled collider that overlaps, or nullptr.
    static CircleCollider2D* OverlapCircle(Vector2 point, float radius);
    // The earliest-enabled collider that contains the point, or nullptr.
    static CircleCollider2D* OverlapPoint(Vector2 point);
    static std::vector<CircleCollider2D*> OverlapPointAll(Vector2 point);

    // See PhysicsWorld::autoSyncTransforms.
    static void SyncTransforms();
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool on);
};

}  // namespace engine::physics
