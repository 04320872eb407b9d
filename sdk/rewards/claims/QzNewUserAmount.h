#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/rewards/claims/QzNewUserEcpmItem.h"

namespace Zorvik::Marlo::QzSDK {

// The new-user envelope of the novice task: a cash reward, or a coin reward whose count the
// novice-task model has put into `cash`.
struct QzNewUserAmount {
    double cash = 0;
    std::string currency;
    std::string withdrawType;
    std::string withdrawTypeIcon;
    int32_t video = 0;       // 1: a rewarded advert follows the reward
    int32_t rewardType = 0;  // 1: a cash reward
    // Bands of the first advert's eCPM, in server order.
    std::vector<QzNewUserEcpmItem> ecpmItems;

    bool isCash() const { return rewardType == 1; }
};

}  // namespace Zorvik::Marlo::QzSDK
