// The new lucky wheel's page with ten segments: its first opening in the app, and one frame
// while its ring turns, on the software renderer at 540 x 960 (the player's window).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench/AppSession.h"
#include "bench/BenchMemory.h"
#include "bench/HeadlessWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "sdk/core/pages/SDKUIManager.h"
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

// The page's first opening in the app on its main screen (the open call and the frame that
// shows it, then the worst of the 30 frames after), with ten segments; the last frame must
// show both segment colours over a good part of the ring.
void BM_NewWheelFirstOpen(benchmark::State& state) {
    namespace QzSDK = Zorvik::Marlo::QzSDK;
    bench::AppSession app;
    if (!app.ok()) {
        state.SkipWithError("the app did not reach its main screen");
        return;
    }
    auto& model = X::QzNewWheelModel::Instance();
    model.ItemConfig.wheelRewards.clear();
    for (int i = 0; i < 10; ++i) model.ItemConfig.wheelRewards.push_back({i + 1, "", 0.05 * (i + 1), 1 + i % 3, 10});
    model.isPlay = false;
    bench::AppSession::Opening opening;
    for (auto _ : state) {
        opening = app.TimeOpening([] { QzSDK::SDKUIManager::Instance().ShowView(QzSDK::ExtendsSceneType::NewLuckyWheel, nullptr); });
        state.SetIterationTime(opening.openingMs / 1000.0);
    }
    if (!QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::NewLuckyWheel)) {
        state.SkipWithError("the page did not open");
        return;
    }
    int x = 0, y = 0;
    if (auto* renderer = app.world().Service<engine::render::RenderSystem>().renderer()) {
        auto pixels = renderer->ReadPixels();
        // By hue: the page's guide may dim the ring.
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
            x += r > g + 50 && r > 2 * b;
            y += b > r && b > g + 50 && r > g;
        }
    }
    if (x < 20000 || y < 20000) state.SkipWithError("the ring's segments do not show");
    state.counters["opening_frame_ms"] = opening.openingMs;
    state.counters["worst_frame_after_ms"] = opening.worstAfterMs;
    state.counters["x_pixels"] = x;
    state.counters["y_pixels"] = y;
    state.SetLabel("10 segments, software renderer 540x960");
}
BENCHMARK(BM_NewWheelFirstOpen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
