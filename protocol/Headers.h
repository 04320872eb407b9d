#pragma once

// Request headers of the reward servers and the members of the advert header
// (server/PROTOCOL.md, "Headers").
namespace wire {

inline constexpr const char* kAdHeaderName = "X-Ad-Header";
inline constexpr const char* kClientHeaderName = "X-Sdk-Client";
// The client's fixed value; the local server's expected value is an option with this default.
inline constexpr const char* kClientHeaderValue = "ballpop-rewards/1";

// Members of the advert header (a JSON object of texts).
inline constexpr const char* kHeaderUserId = "userId";
inline constexpr const char* kHeaderDeviceId = "deviceId";
inline constexpr const char* kHeaderToken = "token";
inline constexpr const char* kHeaderTime = "ts";
inline constexpr const char* kHeaderSign = "sign";

}  // namespace wire
