// The group search against the chained overlap queries it stands for: on random boards (sizes,
// colours, positions and collider radii from a fixed seed, with colliders that are not balls
// among them) every search must give the same balls in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Ball.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

constexpr float kHitDistance = 0.35f;  // the search's radius without a game manager

class GroupSearchTest : public test::EngineTest {
protected:
    Ball* AddBall(Vector2 at, float radius, int colour) {
        auto* go = GameObject::Create("ball");
        go->AddComponent<physics::CircleCollider2D>(radius);
        auto* ball = go->AddComponent<Ball>();
        ball->ballType = static_cast<BallType>(colour);
        go->transform()->SetPosition({at.x, at.y, 0});
        balls.push_back(ball);
        return ball;
    }

    // A board of `count` balls over a square that gives each a few neighbours on average.
    void RandomBoard(int count, int colours, std::mt19937& random) {
        float side = std::sqrt(static_cast<float>(count)) * 0.8f;
        std::uniform_real_distribution<float> place(-side / 2, side / 2), size(0.02f, 0.5f);
        std::uniform_int_distribution<int> colour(0, colours - 1), oneIn(0, 19);
        for (int i = 0; i < count; ++i) {
            Vector2 at{place(random), place(random)};
            if (oneIn(random) == 0) {
                // Not a ball: answers the queries, never joins a group.
                auto* go = GameObject::Create("obstacle");
                go->AddComponent<physics::CircleCollider2D>(size(random));
                go->transform()->SetPosition({at.x, at.y, 0});
            } else {
                AddBall(at, size(random), colour(random));
            }
        }
        Step();
    }

    // The search as the chained queries do it: every collider around the point, in the
    // query's order; a ball of the colour not yet found joins and is searched from in turn.
    static void Chained(const Ball& of, Vector2 at, std::vector<Ball*>& group) {
        std::vector<physics::CircleCollider2D*> hits;
        physics::PhysicsWorld::Current().OverlapCircle(at, kHitDistance, hits);
        for (auto* hit : hits) {
            Ball* other = hit->gameObject()->GetComponent<Ball>();
            if (!other || other->ballType != of.ballType || std::find(group.begin(), group.end(), other) != group.end())
                continue;
            group.push_back(other);
            Chained(of, other->transform()->position().xy(), group);
        }
    }

    // From every ball (at most `starts` of them, spread over the board), and from a point that
    // is not a ball's.
    void ExpectSameGroups(size_t starts, const char* stage) {
        SCOPED_TRACE(stage);
        size_t step = std::max<size_t>(1, balls.size() / starts);
        for (size_t i = 0; i < balls.size(); i += step) {
            Ball* ball = balls[i];
            std::vector<Ball*> expected, got;
            Chained(*ball, ball->transform()->position().xy(), expected);
            ball->CollectGroup(ball->transform(), got);
            ASSERT_EQ(got, expected) << "from ball " << i << " of " << balls.size();
            // A tap's search: the ball is in the list already.
            expected.assign(1, ball);
            got.assign(1, ball);
            Chained(*ball, ball->transform()->position().xy(), expected);
            ball->CollectGroup(ball->transform(), got);
            ASSERT_EQ(got, expected) << "tap on ball " << i;
        }
        auto* marker = GameObject::Create("marker");
        Vector2 at = balls.front()->transform()->position().xy() + Vector2{0.1f, 0.1f};
        marker->transform()->SetPosition({at.x, at.y, 0});
        std::vector<Ball*> expected, got;
        Chained(*balls.back(), at, expected);
        balls.back()->CollectGroup(marker->transform(), got);
        EXPECT_EQ(got, expected) << "from a marker";
        DestroyImmediate(marker);
    }

    std::vector<Ball*> balls;
};

TEST_F(GroupSearchTest, RandomBoardsGiveTheGroupsOfTheChainedQueries) {
    std::mt19937 random(20261230);
    struct Row {
        int balls;
        int colours;
    };
    for (Row row : {Row{72, 3}, Row{72, 1}, Row{300, 4}, Row{500, 2}, Row{1000, 5}, Row{2000, 3}, Row{2000, 1}}) {
        SCOPED_TRACE(testing::Message() << row.balls << " balls, " << row.colours << " colours");
        balls.clear();
        RandomBoard(row.balls, row.colours, random);
        ExpectSameGroups(60, "as laid");

        // Within the same frame: colours changed, colliders resized, balls moved and removed.
        std::uniform_int_distribution<size_t> pick(0, balls.size() - 1);
        for (int i = 0; i < 20; ++i) balls[pick(random)]->ballType = static_cast<BallType>(row.colours - 1);
        for (int i = 0; i < 10; ++i) balls[pick(random)]->hitCollider->SetRadius(0.45f);
        ExpectSameGroups(30, "recoloured and resized");
        for (int i = 0; i < 10; ++i) {
            Ball* ball = balls[pick(random)];
            Vector3 at = ball->transform()->position();
            ball->transform()->SetPosition(at + Vector3{0.3f, -0.2f, 0});
        }
        for (int i = 0; i < 10; ++i) {
            size_t gone = pick(random);
            DestroyImmediate(balls[gone]->gameObject());
            balls.erase(balls.begin() + static_cast<std::ptrdiff_t>(gone));
            pick = std::uniform_int_distribution<size_t>(0, balls.size() - 1);
        }
        Step();
        ExpectSameGroups(30, "moved and removed, next frame");

        for (Ball* ball : balls) DestroyImmediate(ball->gameObject());
        Step();
    }
}

}  // namespace
