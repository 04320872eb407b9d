// The lucky draw: building and signing the shopping-campaign request (HMAC-SHA256 over the
// seven parameters, ten campaign ids written by the JSON writer); and the draw page's frame
// while the marquee light runs, drawn by the software renderer at the window's size (540x960).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "bench/AppSession.h"
#include "bench/BenchMemory.h"
#include "bench/HeadlessWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "protocol/Draws.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/extends/draws/LazadaUtils.h"
#include "sdk/extends/draws/QzLuckyDrawPhoneModel.h"
#include "sdk/extends/draws/QzLuckyDrawPhoneView.h"
#include "sdk/extends/draws/RotaryTablePanel.h"
#include "tests/support/alloc/AllocationCounter.h"

namespace {

namespace X = Zorvik::Marlo::QzSDKExtends;
namespace QzSDK = Zorvik::Marlo::QzSDK;

// The draw's configuration: twelve cells, every third a phone piece.
void SetTwelveCellDraw() {
    nlohmann::json cells = nlohmann::json::array();
    for (int i = 0; i < 12; ++i)
        cells.push_back({{"Id", i + 1}, {"Icon", ""}, {"Des", i % 3 ? "Key" : "Phone piece"}, {"RewardType", i % 3 ? 0 : 1},
                         {"RewardCount", 0}, {"Chance", 10}});
    nlohmann::json config = {{"title", "Lucky Week"}, {"phoneTitle", "Phone"}, {"phoneIcon", ""}, {"lazadaTitle", "Voucher"},
                             {"lazadaIcon", ""}, {"lotteryProbabilities", cells}};
    X::LuckyDrawData data;
    data.config = config.dump();
    X::QzLuckyDrawPhoneModel::Instance().commonData = data;
}

void BM_ShoppingRequestBuildAndSign(benchmark::State& state) {
    engine::ResetStatics();
    int64_t now = 1'700'000'000'000;
    size_t length = 0;
    for (auto _ : state) {
        std::string url = X::LazadaUtils::BuildUrl("38400000-8cf0-11bd-b23e-10b96e4ef00d", "ID", ++now);
        length = url.size();
        benchmark::DoNotOptimize(url);
    }
    state.counters["url_bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_ShoppingRequestBuildAndSign)->Unit(benchmark::kMicrosecond);

// A returning player's page (no guide) with twelve cells whose light always runs: a run that
// ends is restarted at once, untimed. The counters check what was measured: the light's steps
// per second, and that no frame was timed with the grid at rest.
void BM_LuckyDrawRunningLightFrame(benchmark::State& state) {
    bench::HeadlessWorld w;
    nlohmann::json login = {{"accountDto", {{"userId", 1}, {"symbol", "Rp"}, {"currency", "IDR"}, {"countryCode", "ID"}}},
                            {"configDto", {{"gameScenesMap", {{"lucky_draw", 1}}}}}};
    QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login);
    engine::Prefs::SetInt(X::QzLuckyDrawPhoneView::kGuideKey, 1);
    SetTwelveCellDraw();

    auto start = std::chrono::steady_clock::now();
    QzSDK::SDKUIManager::Instance().ShowView(QzSDK::ExtendsSceneType::LuckyDrawPhone, nullptr);
    w.Step();
    const double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    w.Step();
    auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::LuckyDrawPhone);
    auto* page = go ? go->GetComponent<X::QzLuckyDrawPhoneView>() : nullptr;
    if (!page || !page->tablePanel) {
        state.SkipWithError("the page did not open");
        return;
    }
    auto* panel = page->tablePanel.get();
    int64_t frames = 0, steps = 0, restFrames = 0;
    uint64_t allocations = 0;
    double worstMs = 0;
    int last = panel->currentIndex;
    for (auto _ : state) {
        if (!panel->IsOnClickPlaying()) {
            state.PauseTiming();
            X::LuckyDrawRules::SetKeyCount(5);
            X::LuckyDrawRules::SetEveryDayDrawCount(15);
            if (page->TipsView) page->TipsView->SetActive(false);
            page->DrawBtnClick();
            last = panel->currentIndex;
            state.ResumeTiming();
        }
        restFrames += panel->IsOnClickPlaying() ? 0 : 1;
        alloc::Scope scope;
        auto begin = std::chrono::steady_clock::now();
        w.Step();
        worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        allocations += scope.Read().allocations;
        if (panel->currentIndex != last) ++steps;
        last = panel->currentIndex;
        ++frames;
    }
    // The last frame shows the running light (its yellow frame on one cell).
    int lit = 0;
    if (auto* renderer = w.world->Service<engine::render::RenderSystem>().renderer()) {
        auto pixels = renderer->ReadPixels();
        for (size_t i = 0; i + 3 < pixels.size(); i += 4)
            lit += pixels[i] > 242 && pixels[i + 1] > 215 && pixels[i + 1] < 235 && pixels[i + 2] < 115;
    }
    state.counters["lit_pixels"] = lit;
    state.counters["light_steps_per_s"] = static_cast<double>(steps) * 60.0 / static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["frames_at_rest"] = static_cast<double>(restFrames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["worst_ms"] = worstMs;
    state.counters["first_open_ms"] = firstMs;
    state.counters["rss_KiB"] = bench::ResidentKiB();
    state.SetLabel("12 cells, software renderer 540x960");
}
BENCHMARK(BM_LuckyDrawRunningLightFrame)->Iterations(900)->Unit(benchmark::kMicrosecond);

// The page's first opening in the app on its main screen (the open call and the frame that
// shows it, then the worst of the 30 frames after), twelve cells: a player's very first
// opening (its guide starts) or a later one.
void LuckyDrawFirstOpen(benchmark::State& state, bool guide) {
    bench::AppSession app;
    if (!app.ok()) {
        state.SkipWithError("the app did not reach its main screen");
        return;
    }
    if (!guide) engine::Prefs::SetInt(X::QzLuckyDrawPhoneView::kGuideKey, 1);
    SetTwelveCellDraw();
    bench::AppSession::Opening opening;
    for (auto _ : state) {
        opening = app.TimeOpening([] { QzSDK::SDKUIManager::Instance().ShowView(QzSDK::ExtendsSceneType::LuckyDrawPhone, nullptr); });
        state.SetIterationTime(opening.openingMs / 1000.0);
    }
    auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::LuckyDrawPhone);
    auto* page = go ? go->GetComponent<X::QzLuckyDrawPhoneView>() : nullptr;
    if (!page || !page->tablePanel) {
        state.SkipWithError("the page did not open");
        return;
    }
    if (page->isGuideing != guide) state.SkipWithError(guide ? "the guide did not start" : "the guide started");
    state.counters["opening_frame_ms"] = opening.openingMs;
    state.counters["worst_frame_after_ms"] = opening.worstAfterMs;
    state.SetLabel(guide ? "first opening, guide; software renderer 540x960" : "guide seen; software renderer 540x960");
}
void BM_LuckyDrawFirstOpen_Guide(benchmark::State& state) { LuckyDrawFirstOpen(state, true); }
void BM_LuckyDrawFirstOpen_Returning(benchmark::State& state) { LuckyDrawFirstOpen(state, false); }
BENCHMARK(BM_LuckyDrawFirstOpen_Guide)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuckyDrawFirstOpen_Returning)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
