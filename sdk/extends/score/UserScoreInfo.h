#pragma once
#include <cstdint>
#include <optional>

namespace Zorvik::Marlo::QzSDKExtends {

// The player's bonus-pool coin record.
struct QzAdRebateCoinInfo {
    double coin = 0;
    bool take = false;
    double todayBonus = 0;
    double yesterdayBonus = 0;
    int32_t rate = 0;  // coins per unit of cash
};

// The shared user score, as far as the guides read it; the bonus pool fills the record when it
// lands. Reset with the statics.
class UserScoreInfo {
public:
    // The last coin record; none until the bonus pool has been loaded.
    static std::optional<QzAdRebateCoinInfo>& coinInfo();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
