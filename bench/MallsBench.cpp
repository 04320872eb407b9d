// The points mall with a page record of 300 items (two tasks each, the three kinds mixed):
// mapping the reply's data onto the record, opening the page from it (its rows and first task
// panel built, laid out and drawn by the software renderer at 540x960), and switching tabs.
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
        // The app has drawn its own screens before the mall opens: the font is loaded.
        auto* screen = engine::GameObject::CreateUI("Screen");
        QzSDK::QzViewLayout::PageCanvas(*screen);
        QzSDK::QzViewLayout::Label(screen, "Label", "Level 1", 48, engine::Color::white(), {400, 80});
        w.Step();
        engine::Destroy(screen);
        w.Step();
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
