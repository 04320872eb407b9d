#pragma once
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {
class CircleCollider2D;
class PhysicsWorld;
}  // namespace engine::physics

class Ball;

// The group search's neighbour table: for every ball with a collider, the balls that an
// overlap query around the ball finds, in the query's order. One batch query builds it, and it
// is kept until the physics answers, the set of balls, the radius or a ball's search point
// change, so a search walks lists, the end check's search from every ball costs one build, and
// a board at rest keeps its table from frame to frame.
class BallNeighbours {
public:
    static BallNeighbours& Instance();

    void Register(const engine::physics::CircleCollider2D* collider, Ball* ball);
    void Unregister(const engine::physics::CircleCollider2D* collider, Ball* ball);
    // The ball a collider belongs to, or null.
    Ball* BallOf(engine::physics::CircleCollider2D* collider) const;

    // Brings the table up to date for queries of `radius` in `physics`.
    void Refresh(engine::physics::PhysicsWorld& physics, float radius);
    // The balls found around `ball` and the point they were found around; false when the ball
    // is not in the table (no registered collider).
    bool Find(const Ball& ball, std::span<Ball* const>& found, engine::Vector2& around) const;

private:
    bool PointsUnchanged() const;

    std::unordered_map<const engine::physics::CircleCollider2D*, Ball*> balls_;
    std::uint64_t ballsVersion_ = 0;

    // What the table was built for.
    const engine::physics::PhysicsWorld* physics_ = nullptr;
    std::uint64_t physicsRevision_ = 0;
    std::uint64_t builtBallsVersion_ = 0;
    float radius_ = -1;
    int checkedFrame_ = -1;  // the frame the points were last found unchanged in

    std::vector<Ball*> nodes_;  // the table's balls; nodes_[i]'s neighbours are
    std::vector<engine::Vector2> points_;
    std::vector<int> offsets_;  // found_[offsets_[i] .. offsets_[i + 1])
    std::vector<Ball*> found_;
    std::vector<engine::physics::CircleCollider2D*> hits_;
    std::uint64_t build_ = 0;  // stamped on the balls of the table with their slot
};
