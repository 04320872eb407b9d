#pragma once
#include <functional>
#include <string>

#include "engine/ui/Event.h"

namespace Zorvik::Marlo::QzSDK {

// Where a finished mini-game pays out: the reward page (advert rebate for the placement, then
// the reward pop-up), and the settlement page's close event the scratch page flips on. The
// claims feature connects both at registration; until then a pay-out is logged and the close
// event is a local one nothing raises.
class MiniGameRewards {
public:
    using ShowReward = std::function<void(const std::string& placement, bool isShowAd, bool canDouble)>;
    using CloseEvent = engine::ui::Event<>;
    using CloseEventSource = std::function<CloseEvent&()>;

    static void Connect(ShowReward showReward, CloseEventSource settlementClosed);

    // QzRewardView.ShowView(placement, isShowAd, canDouble) of the claims feature.
    static void ShowRewardView(const std::string& placement, bool isShowAd, bool canDouble);
    // SettlementModel.closeCallback of the claims feature.
    static CloseEvent& SettlementClosed();
};

}  // namespace Zorvik::Marlo::QzSDK
