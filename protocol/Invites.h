#pragma once
// The invitations family: the friend rebate (advert rebate and invite coins earned through
// invited friends) and the old-user invitation (cash per invited friend). Described in protocol/Invites.md.
#include "protocol/Routes.h"

namespace wire {

// Main server: GET the page data, POST a claim.
inline constexpr const char* kFriendRebateRoute = "/invite/rebate";
inline constexpr const char* kFriendRebatePath = kJoined<kMainPrefix, kFriendRebateRoute>;
inline constexpr const char* kFriendRebateClaimRoute = "/invite/rebate/claim";
inline constexpr const char* kFriendRebateClaimPath = kJoined<kMainPrefix, kFriendRebateClaimRoute>;

// Main server: GET the friend rebate's leaderboard and its coin records.
inline constexpr const char* kFriendRebateRankRoute = "/invite/rebate/rank";
inline constexpr const char* kFriendRebateRankPath = kJoined<kMainPrefix, kFriendRebateRankRoute>;
inline constexpr const char* kFriendRebateRecordsRoute = "/invite/rebate/records";
inline constexpr const char* kFriendRebateRecordsPath = kJoined<kMainPrefix, kFriendRebateRecordsRoute>;

// Main server: GET the old-user invitation's configuration.
inline constexpr const char* kOldInvitedRoute = "/invite/old/config";
inline constexpr const char* kOldInvitedPath = kJoined<kMainPrefix, kOldInvitedRoute>;

namespace invites {

// Query keys of the page data.
inline constexpr const char* kPageNumKey = "pageNum";
inline constexpr const char* kPageSizeKey = "pageSize";
// The claim's body member and its two coin types.
inline constexpr const char* kCoinTypeKey = "coinType";
inline constexpr const char* kAdCoinType = "invite_ad_rebate";
inline constexpr const char* kInviteCoinType = "invite_reward";
// The ledger system the claimed coins go to (the advert rebate's coin balance).
inline constexpr const char* kRebateCoinSystem = "ad_rebate";
// A second claim of a type in the same period.
inline constexpr int kClaimedCode = 411;

// Admin setting member.
inline constexpr const char* kSettingMember = "invites";

}  // namespace invites

}  // namespace wire
