#pragma once
// The offerwall family: the wall's configuration, its cash and coin claims, and the pictures of
// the local server's partner apps and promotions.
// Described in protocol/Offerwall.md.
#include "protocol/Routes.h"

namespace wire {

// Main server.
inline constexpr const char* kOfferwallConfigRoute = "/offerwall/config";
inline constexpr const char* kOfferwallConfigPath = kJoined<kMainPrefix, kOfferwallConfigRoute>;
inline constexpr const char* kOfferwallCashClaimRoute = "/offerwall/claim/cash";
inline constexpr const char* kOfferwallCashClaimPath = kJoined<kMainPrefix, kOfferwallCashClaimRoute>;
inline constexpr const char* kOfferwallCoinClaimRoute = "/offerwall/claim/coin";
inline constexpr const char* kOfferwallCoinClaimPath = kJoined<kMainPrefix, kOfferwallCoinClaimRoute>;
// GET <prefix><name>: a picture of the local server (PNG or GIF by the name's suffix).
inline constexpr const char* kOfferwallPictureRoute = "/offerwall/picture/";
inline constexpr const char* kOfferwallPicturePrefix = kJoined<kMainPrefix, kOfferwallPictureRoute>;

namespace offerwall {

// Body members.
inline constexpr const char* kGaidKey = "gaid";
inline constexpr const char* kPrdIdKey = "prdid";
inline constexpr const char* kTaskIdKey = "taskId";
// Reply members of a claim (numbers written as text).
inline constexpr const char* kCreditedKey = "amount";
inline constexpr const char* kBalanceKey = "balance";

// The task kind of an app's install task.
inline constexpr const char* kInstallGameCode = "install";

// Reply codes of a claim.
inline constexpr int kNoSuchTaskCode = 121;
inline constexpr int kNotFinishedCode = 122;
inline constexpr int kClaimedCode = 123;

}  // namespace offerwall

}  // namespace wire
