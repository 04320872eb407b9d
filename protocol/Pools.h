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

// The daily bonus family: a POST with an empty body answering the player's share of the day's
// pool, standing and three other players' rows, with the new-user envelope's offer.
namespace wire {

inline constexpr const char* kDailyBonusRoute = "/daily/bonus";
inline constexpr const char* kDailyBonusPath = kJoined<kMainPrefix, kDailyBonusRoute>;

namespace daily {
inline constexpr const char* kIsTakeEnvelope = "isTakeEnvelope";
inline constexpr const char* kEnvelopeVideo = "envelopeVideo";
inline constexpr const char* kNewUserEnvelopeAmount = "newUserEnvelopeAmount";
inline constexpr const char* kIsTakeBonus = "isTakeBonus";
inline constexpr const char* kBonusVideo = "bonusVideo";
inline constexpr const char* kDailyBonusAmount = "dailyBonusAmount";
inline constexpr const char* kDailyBonusTotalAmount = "dailyBonusTotalAmount";
inline constexpr const char* kMinWithdrawAmount = "minWithdrawAmount";
inline constexpr const char* kMyRank = "myRank";
inline constexpr const char* kRankList = "rankList";
inline constexpr const char* kCurTime = "curTime";
inline constexpr const char* kIsLocalZone = "isLocalZone";
inline constexpr const char* kEnvelopeRewardType = "envelopeRewardType";
inline constexpr const char* kEcpmItems = "ecpmItems";
// A rank row's members.
inline constexpr const char* kName = "name";
inline constexpr const char* kRank = "rank";
// An eCPM band's members.
inline constexpr const char* kMinECPM = "minECPM";
inline constexpr const char* kMaxECPM = "maxECPM";
inline constexpr const char* kCanTake = "canTake";
// The admin setting's member that overrides any of them.
inline constexpr const char* kAdminMember = "dailyBonus";
}  // namespace daily

}  // namespace wire
