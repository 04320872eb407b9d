// The two malls with a page record of 300 items (two tasks each, the three kinds mixed):
// mapping the reply's data onto the record, opening the page from it (its rows and first task
// panel built, laid out and drawn by the software renderer at 540x960), switching tabs, and
// the currency mall's convert and refresh.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/HeadlessWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/extends/malls/QzCurrencyMallModel.h"
#include "sdk/extends/malls/QzCurrencyMallView.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/malls/QzPointsMallView.h"
#include "sdk/rewards/guides/QzGuideView_PointsMall.h"

namespace {

namespace Extends = Zorvik::Marlo::QzSDKExtends;
namespace QzSDK = Zorvik::Marlo::QzSDK;

std::string MallReply(int items) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < items; ++i)
        list.push_back({{"id", i + 1},
                        {"goodsId", i + 1},
                        {"amount", 0.5 + i % 20},
                        {"maxWithdrawTimes", 3},
                        {"withdrawTimes", i % 4},
                        {"image", ""},
                        {"type", 1 + i % 3},
                        {"resetType", i == 0 ? 3 : 0},
                        {"unCheck", i % 5 == 0 ? 1 : 0},
                        {"title", "Item number " + std::to_string(i)},
                        {"tasks",
                         {{{"amount", 0}, {"gameCode", "ad_num"}, {"title", "Watch videos"}, {"levels", 5}, {"currentLevel", 3}, {"taked", 0}},
                          {{"amount", 0}, {"gameCode", "game_level"}, {"title", "Pass levels"}, {"levels", 3}, {"currentLevel", 1}, {"taked", 0}}}}});
    nlohmann::json data = {{"amount", 12.5}, {"coin", 1250}, {"sign", false}, {"withdrawItems", list},
                           {"withdrawType", "paypal"}, {"withdrawTypeIcon", ""}, {"rate", 100}, {"exchange", 0}};
    return nlohmann::json{{"code", 0}, {"message", ""}, {"data", data}}.dump();
}

// The reply as the model reads it: the envelope, then the data mapped onto the record.
void BM_MallRecordMapping300Items(benchmark::State& state) {
    const std::string reply = MallReply(300);
    for (auto _ : state) {
        nlohmann::json json = nlohmann::json::parse(reply);
        auto record = Extends::QzWithdrawPage::FromJson(json["data"]);
        if (!record || record->withdrawItems.size() != 300) {
            state.SkipWithError("the record did not map");
            return;
        }
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(reply.size()));
}
BENCHMARK(BM_MallRecordMapping300Items)->Unit(benchmark::kMicrosecond);

// The app has drawn its own screens before a mall opens: the font is loaded.
void DrawAScreen(bench::HeadlessWorld& w) {
    auto* screen = engine::GameObject::CreateUI("Screen");
    QzSDK::QzViewLayout::PageCanvas(*screen);
    QzSDK::QzViewLayout::Label(screen, "Label", "Level 1", 48, engine::Color::white(), {400, 80});
    w.Step();
    engine::Destroy(screen);
    w.Step();
}

struct Mall {
    bench::HeadlessWorld w;
    Mall() {
        nlohmann::json login = {{"accountDto", {{"userId", 1}, {"symbol", "$"}, {"currency", "USD"}, {"countryCode", "US"}}},
                                {"configDto", {{"gameScenesMap", {{"ad_rebate", 1}}}}}};
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login);
        // A returning player: the guides and the announcement start are behind them.
        Extends::QzPointsMallModel::SetShowTime(10);
        engine::Prefs::SetInt(Extends::QzPointsMallView::kRecordGuideKey, 1);
        auto json = nlohmann::json::parse(MallReply(300));
        record = *Extends::QzWithdrawPage::FromJson(json["data"]);
        DrawAScreen(w);
    }
    void Open() {
        auto& model = Extends::QzPointsMallModel::Instance();
        model.commonData = record;
        model.sceneType = QzSDK::ExtendsSceneType::PointsMall;
        model.ShowView();
        w.Step();
    }
    Extends::QzPointsMallView* Page() {
        auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::PointsMall);
        return go ? go->GetComponent<Extends::QzPointsMallView>() : nullptr;
    }
    void Close() {
        QzSDK::SDKUIManager::Instance().DestroyView(QzSDK::ExtendsSceneType::PointsMall);
        w.Step();
    }
    Extends::QzWithdrawPage record;
};

