#pragma once
// The advert rebate family: what a finished rewarded advert earns.
// Described in protocol/Ads.md.
#include "protocol/Routes.h"

namespace wire {

// Main server; POST and GET.
inline constexpr const char* kAdRebateRoute = "/ad/rebate";
inline constexpr const char* kAdRebatePath = kJoined<kMainPrefix, kAdRebateRoute>;

}  // namespace wire
