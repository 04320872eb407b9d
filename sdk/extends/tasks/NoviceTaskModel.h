#pragma once
#include <optional>

#include "sdk/rewards/claims/QzNewUserAmount.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The novice task's model, as far as the reward pages read it: its last reply. The task's own
// request and page come with the task centre. Reset with the statics.
class NoviceTaskModel {
public:
    static NoviceTaskModel& Instance();

    // Set by the task's request when the reply is a cash reward, or a coin reward above 0.
    std::optional<QzSDK::QzNewUserAmount> commonData;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
