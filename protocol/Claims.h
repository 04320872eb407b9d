#pragma once
// The reward claims family: the achievements and their claim, and the doubling of an award.
// Described in protocol/Claims.md.
#include "protocol/Routes.h"

namespace wire {

// Main server.
inline constexpr const char* kAchievementDataRoute = "/achievement/data";
inline constexpr const char* kAchievementDataPath = kJoined<kMainPrefix, kAchievementDataRoute>;
inline constexpr const char* kAchievementReachRoute = "/achievement/reach";
inline constexpr const char* kAchievementReachPath = kJoined<kMainPrefix, kAchievementReachRoute>;
inline constexpr const char* kRewardDoubleRoute = "/reward/double";
inline constexpr const char* kRewardDoublePath = kJoined<kMainPrefix, kRewardDoubleRoute>;

}  // namespace wire
