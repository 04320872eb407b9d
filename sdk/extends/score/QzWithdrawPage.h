#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/extends/score/TaskInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

// One item of a mall: its price and redemption count, its picture and kind, and its tasks.
struct WithdrawItems {
    // Item kinds (`type`) and the new-user envelope's reset type.
    static constexpr int32_t kMoney = 1;
    static constexpr int32_t kGiftCard = 2;
    static constexpr int32_t kGoods = 3;
    static constexpr int32_t kNewUserResetType = 3;

    int32_t id = 0;
    int32_t goodsId = 0;
    double amount = 0;
    int32_t maxWithdrawTimes = 0;
    int32_t withdrawTimes = 0;
    std::string image;
    int32_t type = 0;
    int32_t resetType = 0;
    int32_t unCheck = 0;  // 1: the balance is not checked before redeeming
    std::vector<Tasks> tasks;
    std::string title;

    // Still redeemable.
    bool IsOpen() const { return withdrawTimes < maxWithdrawTimes; }
};

// The malls' page record: the balances usable in the mall, today's clock-in, the items and
// the payout channel.
struct QzWithdrawPage {
    double amount = 0;
    double coin = 0;
    bool sign = false;
    std::vector<WithdrawItems> withdrawItems;
    std::string withdrawType;
    std::string withdrawTypeIcon;
    int32_t rate = 0;
    double exchange = 0;

    // Total: nullopt when `data` is not an object or a member (an item's, a task's) has the
    // wrong type; absent members keep their defaults.
    static std::optional<QzWithdrawPage> FromJson(const nlohmann::json& data);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
