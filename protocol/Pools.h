#pragma once
#include "protocol/Routes.h"

// The bonus pool family: its route and the members of its record, which client and server
// both write. Described in protocol/Pools.md.
namespace wire {

inline constexpr const char* kBonusPoolRoute = "/bonus/pool";
inline constexpr const char* kBonusPoolPath = kJoined<kMainPrefix, kBonusPoolRoute>;

namespace pools {
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kTake = "take";
inline constexpr const char* kTodayBonus = "todayBonus";
inline constexpr const char* kYesterdayBonus = "yesterdayBonus";
inline constexpr const char* kMinAmount = "minAmount";
inline constexpr const char* kMaxAmount = "maxAmminAmountount";  // spelled so on the wire
inline constexpr const char* kRate = "rate";
inline constexpr const char* kCurTime = "curTime";
inline constexpr const char* kIsLocalZone = "isLocalZone";
// The admin setting's member that overrides any of them.
inline constexpr const char* kAdminMember = "bonusPool";
}  // namespace pools

}  // namespace wire
