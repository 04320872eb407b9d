// The new lucky wheel's page with ten segments while its ring turns: one frame on the software
// renderer at 540 x 960 (the player's window).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench/BenchMemory.h"
#include "bench/HeadlessWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/TestInput.h"
#include "sdk/extends/newwheel/QzNewWheelModel.h"
#include "sdk/extends/newwheel/QzNewWheelView.h"

namespace {

namespace X = Zorvik::Marlo::QzSDKExtends;

void BM_NewWheelTurningFrame(benchmark::State& state) {
    bench::HeadlessWorld bench;
    engine::test::EnsureEventSystem();
    auto& model = X::QzNewWheelModel::Instance();
    for (int i = 0; i < 10; ++i) model.ItemConfig.wheelRewards.push_back({i + 1, "", 0.05 * (i + 1), 1 + i % 3, 10});
    model.isPlay = false;
    auto start = std::chrono::steady_clock::now();
    auto* go = engine::Instantiate(X::QzNewWheelView::kTemplatePath);
    bench.Step();
    const double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    auto* page = go->GetComponent<X::QzNewWheelView>();
    auto* ring = page->itemParent.get();
    X::QzNewWheelReward prize;
    prize.wheelId = 7;
    int frames = 0;
    double turned = 0;
    float last = ring->localEulerAngles().z;
    for (auto _ : state) {
        // A fresh spin before the last one ends: the ring always turns.
        if (frames % 180 == 0) {
            engine::tween::DOKill(ring);
            page->isLockView = false;
            page->Play(prize);
        }
        bench.Step();
        float now = ring->localEulerAngles().z;
        turned += std::abs(now - last);
        last = now;
        ++frames;
    }
    state.counters["degrees_per_frame"] = turned / std::max(frames, 1);
    state.counters["first_open_ms"] = firstMs;
    state.counters["rss_KiB"] = bench::ResidentKiB();
    state.SetLabel("10 segments, software renderer 540x960");
}
BENCHMARK(BM_NewWheelTurningFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
