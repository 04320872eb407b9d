#pragma once
#include "protocol/Routes.h"

// The new lucky wheel family: its configuration and its spin, which client and server both
// write. Described in protocol/NewWheel.md.
namespace wire {

// Main server: GET, no query.
inline constexpr const char* kNewWheelConfigRoute = "/newwheel/config";
inline constexpr const char* kNewWheelConfigPath = kJoined<kMainPrefix, kNewWheelConfigRoute>;
// Main server: POST on a signed advert header.
inline constexpr const char* kNewWheelSpinRoute = "/newwheel/spin";
inline constexpr const char* kNewWheelSpinPath = kJoined<kMainPrefix, kNewWheelSpinRoute>;

namespace newwheel {
// The configuration's members.
inline constexpr const char* kWheelRewards = "wheelRewards";
inline constexpr const char* kId = "id";
inline constexpr const char* kTitle = "title";
inline constexpr const char* kRate = "rate";
inline constexpr const char* kType = "type";
inline constexpr const char* kWeight = "weight";
// The spin's body pair (under the envelope's data key) and the reply's members.
inline constexpr const char* kGameKey = "game";
inline constexpr const char* kGameValue = "ballpop";
inline constexpr const char* kWheelId = "wheelId";
inline constexpr const char* kAddBonus = "addBonus";
inline constexpr const char* kAddCoin = "addCoin";
inline constexpr const char* kBonus = "bonus";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kWithdrawAmount = "withdrawAmount";
// Segment types (1-based into the page's icon list).
inline constexpr int kCoinType = 1;
inline constexpr int kCashType = 2;
inline constexpr int kNoneType = 3;
// The admin setting's member: {"segments": 5 | 8 | 10, "prize": one of the prize texts}.
inline constexpr const char* kAdminMember = "newWheel";
inline constexpr const char* kSegments = "segments";
inline constexpr const char* kPrize = "prize";
inline constexpr const char* kPrizeCoin = "coin";
inline constexpr const char* kPrizeCash = "cash";
inline constexpr const char* kPrizeNone = "none";
inline constexpr const char* kPrizeUnknown = "unknown";
}  // namespace newwheel

}  // namespace wire
