// The reward page as the player meets it: opened through its entry (template, layout of the
// coin, bonus and button rows) and its first frame drawn by the software renderer at the
// window's size. The first open of a run (cold template, font and sprite caches; the reward
// texts are read at start-up, as the app does) is reported beside the steady cost of a
// returning player's later opens.
#include "bench/HeadlessWorld.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/BenchMemory.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "foundation/LanguageManager.h"
#include "sdk/Features.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/rewards/claims/QzRewardView.h"

namespace {

namespace QzSDK = Zorvik::Marlo::QzSDK;
using Clock = std::chrono::steady_clock;

struct ClaimsWorld : bench::HeadlessWorld {
    ClaimsWorld() {
        // The app reads its reward texts at start-up, long before a reward page opens.
        LanguageManager::Ins().GetTextByKey(QzSDK::QzRewardView::kTitleKey);
    }
    static void Open() { QzSDK::QzRewardView::ShowView(1250, 3.5, true, "FloatBox"); }
    static void Close() { QzSDK::SDKUIManager::Instance().DestroyView(QzSDK::SceneCommonType::RewardView); }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The open alone: ShowView builds the page from its template and lays it out.
void BM_ClaimsRewardPageOpen(benchmark::State& state) {
    ClaimsWorld claims;
    auto start = Clock::now();
    ClaimsWorld::Open();
    double firstOpenMs = Ms(Clock::now() - start);
    claims.Step();
    ClaimsWorld::Close();
    claims.Step();
    for (auto _ : state) {
        ClaimsWorld::Open();
        state.PauseTiming();
        claims.Step();
        ClaimsWorld::Close();
        claims.Step();
        state.ResumeTiming();
    }
    state.counters["first_open_ms"] = firstOpenMs;
    state.SetLabel("open with layout (returning player); first_open_ms: first launch");
}
BENCHMARK(BM_ClaimsRewardPageOpen)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The open and the frame that first shows it, rasterized at 540 × 960.
void BM_ClaimsRewardPageOpenAndFirstFrame(benchmark::State& state) {
    ClaimsWorld claims;
    auto start = Clock::now();
    ClaimsWorld::Open();
    claims.Step();
    double firstMs = Ms(Clock::now() - start);
    ClaimsWorld::Close();
    claims.Step();
    for (auto _ : state) {
        ClaimsWorld::Open();
        claims.Step();
        state.PauseTiming();
        ClaimsWorld::Close();
        claims.Step();
        state.ResumeTiming();
    }
    state.counters["first_open_and_frame_ms"] = firstMs;
    state.counters["rss_KiB"] = bench::ResidentKiB();
    state.SetLabel("software renderer 540x960");
}
BENCHMARK(BM_ClaimsRewardPageOpenAndFirstFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
