/*
 * Forwards static overlap queries and sync settings to the PhysicsWorld of the current world,
 * looked up anew on each call, so no state is tied to one world.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

std::vector<CircleCollider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius) {
    std::vector<CircleCollider2D*> out;
    PhysicsWorld::Current().OverlapCircle(point, radius, out);
    return out;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::vector<CircleCollider2D*>& results) {
    PhysicsWorld::Current().OverlapCircle(point, radius, results);
    return static_cast<int>(results.size());
}

CircleCollider2D* Physics2D::OverlapCircle(Vector2 point, float radius) {
    // Reused between calls to avoid an allocation per query. The firstOnly flag leaves at most one
    // entry, and the query clears old ones.
    thread_local std::vector<CircleCollider2D*> hit;
    PhysicsWorld::Current().OverlapCircle(point, radius, hit, true);
    return hit.empty() ? nullptr : hit.front();
}

// A zero radius still hits circles within kTouchEpsilon of the point.
CircleCollider2D* Physics2D::OverlapPoint(Vector2 point) { return OverlapCircle(point, 0.0f); }

std::vector<CircleCollider2D*> Physics2D::OverlapPointAll(Vector2 point) { return OverlapCircleAll(point, 0.0f); }

void Physics2D::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

bool Physics2D::autoSyncTransforms() { return PhysicsWorld::Current().autoSyncTransforms; }

void Physics2D::SetAutoSyncTransforms(bool on) { PhysicsWorld::Current().autoSyncTransforms = on; }

}  // namespace engine::physics
