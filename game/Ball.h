#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "game/BallType.h"
#include "game/BallsEffect.h"

namespace engine::ui {
class Image;
}
namespace engine::physics {
class CircleCollider2D;
class PhysicsWorld;
}

// One ball of the board. A tap finds the ball's group (touching balls of its colour, through
// circle-overlap queries), and a group of two or more is erased one ball after the other and
// scored; the last ball of the group carries the score label when it goes.
class Ball : public engine::Component, public engine::ui::IPointerEnterHandler, public engine::ui::IPointerExitHandler {
public:
    BallType ballType = BallType::BLUE;
    engine::Ref<engine::ui::Image> image;
    std::shared_ptr<BallsEffect> effect;  // shared by every ball of an erased group
    std::string lookEffect;               // template of the look's own erase effect (set by Init)
    bool erased = false;
    int32_t eraseType = 0;  // 0 tap, 1 bomb, 3 same colour, 4 clear all
    float growStartTime = 0;
    engine::Ref<engine::physics::CircleCollider2D> hitCollider;
    engine::Vector2 colliderRadius;  // x: now, y: final
    bool showsScore = false;
    // The board attempt the ball belongs to; a ball of an older attempt leaves without a trace.
    int generation = 0;

    // Colour and look of type `bType`.
    void Init(BallType bType);

    // Depth-first: every ball of this ball's colour whose collider overlaps the query circle
    // around `from`, and theirs in turn, appended to `group` unless already in it. Searching
    // from the ball itself with an empty list yields the whole group, the ball first.
    void CollectGroup(engine::Transform* from, std::vector<Ball*>& group);

    // The player's tap (the ball's button click).
    void Tap();

    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

    // Scores of a group of n balls (n >= 2): 5n² + 5.
    static int GroupScore(int n) { return 5 * n * n + 5; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class BallNeighbours;
    // One search's fixed inputs, looked up once per search rather than once per ball.
    struct SearchContext {
        engine::physics::PhysicsWorld& physics;
        float radius;
        int stamp;
    };
    // Takes the balls of this colour among `found` into the group, each followed by its own
    // neighbours (depth first).
    void Walk(std::span<Ball* const> found, std::vector<Ball*>& group, int depth, const SearchContext& search);
    // The balls an overlap query around `at` finds (the scratch list of `depth`).
    std::span<Ball* const> Query(engine::Vector2 at, int depth, const SearchContext& search);
    // The ball's world position, worked out once a frame (balls do not move while a search
    // runs, and one end check searches from every ball).
    engine::Vector2 SearchPoint();
    void SpawnEraseEffects();
    bool activatedOnce_ = false;
    // The collider this ball registered as its own (the key of the collider-to-ball table), kept
    // raw so the entry goes with the ball even when the collider is destroyed first.
    const engine::physics::CircleCollider2D* registeredCollider_ = nullptr;
    int searchStamp_ = 0;  // the search that last took this ball into its group
    std::uint64_t tableBuild_ = 0;  // the neighbour table that holds this ball at tableSlot_
    int tableSlot_ = -1;
    int pointFrame_ = -1;
    engine::Vector2 point_;
};
