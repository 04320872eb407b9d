#pragma once
#include <cstdint>

namespace Zorvik::Marlo::QzSDKExtends {

// One withdrawable amount of a list group.
struct WithdrawAmount {
    double amount = 0;
    int32_t id = 0;
    int32_t status = 0;  // 1: can be withdrawn now

    static constexpr int32_t kAvailable = 1;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
