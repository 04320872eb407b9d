#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sdk/rewards/claims/VyAward.h"
#include "sdk/extends/score/TaskInfo.h"
#include "sdk/rewards/withdraw/WithdrawAmount.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The daily-task reply. The records are total: a member of the wrong type is a failure.
struct VyData_DailyTask {
    int32_t days = 0;
    int32_t remainDays = 0;
    double totalScore = 0;
    std::string withdrawType;
    std::string withdrawTypeIcon;
    std::vector<TaskInfo> tasks;
    // The withdrawal steps, in ascending amount.
    std::vector<WithdrawAmount> withdrawAmounts;

    // `totalScore` arrives as a decimal text (a number is read too).
    static std::optional<VyData_DailyTask> FromJson(const nlohmann::json& data);
};

struct InviteFriendInfo {
    std::string userId;
    std::vector<TaskInfo> games;
};

// The invite-task reply: the progress and one page of friends.
struct VyData_Invite {
    int32_t inviteTarget = 1;
    int32_t inviteCompleted = 0;
    int32_t canTakeNum = 0;
    int32_t taked = 0;
    QzSDK::VyAward award;
    std::vector<InviteFriendInfo> friendInviteds;

    static std::optional<VyData_Invite> FromJson(const nlohmann::json& data);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
