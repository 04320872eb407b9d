#pragma once
#include <cstdint>
#include <string>

namespace Zorvik::Marlo::QzSDKExtends {

// One payout of the withdrawal records.
struct QzInvitationAdWithdrawRecord_beanList {
    std::string amount;
    int32_t autoCheckStatus = 0;
    std::string ctime;
    int32_t manualCheckStatus = 0;
    std::string remark;
    int32_t rewardType = 0;
    std::string transferRemark;
    // 2 paid out; 3 and 4 failed; 0, 1 and 5 under review.
    int32_t transferStatus = 0;
    std::string transferTime;
    std::string withdrawType;

    static constexpr int32_t kPaidOut = 2;
    bool paidOut() const { return transferStatus == kPaidOut; }
    bool failed() const { return transferStatus == 3 || transferStatus == 4; }
    bool underReview() const { return transferStatus == 0 || transferStatus == 1 || transferStatus == 5; }
};

}  // namespace Zorvik::Marlo::QzSDKExtends