// The open and the frame that first shows it.
void BM_MallOpen300Items(benchmark::State& state) {
    Mall mall;
    auto start = std::chrono::steady_clock::now();
    mall.Open();
    double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!mall.Page() || mall.Page()->GroupItemList.empty() || !mall.Page()->taskInfo->activeSelf()) {
        state.SkipWithError("the mall did not show its cells and task panel");
        return;
    }
    mall.Close();
    for (auto _ : state) {
        mall.Open();
        state.PauseTiming();
        mall.Close();
        state.ResumeTiming();
    }
    state.counters["first_open_ms"] = firstMs;
    state.SetLabel("software renderer 540x960; 300 items, about 75 open a tab");
}
BENCHMARK(BM_MallOpen300Items)->Iterations(50)->Unit(benchmark::kMillisecond);

// A tab switch and the frame that shows it, alternating cash and gift cards.
void BM_MallTabSwitch300Items(benchmark::State& state) {
    Mall mall;
    mall.Open();
    auto* page = mall.Page();
    if (!page) {
        state.SkipWithError("the mall did not open");
        return;
    }
    bool gift = false;
    for (auto _ : state) {
        gift = !gift;
        page->TapsBtnClick(gift ? Extends::PointsMallEnum::GiftCard : Extends::PointsMallEnum::Money);
        mall.w.Step();
        if (page->GroupItemList.empty()) {
            state.SkipWithError("the tab shows no cells");
            return;
        }
    }
    state.SetLabel("software renderer 540x960; cash and gift cards in turn");
}
BENCHMARK(BM_MallTabSwitch300Items)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The currency mall with a page record of 300 offers (two tasks each, the three kinds mixed),
// for a player whose coins cover every price.
std::string CurrencyReply(int offers) {
    nlohmann::json data = nlohmann::json::parse(MallReply(offers))["data"];
    data["exchange"] = 0.01;
    data["withdrawType"] = "paypal";
    for (auto& offer : data["withdrawItems"]) {
        offer["maxWithdrawTimes"] = 1000000;
        offer["tasks"][0]["gameCode"] = "sign";
        offer["tasks"][0]["currentLevel"] = 5;
    }
    return nlohmann::json{{"code", 0}, {"message", ""}, {"data", data}}.dump();
}

struct CurrencyMall {
    bench::HeadlessWorld w;
    std::string reply = CurrencyReply(300);
    explicit CurrencyMall(const char* currency = "USD") {
        nlohmann::json login = {{"accountDto", {{"userId", 1}, {"symbol", "$"}, {"currency", currency}, {"countryCode", "US"}}},
                                // The payee form answers the points mall's switch.
                                {"configDto", {{"gameScenesMap", {{"custom_withdraw", 1}, {"ad_rebate", 1}}}}}};
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login);
        Extends::QzCurrencyMallModel::SetGameCoin(1e12);
        Extends::QzCurrencyMallModel::SetGameLevel(10);
        DrawAScreen(w);
    }
    // The reply mapped as the model maps it, then the page opened from it and its first frame.
    void MapAndOpen() {
        Map();
        Show();
    }
    void Map() {
        nlohmann::json json = nlohmann::json::parse(reply);
        auto record = Extends::QzWithdrawPage::FromJson(json["data"]);
        double units = Extends::QzCurrencyMallModel::GameCoin() / Extends::QzCurrencyMallModel::GameCoinRate();
        record->amount = Extends::QzCurrencyMallModel::CashOf(units, record->exchange);
        record->coin = units;
        Extends::QzCurrencyMallModel::Instance().commonData = std::move(*record);
    }
    void Show() {
        auto& model = Extends::QzCurrencyMallModel::Instance();
        model.sceneType = QzSDK::ExtendsSceneType::CurrencyMall;
        model.ShowView();
        w.Step();
    }
    // The frames until the task panel has settled: its fix-up a frame later, the rows' layout
    // group back on after another.
    void Settle() {
        for (int i = 0; i < 2; ++i) w.Step();
    }
    Extends::QzCurrencyMallView* Page() {
        auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::CurrencyMall);
        return go ? go->GetComponent<Extends::QzCurrencyMallView>() : nullptr;
    }
    // The page opened and settled; null, with the run skipped, when it did not open.
    Extends::QzCurrencyMallView* OpenSettled(benchmark::State& state) {
        MapAndOpen();
        Settle();
        auto* page = Page();
        if (!page) state.SkipWithError("the mall did not open");
        return page;
    }
    void Close() {
        QzSDK::SDKUIManager::Instance().DestroyView(QzSDK::ExtendsSceneType::CurrencyMall);
        w.Step();
    }
};

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// The page request's reply mapped onto the record and the page opened from it with its first
// frame; the first open (its templates built), the mapping alone and the two frames after (the
// page's opening and the panel's fix-up) as counters.
void BM_CurrencyMallMapAndOpen300Offers(benchmark::State& state) {
    CurrencyMall mall;
    auto start = std::chrono::steady_clock::now();
    mall.MapAndOpen();
    double firstMs = Ms(start);
    mall.Settle();
    auto* page = mall.Page();
    int rows = 0;
    if (page)
        for (const auto& row : page->taskInfoItemList) rows += row && row->gameObject()->activeSelf();
    if (!page || page->GroupItemList.size() < 75 || !page->taskInfo->activeSelf() || rows != 2) {
        state.SkipWithError("the mall did not show its cells and a panel of two tasks");
        return;
    }
    mall.Close();
    double mapMs = 0, settleMs = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        mall.Map();
        mapMs += Ms(begin);
        mall.Show();
        state.PauseTiming();
        auto settle = std::chrono::steady_clock::now();
        mall.Settle();
        settleMs += Ms(settle);
        mall.Close();
        state.ResumeTiming();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["first_open_ms"] = firstMs;
    state.counters["map_ms"] = mapMs / n;
    state.counters["next_two_frames_ms"] = settleMs / n;
    state.SetLabel("software renderer 540x960; 300 offers, 100 a tab; reply mapped, page opened, its first frame");
}
BENCHMARK(BM_CurrencyMallMapAndOpen300Offers)->Iterations(50)->Unit(benchmark::kMillisecond);

