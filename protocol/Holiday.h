#pragma once
#include "protocol/Routes.h"

// The holiday tree event: its configuration, which client and server both write. Described in
// protocol/Holiday.md.
namespace wire {

// Main server: POST.
inline constexpr const char* kChristmasConfigRoute = "/christmas/config";
inline constexpr const char* kChristmasConfigPath = kJoined<kMainPrefix, kChristmasConfigRoute>;

namespace holiday {
// The body's pair (under the envelope's data key).
inline constexpr const char* kGameKey = "gameCode";
inline constexpr const char* kGameValue = "christmas";
// The reply's data holds, under this key, a JSON text whose object holds the configuration
// under the same key.
inline constexpr const char* kConfigKey = "christmasConfig";
inline constexpr const char* kTrees = "Trees";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kTitle = "title";
inline constexpr const char* kUnlockLevel = "unlockLevel";
inline constexpr const char* kVideo = "video";
// The admin setting's member: {"level": n} (1 to 1000) replaces the levels per chance.
inline constexpr const char* kAdminMember = "christmas";
}  // namespace holiday

}  // namespace wire
