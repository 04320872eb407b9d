#pragma once
// The newcomer programme family: the programme record and the task claim.
// Described in protocol/Newcomer.md.
#include "protocol/Routes.h"

namespace wire {

// Main server: GET of the programme, POST of a claim.
inline constexpr const char* kNewcomerRoute = "/newcomer/task";
inline constexpr const char* kNewcomerPath = kJoined<kMainPrefix, kNewcomerRoute>;
inline constexpr const char* kNewcomerTakeRoute = "/newcomer/task/take";
inline constexpr const char* kNewcomerTakePath = kJoined<kMainPrefix, kNewcomerTakeRoute>;

namespace newcomer {

// The programme record.
inline constexpr const char* kAmount = "amount";
inline constexpr const char* kInitAmount = "initAmount";
inline constexpr const char* kLeftTime = "leftTime";  // seconds as a decimal text
inline constexpr const char* kDuration = "duration";
inline constexpr const char* kTaskList = "taskList";
inline constexpr const char* kWithdraw = "withdraw";
inline constexpr const char* kWithdrawAmount = "withdrawAmount";
// One task.
inline constexpr const char* kCurrentLevel = "currentLevel";
inline constexpr const char* kDay = "day";
inline constexpr const char* kGameCode = "gameCode";
inline constexpr const char* kId = "id";
inline constexpr const char* kLevels = "levels";
inline constexpr const char* kTaked = "taked";
inline constexpr const char* kTitle = "title";
inline constexpr const char* kVideo = "video";
// The claim's one member (the body is not wrapped under the data key).
inline constexpr const char* kTaskId = "taskId";
// The four task kinds.
inline constexpr const char* kGameLevel = "game_level";
inline constexpr const char* kInstall = "install";
inline constexpr const char* kAdNum = "ad_num";
inline constexpr const char* kInvite = "invite";

// Reply codes: the programme is over; a claim of a claimed task, of a day not come or of no task.
inline constexpr int kOverCode = 100;
inline constexpr int kNotClaimableCode = 106;

// The admin setting's member whose members replace the record's.
inline constexpr const char* kAdminMember = "newcomer";
// The payout source of the programme's balance.
inline constexpr const char* kWithdrawSource = "newcomer_task";

}  // namespace newcomer

}  // namespace wire
