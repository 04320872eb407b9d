// The newcomer programme's and the bonus pool's screens, drawn by the software renderer at the
// window's size (540x960).
//
// Entrances: a screen frame with both entrances counting down (the bonus pool's to midnight,
// the newcomer programme's to its end) against the same screen without them; allocations are
// counted over the frames whose texts do not change (the bonus countdown writes its text every
// 0.8 s). Task page: opened with seven tabs and 30 rows on the current day, the open and its
// first frame; then a tab switch (rows of another day made from the pool) and its frame.
// Daily bonus page: opened with a record at hand (today's share withdrawable, three rank rows
// of Thai and Cyrillic names), the open and its first frame, for a returning player (its guide
// seen: the page and the hand on the share) and a first opening (the page's guide as well).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "bench/BenchSupport.h"
#include "bench/HeadlessWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/core/time/TimeMgr.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareEntrance.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskModel.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskView.h"
#include "engine/core/Prefs.h"
#include "sdk/extends/pools/QzBonusPoolEntrance.h"
#include "sdk/extends/pools/QzDailyBonusModel.h"
#include "sdk/extends/pools/QzDailyBonusView.h"
#include "sdk/rewards/guides/QzGuideView_DailyBonus.h"
#include "tests/support/alloc/AllocationCounter.h"

namespace {

using namespace engine;
namespace Extends = Zorvik::Marlo::QzSDKExtends;
namespace QzSDK = Zorvik::Marlo::QzSDK;

// Replaces the static login record with one parsed from JSON that lists the pool, balance and
// newcomer scenes. Call it before building an entrance or page of this programme.
// BM_DailyBonusOpen sets its own login, with daily_bonus in the map instead.
void LogInForPools() {
    nlohmann::json login = {
        {"accountDto", {{"userId", 1}, {"symbol", "$"}, {"currency", "USD"}, {"countryCode", "US"}}},
        {"configDto", {{"gameScenesMap", {{"bonus_pool", 1}, {"Balance", 1}, {"newcomer_task", 1}}}}}};
    QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login);
}

// Builds a seven-day programme with left seconds to go: the current day gets rowsToday rows, the
// other days three each. With 4 * 86400 + 100 and 30 rows, today is day 3 and the list holds 30 +
// 6 * 3 = 48 rows.
Extends::QznewcomerTask Programme(int64_t left, int rowsToday) {
    Extends::QznewcomerTask t;
    t.leftTime = std::to_string(left);
    t.duration = 7;
    t.amount = 0.6;
    t.withdrawAmount = 1;
    // Integer division drops the part day: 6 * 86400 gives day 1, and anything under 86400 gives
    // day 7. From 7 * 86400 up the result is below 1, so no day matches and rowsToday goes unused.
    int64_t today = 7 - left / 86400;
    int id = 1;
    for (int day = 1; day <= 7; ++day) {
        int n = day == today ? rowsToday : 3;
        for (int i = 0; i < n; ++i) {
            Extends::QzNewcomerTaskItem r;
            r.id = id++;
            // Ids run on across the days, so no two rows of the programme share an id or a title.
            r.day = day;
            r.gameCode = i % 2 ? "ad_num" : "game_level";
            r.levels = 1 + i % 5;
            r.amount = 0.1;
            r.title = "Task " + std::to_string(r.id);
            t.taskList.push_back(r);
        }
    }
    t.receivedAt = 0;
    return t;
}

