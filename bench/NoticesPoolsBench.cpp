// The notice marquee on the app's real main screen, and the withdraw-record page with many rows.
//
// Marquee: the desktop app's game scene up to its main screen (embedded reward server, desktop
// host, login), drawn by the software renderer at the window's size, 540x960, for a returning
// player. The strip is restarted with a 5 s interval, shorter than a pass, so every frame is
// one of a running pass; the same frames with the strip switched off give the strip's share.
// Allocations are counted per frame apart for the frames that start a pass and the others; the
// app's own online-time report (every 30 s) allocates in every variant, the strip switched off
// included, so the strip's share between passes is the difference from that variant.
//
// Record page: opened from a record of 500 rows (every row built from its template, laid out)
// and its first frame drawn at 540x960.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <memory>
#include <string>

#include "bench/AppSession.h"
#include "bench/BenchSupport.h"
#include "bench/HeadlessWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "game/PanelMain.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/extends/notices/QzNoticeTips.h"
#include "sdk/extends/pools/QzBonusPoolRecordModel.h"
#include "sdk/extends/pools/QzBonusPoolRecordView.h"
#include "tests/support/alloc/AllocationCounter.h"

namespace {

using namespace engine;
namespace Extends = Zorvik::Marlo::QzSDKExtends;
constexpr float kFrame = 1.0f / 60.0f;

// The main screen with its notice strip running, at frame 700 of the run.
class MainScreen : public bench::AppSession {
public:
    MainScreen()
        : AppSession(false, 700, [] { return PanelMain::I()->noticeTips && PanelMain::I()->noticeTips->running(); }) {}
    Extends::QzNoticeTips* strip() { return PanelMain::I()->noticeTips.get(); }
};

// interval: the strip restarted with it (0: left as the configuration started it).
void MainScreenMarquee(benchmark::State& state, bool running, int32_t interval) {
    MainScreen app;
    if (!app.ok()) {
        state.SkipWithError("the main screen's marquee did not start");
        return;
    }
    Extends::QzNoticeTips* strip = app.strip();
    if (running) {
        if (interval > 0) strip->Init(strip->content, interval);
    } else {
        strip->gameObject()->SetActive(false);
    }
    // The first pass draws the text for the first time (its glyphs are rasterized once, a
    // few allocations); the frames measured are those of later passes.
    alloc::Counts firstPass;
    for (int i = 0; i < 300; ++i) {
        alloc::Scope scope;
        app.world().Step(kFrame);
        alloc::Counts part = scope.Read();
        firstPass.allocations += part.allocations;
    }
    Transform* text = strip->text->transform();
    float last = text->localPosition().x;
    int64_t passes = 0, moved = 0, frames = 0;
    alloc::Counts starts, between;
    for (auto _ : state) {
        alloc::Scope scope;
        app.world().Step(kFrame);
        alloc::Counts part = scope.Read();
        state.PauseTiming();
        float x = text->localPosition().x;
        bool started = x > last;  // the text went back to the start of a pass
        passes += started;
        moved += x != last;
        ++frames;
        alloc::Counts& into = started ? starts : between;
        into.allocations += part.allocations;
        into.bytes += part.bytes;
        last = x;
        state.ResumeTiming();
    }
    // The text moves 5/6 of a pixel a frame, on whole pixels: most frames move it.
    if (running && interval > 0 && (moved * 3 < frames * 2 || passes == 0))
        state.SkipWithError("the text did not keep moving");
    if (running && interval == 0 && (passes == 0 || moved == 0)) state.SkipWithError("no pass ran");
    int64_t others = frames - passes;
    state.counters["passes"] = static_cast<double>(passes);
    state.counters["allocs_first_5s"] = static_cast<double>(firstPass.allocations);
    state.counters["allocs_per_frame_between_passes"] =
        others > 0 ? static_cast<double>(between.allocations) / static_cast<double>(others) : 0;
    state.counters["allocs_per_pass_start"] =
        passes > 0 ? static_cast<double>(starts.allocations) / static_cast<double>(passes) : 0;
    state.SetLabel(running ? "strip mid-pass, 540x960" : "strip switched off, 540x960");
}
void BM_MainScreenMarquee_Running(benchmark::State& state) { MainScreenMarquee(state, true, 5); }
void BM_MainScreenMarquee_Off(benchmark::State& state) { MainScreenMarquee(state, false, 0); }
// The configuration's own 30 s: a pass, then the strip at rest until the next.
void BM_MainScreenMarquee_Every30s(benchmark::State& state) { MainScreenMarquee(state, true, 0); }
// 3600 frames: a minute (twelve passes every 5 s, two every 30 s). The app's own online-time
// report every 30 s allocates in all three.
BENCHMARK(BM_MainScreenMarquee_Running)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainScreenMarquee_Off)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainScreenMarquee_Every30s)->Iterations(3600)->Unit(benchmark::kMicrosecond);

Extends::QzInvitationAdWithdrawRecord Rows(int n) {
    Extends::QzInvitationAdWithdrawRecord record;
    record.symbol = "$";
    for (int i = 0; i < n; ++i) {
        Extends::QzInvitationAdWithdrawRecord_beanList row;
        row.amount = std::to_string(1 + i % 50) + ".25";
        row.ctime = "2026-12-01 10:00:00";
        row.transferStatus = i % 7;
        record.beanList.push_back(row);
    }
    return record;
}

// The open and the frame that first shows it (the rows are built when the page starts).
void BM_RecordPage500RowsOpenAndFirstFrame(benchmark::State& state) {
    bench::HeadlessWorld w;
    namespace QzSDK = Zorvik::Marlo::QzSDK;
    nlohmann::json login = {{"accountDto", {{"userId", 1}, {"symbol", "$"}, {"currency", "USD"}, {"countryCode", "US"}}},
                            {"configDto", {{"gameScenesMap", {{"bonus_pool", 1}}}}}};
    QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login);
    LanguageManager::Ins().GetTextByKey(Extends::QzBonusPoolRecordView::kReviewKey);
    const auto record = Rows(static_cast<int>(state.range(0)));
    auto open = [&] {
        Extends::QzBonusPoolRecordModel::Instance().Show(record);
        w.Step();
    };
    auto close = [&] {
        QzSDK::SDKUIManager::Instance().DestroyView(QzSDK::ExtendsSceneType::DailyBonusRecord);
        w.Step();
    };
    // The app has drawn its own screens before a record page opens: the font is loaded.
    {
        auto* screen = GameObject::CreateUI("Screen");
        Zorvik::Marlo::QzSDK::QzViewLayout::PageCanvas(*screen);
        Zorvik::Marlo::QzSDK::QzViewLayout::Label(screen, "Label", "Level 1", 48, Color::white(), {400, 80});
        w.Step();
        Destroy(screen);
        w.Step();
    }
    auto start = std::chrono::steady_clock::now();
    open();
    double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    auto* page = QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::DailyBonusRecord);
    if (!page || page->GetComponent<Extends::QzBonusPoolRecordView>()->RecordItemContent->transform()->childCount() !=
                     state.range(0) + 1) {
        state.SkipWithError("the page did not show every row");
        return;
    }
    bench::TimeReopenings(state, open, close);
    state.counters["first_open_ms"] = firstMs;
    state.SetLabel("software renderer 540x960; first_open_ms: the run's first open, its texts' glyphs not yet drawn");
}
BENCHMARK(BM_RecordPage500RowsOpenAndFirstFrame)->Arg(0)->Arg(500)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
