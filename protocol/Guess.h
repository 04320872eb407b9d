#pragma once
#include "protocol/Routes.h"

// The guess-the-card game: its play configuration and a play. Described in protocol/Guess.md.
namespace wire {

inline constexpr const char* kGuessConfigRoute = "/guess/config";
inline constexpr const char* kGuessConfigPath = kJoined<kMainPrefix, kGuessConfigRoute>;
inline constexpr const char* kGuessPlayRoute = "/guess/play";
inline constexpr const char* kGuessPlayPath = kJoined<kMainPrefix, kGuessPlayRoute>;

namespace guess {
// The play body's member under data: the picked card, 1 to 4.
inline constexpr const char* kCard = "card";
inline constexpr int kCards = 4;
// Reward kinds of a play.
inline constexpr int kNoReward = 0;
inline constexpr int kCoins = 1;
inline constexpr int kCash = 2;
inline constexpr int kGameCoins = 3;
// The admin setting's member: free plays and the rewards plays take in turn.
inline constexpr const char* kAdminMember = "guessColor";
}  // namespace guess

}  // namespace wire
