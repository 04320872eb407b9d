#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zorvik::Marlo::QzSDKExtends {

// One invited old user's rebate row.
struct OldInvitedAdRebates {
    std::string userId;
    int32_t num = 0;
    double amount = 0;
};

// The old-user invitation's configuration reply.
struct OldInvitedConfig {
    double amount = 0;
    double minAmount = 0;
    int32_t invitedUserNum = 0;
    int32_t yesterdayInviteNum = 0;
    int32_t rewardInviteNum = 0;
    double singleInviteAmount = 0;
    int32_t needAdNum = 0;
    std::vector<OldInvitedAdRebates> invitedAdRebates;
};

// The old-user invitation's model, as far as the guides read it; its page and request come
// with the invitations. Reset with the statics.
class QzOldInvitedModel {
public:
    static QzOldInvitedModel& Instance();

    // The last configuration reply; none before the first.
    std::optional<OldInvitedConfig> commonData;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
