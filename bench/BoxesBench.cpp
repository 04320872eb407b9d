// The boxes, guides and card as the player meets them, drawn by the software renderer at the
// window's size: a floating box in flight, a guide's lift, forced tap and unlift, and the card
// page's payouts (10,000 rows read and filtered, then the grid scrolled).
#include "bench/HeadlessWorld.h"
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>
#include <string>

#include "bench/BenchMemory.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/ScrollRect.h"
#include "sdk/Features.h"
#include "sdk/core/pages/QzScrollGridVertical.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/rewards/boxes/QzFloatBoxView.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/guides/QzGuideView.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"

namespace {

namespace QzSDK = Zorvik::Marlo::QzSDK;

using BoxesWorld = bench::HeadlessWorld;

// One frame with the floating box in flight: its path tween, the page and the drawing.
void BM_FloatBoxInFlightFrame(benchmark::State& state) {
    BoxesWorld boxes;
    auto& manager = QzSDK::SDKUIManager::Instance();
    manager.ShowView(QzSDK::SceneType::FloatBox, nullptr);
    auto* page = manager.GetView(QzSDK::SceneType::FloatBox)->GetComponent<QzSDK::QzFloatBoxView>();
    page->flyTime = 1e6f;  // never lands while measured
    boxes.Step();
    boxes.Step();
    for (auto _ : state) boxes.Step();
    state.counters["rss_KiB"] = bench::ResidentKiB();
    state.SetLabel("software renderer 540x960, whole frame");
}
BENCHMARK(BM_FloatBoxInFlightFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The flight's own share of a frame: the tweens stepped without drawing.
void BM_FloatBoxInFlightTween(benchmark::State& state) {
    BoxesWorld boxes;
    auto& manager = QzSDK::SDKUIManager::Instance();
    manager.ShowView(QzSDK::SceneType::FloatBox, nullptr);
    auto* page = manager.GetView(QzSDK::SceneType::FloatBox)->GetComponent<QzSDK::QzFloatBoxView>();
    page->flyTime = 1e6f;
    boxes.Step();
    boxes.Step();
    for (auto _ : state) engine::tween::DOTween::ManualUpdate(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetLabel("path tween update per frame");
}
BENCHMARK(BM_FloatBoxInFlightTween)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// Lift a host button, tap it through the forced tap, and let the lift go (one frame drawn).
void BM_GuideLiftTapUnliftCycle(benchmark::State& state) {
    BoxesWorld boxes;
    auto* host = engine::GameObject::CreateUI("Host", QzSDK::SDKUIManager::Instance().UIRoot());
    QzSDK::QzViewLayout::PageCanvas(*host)->SetSortingOrder(120);
    auto* image = QzSDK::QzViewLayout::Panel(host, "Invite", {400, 120}, {0, -300}, QzSDK::QzViewLayout::kAccent, 40);
    auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
    int taps = 0;
    button->onClick().AddListener([&taps] { ++taps; });
    auto* guide = QzSDK::QzGuideView::ShowView(300);
    boxes.Step();
    size_t components = button->gameObject()->components().size();
    const bool cycle = state.range(0) == 1;
    for (auto _ : state) {
        if (cycle) {
            guide->QzGuideBaseView::ShowButton(button, [] {});
            button->Press();
        }
        boxes.Step();
    }
    state.counters["taps"] = taps;
    state.counters["component_growth"] = static_cast<double>(button->gameObject()->components().size()) -
                                         static_cast<double>(components);
    state.counters["listeners"] = button->onClick().listenerCount();
    state.counters["rss_KiB"] = bench::ResidentKiB();
    state.SetLabel(cycle ? "one frame drawn per cycle" : "the same frame without the cycle (baseline)");
}
BENCHMARK(BM_GuideLiftTapUnliftCycle)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMicrosecond);

std::string PayoutReply(int rows) {
    std::string beans;
    for (int i = 0; i < rows; ++i) {
        if (i) beans += ',';
        beans += fmt::format(
            R"({{"amount":"{}.{:02}","autoCheckStatus":1,"ctime":"2026-12-{:02} 10:00:00","manualCheckStatus":1,)"
            R"("remark":"","rewardType":0,"transferRemark":"","transferStatus":{},"transferTime":"",)"
            R"("withdrawType":"{}"}})",
            i % 50, i % 100, i % 28 + 1, i % 5, i % 3 == 0 ? "thb_promptpay" : "virtual_card");
    }
    return R"({"amountTotal":"0","beanList":[)" + beans + R"(],"currency":"USD","symbol":"$"})";
}

// The payout reply read and the card's rows kept.
void BM_CardPayouts10000ParseAndFilter(benchmark::State& state) {
    std::string reply = PayoutReply(10000);
    size_t kept = 0;
    for (auto _ : state) {
        auto record = Zorvik::Marlo::QzSDKExtends::QzInvitationAdWithdrawRecord::Parse(reply);
        auto rows = QzSDK::QzCreditCardView::CardRows(record->beanList);
        kept = rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["card_rows"] = static_cast<double>(kept);
    state.SetLabel("10,000 payouts");
}
BENCHMARK(BM_CardPayouts10000ParseAndFilter)->Iterations(50)->Unit(benchmark::kMillisecond);

// The card page with its 10,000-row grid, scrolled a little each frame and drawn.
void BM_CardPageGridFrame(benchmark::State& state) {
    BoxesWorld boxes;
    QzSDK::QzCreditCardView::creditCardInfo = QzSDK::QzCreditCardInfo{"12.50", "4000 0012 3456 7890", "123",
                                                                     "2029-08-31", "pp-1"};
    QzSDK::SDKUIManager::Instance().ShowView(QzSDK::SceneCommonType::CreditCard, nullptr, -1);
    auto* page =
        QzSDK::SDKUIManager::Instance().GetCommonView(QzSDK::SceneCommonType::CreditCard)->GetComponent<QzSDK::QzCreditCardView>();
    auto record = Zorvik::Marlo::QzSDKExtends::QzInvitationAdWithdrawRecord::Parse(PayoutReply(15000));
    page->billList = QzSDK::QzCreditCardView::CardRows(record->beanList);
    page->billList.resize(10000);
    page->scrollGridVertical->SetCellCount(10000);
    boxes.Step();
    auto* scroll = page->scrollGridVertical->scrollRect();
    float y = 1;
    const bool scrolled = state.range(0) == 1;
    for (auto _ : state) {
        if (scrolled) {
            y = y <= 0.01f ? 1 : y - 0.0005f;
            scroll->SetVerticalNormalizedPosition(y);
        }
        boxes.Step();
    }
    state.counters["cells"] = static_cast<double>(page->scrollGridVertical->cellList().size());
    state.counters["rss_KiB"] = bench::ResidentKiB();
    state.SetLabel(scrolled ? "10,000 rows scrolled, software renderer 540x960, whole frame"
                            : "10,000 rows standing still (baseline)");
}
BENCHMARK(BM_CardPageGridFrame)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The payout reply read alone (the card's filter is the rest of the above).
void BM_CardPayouts10000ParseOnly(benchmark::State& state) {
    std::string reply = PayoutReply(10000);
    for (auto _ : state) benchmark::DoNotOptimize(Zorvik::Marlo::QzSDKExtends::QzInvitationAdWithdrawRecord::Parse(reply));
    state.counters["reply_KiB"] = static_cast<double>(reply.size()) / 1024.0;
}
BENCHMARK(BM_CardPayouts10000ParseOnly)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
