/*
 * Passes reward requests and the close event on to whatever Connect was given, so the mini-games
 * need not know the reward page.
 */
#include "sdk/rewards/minigames/MiniGameRewards.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

struct State {
    MiniGameRewards::ShowReward showReward;
    MiniGameRewards::CloseEventSource settlementClosed;
    MiniGameRewards::CloseEvent localClosed;
};

State& S() {
    static State state;
    static engine::StaticReset reset([] { state = State(); });
    return state;
}

}  // namespace

void MiniGameRewards::Connect(ShowReward showReward, CloseEventSource settlementClosed) {
    S().showReward = std::move(showReward);
    S().settlementClosed = std::move(settlementClosed);
}

void MiniGameRewards::ShowRewardView(const std::string& placement, bool isShowAd, bool canDouble) {
    // Works on a copy, so a Connect made during the call cannot destroy the running function.
    if (auto show = S().showReward) {
        show(placement, isShowAd, canDouble);
        return;
    }
    engine::Log::Info("[MiniGame] the reward page is not available in this build; {} not paid", placement);
}

MiniGameRewards::CloseEvent& MiniGameRewards::SettlementClosed() {
    // Whoever subscribes before a source is connected holds localClosed; Connect moves no
    // listeners over to the source's event.
    if (auto source = S().settlementClosed) return source();
    return S().localClosed;
}

}  // namespace Zorvik::Marlo::QzSDK
