#pragma once
#include <box2d/b2_world.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class World;
}

namespace engine::physics {

class CircleCollider2D;

// The per-world 2D physics scene: a zero-gravity b2World holding one static body per active
// collider. Nothing is simulated; Box2D's broad phase answers overlap queries.
//
// Bodies are synced lazily: property changes mark a collider dirty; before a query every
// collider whose transform moved (or only the dirty ones with autoSyncTransforms off) is
// pushed to its body, and once per frame at Phase::EndOfFrame everything is synced.
// Trigger enter/exit is evaluated in that same EndOfFrame hook: after Update, tweens,
// LateUpdate and deferred destruction, so it sees the frame's final positions.
class PhysicsWorld {
public:
    // Two circles whose gap is within this distance (world units) count as overlapping, so
    // touching circles overlap despite float rounding.
    static constexpr float kTouchEpsilon = 1e-4f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current world's service.
    static PhysicsWorld& Current();

    // Colliders whose circle overlaps the query circle, in registration order. `firstOnly`
    // stops at the earliest registered hit.
    void OverlapCircle(Vector2 point, float radius, std::vector<CircleCollider2D*>& out, bool firstOnly = false);

    // OverlapCircle for every point of `points` with one radius, answered exactly as that many
    // calls would (same colliders, registration order) through one uniform grid built for the
    // batch: linear in points, colliders and hits, where each single query walks the tree.
    // The hits of points[i] are hits[offsets[i]] .. hits[offsets[i + 1]] (exclusive).
    void OverlapCircles(const std::vector<Vector2>& points, float radius, std::vector<CircleCollider2D*>& hits,
                        std::vector<int>& offsets);

    // Changes whenever what a query can answer changes: a collider joined or left, or the
    // circle the queries see moved or resized. Pending changes are synced first, as a query
    // would (all transforms with autoSyncTransforms on, the changed colliders otherwise).
    std::uint64_t QueryRevision();

    // Pushes every collider's transform to its body now.
    void SyncTransforms();
    // On (default): queries see transform moves made since the last frame. Off: queries see
    // only property changes until the next frame or SyncTransforms(), which is cheaper for
    // many queries over a board that does not move meanwhile.
    bool autoSyncTransforms = true;

    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int bodyCount() const { return world_.GetBodyCount(); }
    b2World& box2d() { return world_; }

    // ---- used by CircleCollider2D ----
    void Add(CircleCollider2D* collider);
    void Remove(CircleCollider2D* collider);
    void MarkDirty(CircleCollider2D* collider);

private:
    struct Pair {
        std::uint64_t keyA, keyB;  // order_ of a and b, keyA < keyB
        CircleCollider2D* a;
        CircleCollider2D* b;
        // Whether each side has been told of the enter: a side hears an exit only after it.
        bool enteredA = false, enteredB = false;
        bool operator<(const Pair& o) const { return keyA != o.keyA ? keyA < o.keyA : keyB < o.keyB; }
        bool operator==(const Pair& o) const { return keyA == o.keyA && keyB == o.keyB; }
    };

    void Sync(bool all);
    void SyncOne(CircleCollider2D* c);
    void EndOfFrame();
    void UpdateTriggers();
    std::vector<Pair> CurrentTriggerPairs();
    static Pair MakePair(CircleCollider2D* x, CircleCollider2D* y);
    Pair* FindTouching(const Pair& key);
    static void Notify(CircleCollider2D& self, CircleCollider2D& other, bool enter);
    static bool Overlaps(const CircleCollider2D& c, Vector2 point, float radius);

    b2World world_{b2Vec2(0.0f, 0.0f)};
    std::vector<CircleCollider2D*> colliders_;
    std::vector<CircleCollider2D*> dirty_;
    std::vector<Pair> touching_;  // trigger pairs whose enter was delivered, sorted
    std::vector<b2Fixture*> scratch_;
    std::vector<int> cellStart_;                // the batch grid: colliders of cell c are
    std::vector<CircleCollider2D*> cellItems_;  // cellItems_[cellStart_[c] .. cellStart_[c + 1])
    std::vector<int> cellFill_;
    struct CellSpan {
        int x0, x1, y0, y1;
    };
    std::vector<CellSpan> cellSpans_;  // per collider of byOrder_: the cells its reach covers
    std::vector<double> reach_;        // per collider of byOrder_
    std::vector<CircleCollider2D*> byOrder_;  // colliders_ in registration order, as of byOrderMembership_
    std::uint64_t membership_ = 0;            // moves when a collider joins or leaves
    std::uint64_t byOrderMembership_ = ~std::uint64_t{0};
    std::uint64_t revision_ = 0;
    std::uint64_t nextOrder_ = 1;
    World* owner_ = nullptr;
    int hook_ = 0;
};

}  // namespace engine::physics