// Argument 1 builds both entrances, 0 leaves them out. The bonus pointer stays null in the second
// case, and the loop below uses that to tell the variants apart.
void BM_BoardEntrancesCounting(benchmark::State& state) {
    bench::HeadlessWorld w;
    LogInForPools();
    // Read as Unix seconds, this is an hour past a UTC midnight, well away from the next one.
    QzSDK::TimeMgr::Instance().SyncTime(1'767'225'600 + 3600);
    auto* screen = GameObject::CreateUI("Screen");
    QzSDK::QzViewLayout::PageCanvas(*screen);
    QzSDK::QzViewLayout::Label(screen, "Level", "Level 1", 48, Color::white(), {400, 80}, {0, 700});
    Extends::QzBonusPoolEntrance* bonus = nullptr;
    if (state.range(0)) {
        Extends::QzNewcomerWelfareEntrance::SetNewcomerWelfareGuide(1);
        Extends::QzNewcomerWelfareTaskModel::Instance().commonData = Programme(6 * 86400, 3);
        // Builds the node tree of one entrance and hands back its root with the amount and
        // countdown labels, for the caller to attach the component and wire the labels. The radius
        // of 56 on a 112 square makes the background a full circle.
        auto make = [&](const char* name, float x) {
            auto node = ui::UiNode(screen).Child(name).Anchor({0.5f, 0.5f}).Pos({x, 500}).Size({112, 112})
                            .Sliced(render::SpriteFactory::RoundedRect(112, 112, 56), Color(1, 1, 1, 0.16f)).Clickable();
            node.Child("Icon").Size({70, 70}).Image(render::SpriteFactory::MakeIcon(render::SpriteFactory::Icon::Coin, 80));
            auto amount = node.Child("Amount").Anchor({0.5f, 0}).Pivot({0.5f, 0}).Size({108, 40}).Label("", 26);
            auto tab = node.Child("Countdown").Anchor({0.5f, 0}).Pivot({0.5f, 1}).Size({136, 38});
            auto time = tab.Child("Time").Stretch().Label("", 24);
            // Left inactive on purpose: the activeSelf test below then shows that the entrances'
            // own calls switched them on, not this setup.
            node.Active(false);
            return std::make_tuple(node, amount.Get<ui::Text>(), time.Get<ui::Text>());
        };
        auto [b, bonusTxt, timeTex] = make("Bonus", 200);
        bonus = b.go()->AddComponent<Extends::QzBonusPoolEntrance>();
        bonus->bonusTxt = bonusTxt;
        bonus->timeTex = timeTex;
        bonus->FlushUI();
        auto info = std::make_shared<Extends::QzAdRebateCoinInfo>();
        // Today's 0.35 is above the minimum of 0.3.
        info->todayBonus = 0.35;
        info->rate = 1;
        info->minAmount = 0.3;
        bonus->UpdateInfo(info);
        bonus->DiamondCurrencyUpdate(0, 0.35);
        // A structured binding must name every element of the tuple, hence the spare third name.
        auto [n, moneyTxt, unused] = make("Newcomer", 60);
        (void)unused;
        auto* newcomer = n.go()->AddComponent<Extends::QzNewcomerWelfareEntrance>();
        newcomer->moneyTxt = moneyTxt;
        newcomer->FlushUI();
        if (!bonus->gameObject()->activeSelf() || !newcomer->gameObject()->activeSelf() || bonus->_updateTime <= 0) {
            state.SkipWithError("the entrances are not counting");
            return;
        }
    }
    for (int i = 0; i < 120; ++i) w.Step();  // past the count-up
    uint64_t quietFrames = 0, quietAllocations = 0;
    for (auto _ : state) {
        // _updateTime is compared across the step: a changed value marks a frame that wrote the
        // countdown text, and that frame is left out of the count. Without entrances every frame
        // counts as quiet.
        double before = bonus ? bonus->_updateTime : 0;
        alloc::Scope scope;
        w.Step();
        // Read straight after the step, so the count covers the frame alone and not the
        // bookkeeping below.
        uint64_t made = scope.Read().allocations;
        if (!bonus || bonus->_updateTime == before) {
            ++quietFrames;
            quietAllocations += made;
        }
    }
    // A stopped countdown would leave _updateTime unchanged, so every frame would pass as quiet
    // and the figure would mean nothing.
    if (bonus && bonus->_updateTime <= 0) state.SkipWithError("the countdown stopped");
    state.counters["allocs_per_quiet_frame"] =
        quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0;
    state.SetLabel(state.range(0) ? "both entrances counting down" : "the same screen without them");
}
// The fixed iteration count gives both variants the same number of frames, so their times and
// allocation counts compare directly.
BENCHMARK(BM_BoardEntrancesCounting)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

struct TaskPage {
    TaskPage() {
        LogInForPools();
        // The text itself is dropped; the lookup is made here so that any first-use cost falls
        // outside the timing.
        LanguageManager::Ins().GetTextByKey(Extends::QzNewcomerWelfareTaskView::kDayKey);
        // The app has drawn its own screens before: the font is loaded.
        auto* screen = GameObject::CreateUI("Screen");
        QzSDK::QzViewLayout::PageCanvas(*screen);
        QzSDK::QzViewLayout::Label(screen, "Label", "Level 1", 48, Color::white(), {400, 80});
        w.Step();
        // The warm-up screen goes away again, so the timed frames do not draw it.
        Destroy(screen);
        w.Step();
        // The list opens on day 3, tab index 2, with 30 rows. The spare 100 seconds keep the whole
        // days left at 4 even if a little time is taken off.
        Extends::QzNewcomerWelfareTaskModel::Instance().commonData = Programme(4 * 86400 + 100, 30);
    }
    // Shows the page, runs the frame that first draws it and returns the view, which callers test
    // for null. Close destroys the same scene type.
    Extends::QzNewcomerWelfareTaskView* Open() {
        auto& model = Extends::QzNewcomerWelfareTaskModel::Instance();
        model.sceneType = QzSDK::ExtendsSceneType::NewcomerWelfareTask;
        model.ShowView();
        w.Step();
        return Extends::QzNewcomerWelfareTaskView::Instance();
    }
    void Close() {
        QzSDK::SDKUIManager::Instance().DestroyView(QzSDK::ExtendsSceneType::NewcomerWelfareTask);
        w.Step();
    }
    // Members are constructed before the constructor's body runs, so the world exists before the
    // login and the model are filled.
    bench::HeadlessWorld w;
};

void BM_NewcomerTaskPageOpen(benchmark::State& state) {
    TaskPage p;
    // This first open is untimed: it checks the page's contents and takes the one-time work, so
    // the loop measures reopenings.
    auto* page = p.Open();
    if (!page || page->_Items.size() != 30 || page->_ItemBtns.size() != 7) {
        state.SkipWithError("the page did not show 7 tabs and 30 rows");
        return;
    }
    p.Close();
    for (auto _ : state) {
        p.Open();
        // Closing, with its frame, stays off the clock; each pass must start with no page open.
        state.PauseTiming();
        p.Close();
        state.ResumeTiming();
    }
    state.SetLabel("7 tabs, 30 rows: open and first frame");
}
BENCHMARK(BM_NewcomerTaskPageOpen)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_NewcomerTaskTabSwitch(benchmark::State& state) {
    TaskPage p;
    auto* page = p.Open();
    if (!page) {
        state.SkipWithError("no page");
        return;
    }
    int tab = 0;
    for (auto _ : state) {
        tab = tab == 2 ? 1 : 2;  // day 3 (30 rows) and day 2 (3 rows)
        page->TaskBtnClick(tab);
        p.w.Step();
    }
    if (page->nowIndex != tab) state.SkipWithError("the tab did not switch");
    state.SetLabel("between 30 and 3 rows, with the frame");
}
// The clicks alternate, so 200 iterations give 100 to each tab and the reported time is the mean
// of the large and the small list.
BENCHMARK(BM_NewcomerTaskTabSwitch)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_DailyBonusOpen(benchmark::State& state) {
    bool firstOpening = state.range(0) != 0;
    bench::HeadlessWorld w;
    nlohmann::json login = {
        {"accountDto", {{"userId", 1}, {"symbol", "$"}, {"currency", "USD"}, {"countryCode", "US"}}},
        {"configDto", {{"gameScenesMap", {{"daily_bonus", 1}, {"Balance", 1}}}}}};
    QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login);
    LanguageManager::Ins().GetTextByKey(Extends::QzDailyBonusView::kTitleKey);
    auto* screen = GameObject::CreateUI("Screen");
    QzSDK::QzViewLayout::PageCanvas(*screen);
    QzSDK::QzViewLayout::Label(screen, "Label", "Level 1", 48, Color::white(), {400, 80});
    w.Step();
    auto record = std::make_shared<Extends::QzDailyBonusConfigModel>();
    record->isTakeEnvelope = 1;
    record->dailyBonusAmount = 0.5;
    record->minWithdrawAmount = 0.3;
    record->dailyBonusTotalAmount = 12.5;
    record->myRank = 0.12345;
    // Four entries, deliberately out of order: by amount they rank 12.5, 10.0, 8.75, 6.2, as their
    // last numbers say.
    record->rankList = {{8.75, "ชาย", 3}, {12.5, "Ян", 1}, {10.0, "กข", 2}, {6.2, "Юля", 4}};
    auto& ui = QzSDK::SDKUIManager::Instance();
    auto open = [&] {
        // Written before every open, not once: a guide that marks itself seen would otherwise turn
        // the later first openings into returning ones.
        Prefs::SetInt(QzSDK::QzGuideView_DailyBonus::kSeenKey, firstOpening ? 0 : 1);
        Extends::QzDailyBonusModel::Instance().Show(record, nullptr);
        w.Step();
        auto* go = ui.GetExtendsView(QzSDK::ExtendsSceneType::DailyBonus);
        return go ? go->GetComponent<Extends::QzDailyBonusView>() : nullptr;
    };
    // Takes down both guides as well as the page, or one left over would still be there at the
    // next open.
    auto close = [&] {
        ui.DestroyView(QzSDK::SceneCommonType::GuideView_ButtonClick);
        ui.DestroyView(QzSDK::SceneCommonType::GuideView_DailyBonus);
        ui.DestroyView(QzSDK::ExtendsSceneType::DailyBonus);
        w.Step();
    };
    auto* page = open();
    bool guide = ui.GetCommonView(QzSDK::SceneCommonType::GuideView_DailyBonus) != nullptr;
    // The third rank row must have text, and the guide must be present exactly when this is the
    // first-opening variant; otherwise the label would describe the wrong screen.
    if (!page || !page->bonusRewardObj->activeSelf() || page->otherRankText[2]->text().empty() || guide != firstOpening) {
        state.SkipWithError("the page did not show the share with its rows and guides");
        return;
    }
    bench::TimeReopenings(state, open, close);
    state.SetLabel(firstOpening ? "first opening: page, its guide and the hand" : "returning player: page and the hand");
}
BENCHMARK(BM_DailyBonusOpen)->Arg(0)->Arg(1)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
