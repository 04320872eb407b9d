/*
 * Keeps a map from collider to ball and, built from it, a flat table of each registered ball's
 * neighbours. Refresh must run before Find: it either keeps the table or rebuilds it with one
 * batch query, stamping each ball with the build number and its slot. Find then only cuts that
 * ball's slice out of the shared list.
 */
#include "game/BallNeighbours.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Ball.h"

BallNeighbours& BallNeighbours::Instance() {
    static BallNeighbours table;
    static engine::StaticReset reset([] { table = BallNeighbours(); });
    return table;
}

void BallNeighbours::Register(const engine::physics::CircleCollider2D* collider, Ball* ball) {
    balls_[collider] = ball;
    // The new version makes the next Refresh rebuild, even if the physics revision has not moved.
    ++ballsVersion_;
}

void BallNeighbours::Unregister(const engine::physics::CircleCollider2D* collider, Ball* ball) {
    auto it = balls_.find(collider);
    // An entry since taken over by another ball stays.
    if (it == balls_.end() || it->second != ball) return;
    balls_.erase(it);
    ++ballsVersion_;
}

Ball* BallNeighbours::BallOf(engine::physics::CircleCollider2D* collider) const {
    auto found = balls_.find(collider);
    return found != balls_.end() ? found->second : collider->gameObject()->GetComponent<Ball>();
}

void BallNeighbours::Refresh(engine::physics::PhysicsWorld& physics, float radius) {
    std::uint64_t revision = physics.QueryRevision();
    // A ball's search point holds for its frame, so within a frame the points need no check.
    int frame = engine::Time::frameCount();
    // The order matters: the point check reads the stored ball pointers, and the version test
    // before it stops that once a ball has unregistered. It is also the dearest test, so it runs
    // last and is skipped if the points were already checked this frame.
    if (build_ != 0 && physics_ == &physics && physicsRevision_ == revision && builtBallsVersion_ == ballsVersion_ &&
        radius_ == radius && (checkedFrame_ == frame || PointsUnchanged())) {
        checkedFrame_ = frame;
        return;
    }
    physics_ = &physics;
    physicsRevision_ = revision;
    builtBallsVersion_ = ballsVersion_;
    radius_ = radius;
    checkedFrame_ = frame;
    // Raising the number outdates the stamps of all earlier builds at once, so balls left out of
    // this one need no clearing.
    ++build_;

    nodes_.clear();
    points_.clear();
    for (auto& [collider, ball] : balls_) {
        ball->tableBuild_ = build_;
        ball->tableSlot_ = static_cast<int>(nodes_.size());
        nodes_.push_back(ball);
        points_.push_back(ball->SearchPoint());
    }
    physics.OverlapCircles(points_, radius, hits_, offsets_);
    // Colliders that are not balls are never part of a group: dropped here, once.
    found_.clear();
    // The offsets are rewritten in place, each only after its raw value was used. With raw offsets
    // 0, 3, 5 and one non-ball among the first three hits, they become 0, 2, 4.
    int kept = 0;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        for (int k = offsets_[i]; k < offsets_[i + 1]; ++k)
            if (Ball* ball = BallOf(hits_[static_cast<size_t>(k)])) found_.push_back(ball);
        offsets_[i] = kept;
        kept = static_cast<int>(found_.size());
    }
    offsets_[nodes_.size()] = kept;
}

bool BallNeighbours::PointsUnchanged() const {
    // A ball's point is read from its kept world placement: cheap when the board is still.
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i]->SearchPoint() != points_[i]) return false;
    return true;
}

// On false both outputs are left untouched. The span points into the table's own storage, so it
// holds only until the next rebuild.
bool BallNeighbours::Find(const Ball& ball, std::span<Ball* const>& found, engine::Vector2& around) const {
    if (build_ == 0 || ball.tableBuild_ != build_) return false;
    auto i = static_cast<size_t>(ball.tableSlot_);
    found = std::span<Ball* const>(found_.data() + offsets_[i], found_.data() + offsets_[i + 1]);
    around = points_[i];
    return true;
}
