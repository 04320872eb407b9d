#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sdk/extends/framework/ViewModel.h"
#include "sdk/rewards/guides/FeatureGuideHosts.h"

namespace Zorvik::Marlo::QzSDKExtends {

using QzSDK::InvitedAdRebates;

// The friend rebate's page data.
struct FriendRebate {
    double adCoin = 0;
    bool adCoinTake = false;
    double inviteCoin = 0;
    bool inviteCoinTake = false;
    std::vector<InvitedAdRebates> invitedAdRebates;
    int32_t invitedUserNum = 0;
    int32_t needAdNum = 0;
    int32_t timeLeft = 0;
    int32_t yesterdayInviteNum = 0;

    // Total: a member of the wrong type is a failure.
    static std::optional<FriendRebate> FromJson(const nlohmann::json& data);
};

// A claim's answer.
struct FriendClaim {
    double addCoin = 0;
    double coin = 0;
};

// The friend rebate (gate invitation_ad_rebate): the page data, further pages of friends and
// the two claims. Each request shows the core's loading cover until its answer.
class QzFriendRebateModel : public ViewModel<QzFriendRebateModel, FriendRebate> {
public:
    bool isLoading = true;
    int32_t pageNum = 1;
    int32_t pageSize = 1;

    void Show(Listener listener) override;
    void ShowWithLoading(Listener listener);
    void ShowWithoutLoading(Listener listener);
    // The page data of `pageNum`; the record is kept.
    void ReqStar(Callback success, Callback fail) override;
    // One further page; the record is left alone.
    void ReqPage(int32_t page, std::function<void(const FriendRebate&)> success, Callback fail);
    void ReqClaim(const std::string& coinType, std::function<void(const FriendClaim&)> success, Callback fail);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
