#pragma once

namespace Zorvik::Marlo::QzSDK {

// What one finished rewarded advert earned, and the balances after it. All 0: no rebate.
struct AdRebateInfo {
    double addCoin = 0;
    double coins = 0;
    double addBonus = 0;
    double bonus = 0;
};

}  // namespace Zorvik::Marlo::QzSDK
