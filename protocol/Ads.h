#pragma once
// The advert rebate family: what a finished rewarded advert earns.
// Described in protocol/Ads.md.
#include "protocol/Routes.h"

namespace wire {

// Main server; POST and GET.
inline constexpr const char* kAdRebateRoute = "/ad/rebate";
inline constexpr const char* kAdRebatePath = kJoined<kMainPrefix, kAdRebateRoute>;

namespace ads {

// The POST body's member and the reply's.
inline constexpr const char* kGameCodeKey = "gameCode";
inline constexpr const char* kAddCoinKey = "addCoin";
inline constexpr const char* kCoinsKey = "coins";
inline constexpr const char* kAddBonusKey = "addBonus";
inline constexpr const char* kBonusKey = "bonus";

}  // namespace ads

}  // namespace wire
