#pragma once
// The coin family: the coin ledger the native host keeps, and the currency mall's game coin.
// Described in protocol/Coins.md.
#include "protocol/Routes.h"

namespace wire {

// Coin server (the coin ledger).
inline constexpr const char* kCoinConfigListRoute = "/config/list";
inline constexpr const char* kCoinConfigListPath = kJoined<kCoinPrefix, kCoinConfigListRoute>;
inline constexpr const char* kUserCoinInfoRoute = "/user/info";
inline constexpr const char* kUserCoinInfoPath = kJoined<kCoinPrefix, kUserCoinInfoRoute>;
inline constexpr const char* kUserCoinInfoCodeRoute = "/user/info/code";
inline constexpr const char* kUserCoinInfoCodePath = kJoined<kCoinPrefix, kUserCoinInfoCodeRoute>;
inline constexpr const char* kGenerateCoinRoute = "/config/generate";
inline constexpr const char* kGenerateCoinPath = kJoined<kCoinPrefix, kGenerateCoinRoute>;
inline constexpr const char* kAddScoreRoute = "/score/add";
inline constexpr const char* kAddScorePath = kJoined<kCoinPrefix, kAddScoreRoute>;
inline constexpr const char* kSubScoreRoute = "/score/sub";
inline constexpr const char* kSubScorePath = kJoined<kCoinPrefix, kSubScoreRoute>;

// Reply members of the ledger that both sides read or write.
inline constexpr const char* kCoinConfigListKey = "coinConfigList";
inline constexpr const char* kUserCoinKey = "userCoin";
inline constexpr const char* kCoinConfigKey = "coinConfig";

// The currency mall's game coin, on the main server. Both take a blank body.
inline constexpr const char* kGameCoinTotalRoute = "/game/coin/total";
inline constexpr const char* kGameCoinTotalPath = kJoined<kMainPrefix, kGameCoinTotalRoute>;
inline constexpr const char* kGameCoinAddRoute = "/game/coin/add";
inline constexpr const char* kGameCoinAddPath = kJoined<kMainPrefix, kGameCoinAddRoute>;
namespace gamecoin {
// Reply members: the balance, the coins just added, the display rate.
inline constexpr const char* kCoins = "coins";
inline constexpr const char* kAddCoin = "addCoin";
inline constexpr const char* kShowRate = "showRate";
// The admin setting's member ({"balance", "add", "showRate"}) and its members.
inline constexpr const char* kAdminMember = "gameCoin";
inline constexpr const char* kBalance = "balance";
inline constexpr const char* kAdd = "add";
// Coins one add gives unless the admin setting says otherwise.
inline constexpr long long kDefaultAdd = 100;
}  // namespace gamecoin

}  // namespace wire
