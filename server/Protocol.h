#pragma once
// The wire texts of the local reward server. The client writes the same texts on its side;
// server/PROTOCOL.md is the reference both follow.

#include <cstddef>

namespace reward_server::protocol {

// Headers.
inline constexpr const char* kAdHeaderName = "X-Ad-Header";
inline constexpr const char* kClientHeaderName = "X-Sdk-Client";
inline constexpr const char* kDefaultClientHeaderValue = "ballpop-rewards/1";

// Members of the advert header (a JSON object of texts).
inline constexpr const char* kHeaderUserId = "userId";
inline constexpr const char* kHeaderDeviceId = "deviceId";
inline constexpr const char* kHeaderToken = "token";
inline constexpr const char* kHeaderTime = "ts";
inline constexpr const char* kHeaderSign = "sign";

// Signing: plain = label1 + userId + label2 + deviceId + label3 + ts + label4 + secret.
inline constexpr const char* kSignLabelUserId = "userId=";
inline constexpr const char* kSignLabelDeviceId = "&deviceId=";
inline constexpr const char* kSignLabelTime = "&ts=";
inline constexpr const char* kSignLabelSecret = "&key=";
inline constexpr const char* kDefaultSignSecret = "qz-reward-sign-7Hk2pW9x";
inline constexpr long long kSignWindowSeconds = 300;

// Envelope.
inline constexpr const char* kCode = "code";
inline constexpr const char* kMessage = "message";
inline constexpr const char* kData = "data";

// Envelope codes.
inline constexpr int kOk = 0;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kMethodNotAllowed = 405;
inline constexpr int kPayloadTooLarge = 413;  // body over kMaxBodyBytes, whatever its transfer form
inline constexpr int kUriTooLong = 414;
inline constexpr int kInsufficientCoins = 409;
// An amount that is not a whole number of units, not above 0, or above the limit.
inline constexpr int kBadAmount = 422;
// A credit that would take the balance past its limit (nothing is credited).
inline constexpr int kBalanceLimit = 423;
inline constexpr int kBadSignature = 460;
inline constexpr int kStaleSignature = 461;
// A signed claim sent again while its signature is still fresh (the first answer stands).
inline constexpr int kReplayedSignature = 462;
inline constexpr int kServerError = 500;

// Request limits: a larger body answers 413; the request line and each header line are limited
// to 8 KB by the HTTP library (414 and 400).
inline constexpr size_t kMaxBodyBytes = 1 << 20;

// Server prefixes under the base address.
inline constexpr const char* kMainPrefix = "/api";
inline constexpr const char* kCommonPrefix = "/common";
inline constexpr const char* kCoinPrefix = "/coin";
inline constexpr const char* kHostPrefix = "/host";
inline constexpr const char* kAdminPrefix = "/admin";

// Routes.
inline constexpr const char* kLoginPath = "/host/login";
inline constexpr const char* kClientConfigPath = "/api/config/client";
inline constexpr const char* kSdkConfigPath = "/api/config/sdk";
inline constexpr const char* kRateConfigPath = "/common/rate/config";
inline constexpr const char* kCoinConfigListPath = "/coin/config/list";
inline constexpr const char* kUserCoinInfoPath = "/coin/user/info";
inline constexpr const char* kUserCoinInfoCodePath = "/coin/user/info/code";
inline constexpr const char* kGenerateCoinPath = "/coin/config/generate";
inline constexpr const char* kAddScorePath = "/coin/score/add";
inline constexpr const char* kSubScorePath = "/coin/score/sub";
inline constexpr const char* kHeaderVerifyPath = "/api/header/verify";
inline constexpr const char* kAdminSettingPath = "/admin/setting";
inline constexpr const char* kAdminSettingGetPath = "/admin/setting/get";

// Reply members.
inline constexpr const char* kLoginInfoKey = "loginInfo";
inline constexpr const char* kAdHeaderKey = "adHeader";
inline constexpr const char* kClientConfigKey = "config";
inline constexpr const char* kCoinConfigListKey = "coinConfigList";
inline constexpr const char* kUserCoinKey = "userCoin";
inline constexpr const char* kCoinConfigKey = "coinConfig";

// Fault entry that matches every route of an account.
inline constexpr const char* kAnyRoute = "*";

}  // namespace reward_server::protocol
