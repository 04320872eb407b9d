#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace Zorvik::Marlo::QzSDKExtends {

// The bonus-pool record: the player's coins and bonus as the bonus pool last told them.
struct QzAdRebateCoinInfo {
    double coin = 0;
    int32_t take = 0;  // 1 once yesterday's bonus has been withdrawn
    double todayBonus = 0;
    double yesterdayBonus = 0;
    double minAmount = 0;
    double maxAmminAmountount = 0;  // the upper amount (the server's key)
    int32_t rate = 0;               // coins per unit of cash
    int64_t curTime = 0;            // the server's seconds at the reply
    int32_t isLocalZone = 0;        // the countdown's time-zone switch

    // The bonus shown: today's, and yesterday's until it has been taken.
    double DisplayedBonus() const { return todayBonus + (take == 0 ? yesterdayBonus : 0); }

    // Total: nullopt when `data` is not an object or a member has the wrong type; absent
    // members keep their defaults. `take` may come as a number or a boolean.
    static std::optional<QzAdRebateCoinInfo> FromJson(const nlohmann::json& data);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
