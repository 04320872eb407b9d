#pragma once

// Request headers of the reward servers and the members of the advert header
// (server/PROTOCOL.md, "Headers").
namespace wire {

inline constexpr const char* kAdHeaderName = "X-Ad-Header";
inline constexpr const char* kClientHeaderName = "X-Sdk-Client";
// The client's fixed value; the local server's expected value is an option with this default.
inline constexpr const char* kClientHeaderValue = "ballpop-rewards/1";
// The admin routes' secret (the server's setting; no built-in value), and the environment
// variable the standalone server and the desktop app read it from.
inline constexpr const char* kAdminSecretHeaderName = "X-Admin-Secret";
inline constexpr const char* kAdminSecretSetting = "REWARD_ADMIN_SECRET";

// Members of the advert header (a JSON object of texts).
inline constexpr const char* kHeaderUserId = "userId";
inline constexpr const char* kHeaderDeviceId = "deviceId";
inline constexpr const char* kHeaderToken = "token";
inline constexpr const char* kHeaderTime = "ts";
inline constexpr const char* kHeaderSign = "sign";

}  // namespace wire
