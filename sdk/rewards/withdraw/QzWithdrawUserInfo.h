#pragma once
#include <string>

namespace Zorvik::Marlo::QzSDK {

// Payee details. Both are personal data: they reach no log in the clear.
struct QzWithdrawUserInfo {
    std::string payeeName;
    std::string payeeAccount;
};

}  // namespace Zorvik::Marlo::QzSDK
