#pragma once
#include "protocol/Routes.h"

// The novice task's coin reward and the points mall: its page record and its daily sign-in
// (shared with the currency mall). Described in protocol/Malls.md; the new-user envelope itself
// is the cash-out family's (protocol/Withdraw.h).
namespace wire {

inline constexpr const char* kNoviceCoinRoute = "/novice/coin";
inline constexpr const char* kNoviceCoinPath = kJoined<kMainPrefix, kNoviceCoinRoute>;
inline constexpr const char* kPointsMallRoute = "/points/mall";
inline constexpr const char* kPointsMallPath = kJoined<kMainPrefix, kPointsMallRoute>;
inline constexpr const char* kRebateSignRoute = "/rebate/sign";
inline constexpr const char* kRebateSignPath = kJoined<kMainPrefix, kRebateSignRoute>;

namespace malls {
// The novice coin reply: the coins added and the balance after, both as texts.
inline constexpr const char* kReward = "reward";
inline constexpr const char* kBalance = "balance";
// The sign-in reply.
inline constexpr const char* kDay = "day";
inline constexpr const char* kSignResult = "signResult";
// The envelope's eCPM bands.
inline constexpr const char* kEcpmItems = "ecpmItems";
// The four task kinds the mall handles itself (a task's gameCode).
inline constexpr const char* kSignTask = "sign";
inline constexpr const char* kInviteTask = "invite";
inline constexpr const char* kGameLevelTask = "game_level";
inline constexpr const char* kAdNumTask = "ad_num";
// Refusals of this family.
inline constexpr int kSignedTodayCode = 110;
inline constexpr int kCoinTakenCode = 111;
inline constexpr int kItemLimitCode = 112;
inline constexpr int kNoSuchItemCode = 113;
// The payout source of the points mall's items (the cash-out's source names).
inline constexpr const char* kMallSource = "ad_rebate";
// The admin setting's member of this family.
inline constexpr const char* kAdminMember = "malls";
}  // namespace malls

// The currency mall: its page record for a game-coin balance (a bare body, not under the data
// key); its sign-in is the points mall's.
inline constexpr const char* kCurrencyMallRoute = "/currency/mall";
inline constexpr const char* kCurrencyMallPath = kJoined<kMainPrefix, kCurrencyMallRoute>;

namespace currency {
// The page request's two members.
inline constexpr const char* kGameCoin = "gameCoin";
inline constexpr const char* kGameLevel = "gameLevel";
// The payout source of the currency mall's offers.
inline constexpr const char* kSource = "custom_withdraw";
// The admin setting's member (offers, exchange, payout kind and icon).
inline constexpr const char* kAdminMember = "currencyMall";
}  // namespace currency

}  // namespace wire
