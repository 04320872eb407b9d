#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace engine::physics;

namespace {

// A 10×10 board of touching balls (radius 0.3, 0.6 apart) under one board object, as the game
// lays them out.
struct Board {
    Board() {
        ResetStatics();
        world = std::make_unique<World>();
        auto* board = GameObject::Create("Board");
        board->transform()->SetPosition({-2.7f, -2.7f});
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                auto* go = GameObject::Create("Ball", board->transform());
                go->transform()->SetLocalPosition({0.6f * static_cast<float>(x), 0.6f * static_cast<float>(y)});
                balls.push_back(go->AddComponent<CircleCollider2D>(0.3f));
            }
        world->Step(1.0f / 60);
    }
    ~Board() {
        world.reset();
        ResetStatics();
    }
    // The centre of ball i, cycling over the board.
    Vector2 At(size_t i) const { return balls[i % balls.size()]->worldCenter(); }

    std::unique_ptr<World> world;
    std::vector<CircleCollider2D*> balls;
};

// The group search's query: every ball touching the one at the query point (~5 hits).
void BM_OverlapCircleAll_100(benchmark::State& state) {
    Board b;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapCircleAll(b.At(i++), 0.3f));
}
BENCHMARK(BM_OverlapCircleAll_100);

void BM_OverlapCircleNonAlloc_100(benchmark::State& state) {
    Board b;
    std::vector<CircleCollider2D*> hits;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapCircleNonAlloc(b.At(i++), 0.3f, hits));
}
BENCHMARK(BM_OverlapCircleNonAlloc_100);

// Without the per-query transform check (a search over a board that does not move meanwhile).
void BM_OverlapCircleAll_100_NoAutoSync(benchmark::State& state) {
    Board b;
    Physics2D::SetAutoSyncTransforms(false);
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapCircleAll(b.At(i++), 0.3f));
}
BENCHMARK(BM_OverlapCircleAll_100_NoAutoSync);

// One ball moved (or resized) before every query, so each query refits one body.
void BM_OverlapCircleAll_100_OneMovedPerQuery(benchmark::State& state) {
    Board b;
    size_t i = 0;
    float wobble = 0.01f;
    for (auto _ : state) {
        auto* t = b.balls[i % b.balls.size()]->transform();
        Vector3 p = t->localPosition();
        t->SetLocalPosition({p.x + wobble, p.y});
        wobble = -wobble;
        benchmark::DoNotOptimize(Physics2D::OverlapCircleAll(b.At(i++), 0.3f));
    }
}
BENCHMARK(BM_OverlapCircleAll_100_OneMovedPerQuery);

// A whole frame with 100 colliders, 10 of them triggers (sync, broad-phase flush, trigger pairs).
void BM_PhysicsFrame_100_With10Triggers(benchmark::State& state) {
    Board b;
    for (size_t k = 0; k < b.balls.size(); k += 10) b.balls[k]->SetIsTrigger(true);
    for (auto _ : state) b.world->Step(1.0f / 60);
}
BENCHMARK(BM_PhysicsFrame_100_With10Triggers);

}  // namespace
