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

namespace claims {

// The doubling's body member (the game code's name).
inline constexpr const char* kGameCodeKey = "gameCode";
// Reply codes: the achievement step is not reached; nothing is open to doubling.
inline constexpr int kNotReachedCode = 430;
inline constexpr int kNotDoublableCode = 431;
// The message of the second, which the client compares: it withdraws the doubling offer.
inline constexpr const char* kNotDoublableMessage = "award_not_doublable";

}  // namespace claims

}  // namespace wire