// A tab switch with its frame and the panel's fix-up frame after, cash and gift cards in turn.
void BM_CurrencyMallTabSwitch300Offers(benchmark::State& state) {
    CurrencyMall mall;
    auto* page = mall.OpenSettled(state);
    if (!page) return;
    bool gift = false;
    double fixupMs = 0;
    for (auto _ : state) {
        gift = !gift;
        page->TapsBtnClick(gift ? Extends::PointsMallEnum::GiftCard : Extends::PointsMallEnum::Money);
        mall.w.Step();
        auto fixup = std::chrono::steady_clock::now();
        mall.w.Step();
        fixupMs += Ms(fixup);
        if (page->GroupItemList.empty() || page->infoIndex != 0 || !page->taskInfo->activeSelf()) {
            state.SkipWithError("the tab shows no selected cell");
            return;
        }
    }
    state.counters["fixup_frame_ms"] = fixupMs / static_cast<double>(state.iterations());
    state.SetLabel("software renderer 540x960; cash and gift cards in turn, 2 frames each");
}
BENCHMARK(BM_CurrencyMallTabSwitch300Offers)->Iterations(200)->Unit(benchmark::kMillisecond);

// Convert on a gift card (the checks, then the payee form opens, drawn), then what the
// form's successful withdrawal does: the coins spent, the cells, panel and head refreshed, to
// the settled panel. The form is closed untimed.
void BM_CurrencyMallConvertAndRefresh(benchmark::State& state) {
    CurrencyMall mall;
    auto* page = mall.OpenSettled(state);
    if (!page) return;
    page->TapsBtnClick(Extends::PointsMallEnum::GiftCard);
    mall.Settle();
    double convertMs = 0, refreshMs = 0;
    for (auto _ : state) {
        double coins = Extends::QzCurrencyMallModel::GameCoin();
        int32_t times = page->cardDatas[0].withdrawTimes;
        auto start = std::chrono::steady_clock::now();
        page->ConvertBtnClick();
        mall.w.Step();
        auto converted = std::chrono::steady_clock::now();
        if (!QzSDK::SDKUIManager::Instance().IsShow(QzSDK::ExtendsSceneType::ConfirmInformation)) {
            state.SkipWithError("convert did not open the payee form");
            return;
        }
        page->Redeemed(Extends::PointsMallEnum::GiftCard, page->infoIndex);
        mall.w.Step();
        mall.w.Step();
        auto refreshed = std::chrono::steady_clock::now();
        convertMs += std::chrono::duration<double, std::milli>(converted - start).count();
        refreshMs += std::chrono::duration<double, std::milli>(refreshed - converted).count();
        if (page->cardDatas[0].withdrawTimes != times + 1 || !(Extends::QzCurrencyMallModel::GameCoin() < coins)) {
            state.SkipWithError("the redemption was not counted and spent");
            return;
        }
        state.PauseTiming();
        QzSDK::SDKUIManager::Instance().DestroyView(QzSDK::ExtendsSceneType::ConfirmInformation);
        mall.w.Step();
        state.ResumeTiming();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["convert_ms"] = convertMs / n;
    state.counters["refresh_ms"] = refreshMs / n;
    state.SetLabel("software renderer 540x960; convert (payee form opened, 1 frame) and refresh (2 frames)");
}
BENCHMARK(BM_CurrencyMallConvertAndRefresh)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
