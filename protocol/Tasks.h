#pragma once
// The task-centre family: daily tasks with their withdrawal steps, and invite tasks with the
// invited friends. Described in protocol/Tasks.md.
#include <array>
#include <string_view>

#include "protocol/Routes.h"

namespace wire {

// Main server; all POST.
inline constexpr const char* kDailyTaskRoute = "/task/daily";
inline constexpr const char* kDailyTaskPath = kJoined<kMainPrefix, kDailyTaskRoute>;
inline constexpr const char* kDailyTaskClaimRoute = "/task/daily/claim";
inline constexpr const char* kDailyTaskClaimPath = kJoined<kMainPrefix, kDailyTaskClaimRoute>;
inline constexpr const char* kInviteTaskRoute = "/task/invite";
inline constexpr const char* kInviteTaskPath = kJoined<kMainPrefix, kInviteTaskRoute>;

namespace tasks {

// The eleven task codes, in the server's display order: the sign-in task, the invite task,
// six play tasks and three passive ones.
inline constexpr const char* kSignIn = "sign_in";
inline constexpr const char* kInvite = "invite_friend";
inline constexpr std::array<std::string_view, 11> kTaskCodes = {
    kSignIn,       "play_level", "play_scratch", "play_slot",   "play_wheel",  "play_box",
    "play_video",  kInvite,      "online_time",  "watch_ads",   "share_game"};

// Body members.
inline constexpr const char* kGameCodeKey = "gameCode";
inline constexpr const char* kPageKey = "page";
inline constexpr const char* kSizeKey = "size";
// The invite task's page size.
inline constexpr int kInvitePageSize = 10;
// The daily record's score, sent as a decimal text.
inline constexpr const char* kTotalScoreKey = "totalScore";

// Reply codes of a claim.
inline constexpr int kTaskUnknownCode = 401;
inline constexpr int kTaskNotDoneCode = 402;
inline constexpr int kTaskClaimedCode = 403;

// Admin setting member.
inline constexpr const char* kSettingMember = "tasks";

}  // namespace tasks

}  // namespace wire
