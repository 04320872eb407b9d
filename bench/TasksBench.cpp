// The invite page's friend list scrolling through 1,000 friends, and the friend rebate page
// after 100 pages of friends (1,000 rows), each frame drawn by the software renderer at the
// window's size (540x960).
//
// Invite list: the recycling grid builds only the cells that fit; each frame moves the list a
// step (top to bottom and back), so cells leave the window and are filled again. The benchmark
// checks that the list moved and that the grid kept its few cells.
//
// Friend rebate: every row of the 100 pages is a child of the list (the page adds the rows
// it is given); a frame with the page open and its countdown running.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "bench/HeadlessWorld.h"
#include "engine/core/Prefs.h"
#include "sdk/rewards/guides/QzGuideView_FriendRebate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "sdk/core/pages/QzScrollGridVertical.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/extends/invites/QzFriendRebateModel.h"
#include "sdk/extends/invites/QzFriendRebateView.h"
#include "sdk/extends/tasks/InviteTaskModel.h"
#include "sdk/extends/tasks/QzInviteTaskView.h"

namespace {

namespace Extends = Zorvik::Marlo::QzSDKExtends;
namespace QzSDK = Zorvik::Marlo::QzSDK;

void LogIn() {
    nlohmann::json login = {
        {"accountDto", {{"userId", 1}, {"symbol", "$"}, {"currency", "USD"}, {"countryCode", "US"}}},
        {"configDto", {{"gameScenesMap", {{"invitation", 1}, {"invitation_ad_rebate", 1}}}}}};
    QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login);
}

void BM_InviteList1000FriendsScrolling(benchmark::State& state) {
    bench::HeadlessWorld w;
    LogIn();
    Extends::VyData_Invite record;
    record.inviteTarget = 5;
    for (int i = 0; i < 1000; ++i) {
        Extends::InviteFriendInfo f;
        f.userId = std::to_string(100000 + i);
        for (int g = 0; g < 3; ++g) f.games.push_back({"", "Level " + std::to_string(g * 10), 10, i % 11, 0, 0});
        record.friendInviteds.push_back(f);
    }
    auto& model = Extends::InviteTaskModel::Instance();
    model.commonData = record;
    model.sceneType = QzSDK::ExtendsSceneType::InviteTask;
    model.ShowView();
    for (int i = 0; i < 10; ++i) w.Step();
    auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::InviteTask);
    auto* page = go ? go->GetComponent<Extends::QzInviteTaskView>() : nullptr;
    auto* grid = page ? page->scrollGridVertical.get() : nullptr;
    auto* scroll = grid ? grid->GetComponent<engine::ui::ScrollRect>() : nullptr;
    if (!grid || !scroll || grid->cellCount() != 1000) {
        state.SkipWithError("the invite page did not list 1,000 friends");
        return;
    }
    float position = 1;
    float step = -0.002f;
    int moved = 0, frames = 0;
    for (auto _ : state) {
        position += step;
        if (position <= 0 || position >= 1) step = -step;
        float before = scroll->verticalNormalizedPosition();
        scroll->SetVerticalNormalizedPosition(position);
        w.Step();
        state.PauseTiming();
        moved += scroll->verticalNormalizedPosition() != before;
        ++frames;
        state.ResumeTiming();
    }
    auto* content = grid->gameObject()->FindChild(QzSDK::QzScrollGridVertical::kViewportName);
    int cells = content && content->transform()->childCount() > 0 ? content->transform()->GetChild(0)->childCount() : 0;
    if (moved * 2 < frames) state.SkipWithError("the list did not keep moving");
    if (cells == 0 || cells > 30) state.SkipWithError("the grid did not keep only the visible cells");
    state.counters["cells_built"] = cells;
    state.SetLabel("software renderer 540x960, 1,000 friends, the list moving every frame");
}
BENCHMARK(BM_InviteList1000FriendsScrolling)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_FriendRebateAfter100Pages(benchmark::State& state) {
    bench::HeadlessWorld w;
    LogIn();
    Extends::FriendRebate data;
    data.adCoin = 120;
    data.inviteCoin = 300;
    data.timeLeft = 100000;
    for (int i = 0; i < 1000; ++i) data.invitedAdRebates.push_back({std::to_string(200000 + i), i % 7, 10.0 * (i % 5)});
    // A returning player: the page's guide was seen.
    engine::Prefs::SetInt(QzSDK::QzGuideView_FriendRebate::kSeenKey, 1);
    auto& model = Extends::QzFriendRebateModel::Instance();
    model.commonData = data;
    model.sceneType = QzSDK::ExtendsSceneType::FriendRebate;
    model.ShowView();
    for (int i = 0; i < 10; ++i) w.Step();
    auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::FriendRebate);
    auto* page = go ? go->GetComponent<Extends::QzFriendRebateView>() : nullptr;
    if (!page || page->ItemP->transform()->childCount() < 1001) {
        state.SkipWithError("the friend rebate page did not hold 1,000 rows");
        return;
    }
    for (auto _ : state) w.Step();
    state.counters["rows"] = page->ItemP->transform()->childCount() - 1;
    state.SetLabel("software renderer 540x960, 1,000 friend rows");
}
BENCHMARK(BM_FriendRebateAfter100Pages)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
