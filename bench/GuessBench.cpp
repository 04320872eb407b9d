// The guess-the-card page's reveal, frame by frame, drawn by the software renderer at the
// window's size (540x960): the result card, the count-down over the cover, the cover sliding
// away and the result text. Every iteration is one frame of a running reveal (a finished one
// is replaced by a new page, untimed). Allocations are counted apart for the frames in which a
// picture or text changes (each step of the reveal) and for the others, which should have none
// (the hand guide keeps gliding between the cards meanwhile).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "bench/HeadlessWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/extends/guess/QzGuessColorModel.h"
#include "sdk/extends/guess/QzGuessColorView.h"
#include "tests/support/alloc/AllocationCounter.h"

namespace {

using namespace engine;
namespace Extends = Zorvik::Marlo::QzSDKExtends;
namespace QzSDK = Zorvik::Marlo::QzSDK;
constexpr double kFrame = 1.0 / 60.0;
// When the reveal changes a picture or a text (its steps' starts), in seconds.
constexpr double kChanges[] = {0, 0.2, 1.2, 2.2, 3.2, 4.2, 5.2, 7.2, 8.2};

void BM_GuessRevealFrame(benchmark::State& state) {
    bench::HeadlessWorld w;
    nlohmann::json login = {{"accountDto", {{"userId", 1}, {"symbol", "$"}, {"currency", "USD"}, {"countryCode", "US"}}},
                            {"configDto", {{"gameScenesMap", {{"guess_color", 1}}}}}};
    QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login);
    auto& config = Extends::QzGuessColorModel::Instance().ItemConfig;
    config.freeTimes = 10;
    config.rewardHistory = {1, 2, 3, 4, 1};
    Extends::QzGuessColorReward reward;
    reward.result = 3;  // no reward: the page stays and nothing else opens
    Extends::QzGuessColorView* page = nullptr;
    double started = 0;
    auto open = [&] {
        QzSDK::SDKUIManager::Instance().DestroyView(QzSDK::ExtendsSceneType::GuessColor);
        w.Step();
        QzSDK::SDKUIManager::Instance().ShowView(QzSDK::ExtendsSceneType::GuessColor, nullptr);
        w.Step();
        w.Step();
        auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::GuessColor);
        page = go ? go->GetComponent<Extends::QzGuessColorView>() : nullptr;
        if (!page) return;
        // The player looks at the page a moment before picking (untimed, uncounted): its
        // pictures have been drawn a second, as when a player taps a card.
        for (int i = 0; i < 60; ++i) w.Step();
        page->StartCoroutine(page->GameEnd(reward));
        started = Time::time();
    };
    open();
    if (!page) {
        state.SkipWithError("the page did not open");
        return;
    }
    int64_t reveals = 0, changeFrames = 0, otherFrames = 0;
    uint64_t changeAllocs = 0, otherAllocs = 0;
    double worstMs = 0;
    for (auto _ : state) {
        double t = Time::time() - started;
        bool change = std::any_of(std::begin(kChanges), std::end(kChanges),
                                  [&](double c) { return t >= c - 1.5 * kFrame && t < c + 1.5 * kFrame; });
        alloc::Scope scope;
        auto begin = std::chrono::steady_clock::now();
        w.Step();
        worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        uint64_t n = scope.Read().allocations;
        (change ? changeAllocs : otherAllocs) += n;
        ++(change ? changeFrames : otherFrames);
        if (t > Extends::QzGuessColorView::kRevealSeconds + 0.1) {
            state.PauseTiming();
            if (page->rewardText->text().empty()) {
                state.SkipWithError("the reveal did not reach its result text");
                return;
            }
            ++reveals;
            open();
            state.ResumeTiming();
        }
    }
    state.counters["reveals"] = static_cast<double>(reveals);
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["allocs_per_change_frame"] = changeFrames ? static_cast<double>(changeAllocs) / changeFrames : 0;
    state.counters["allocs_between_changes"] = static_cast<double>(otherAllocs);
    state.SetLabel("software renderer 540x960; allocs_between_changes: all the frames without a step of the reveal");
}
BENCHMARK(BM_GuessRevealFrame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
