#pragma once
#include <cstdint>
#include <string>

#include "sdk/rewards/withdraw/QzWithdrawType.h"

namespace Zorvik::Marlo::QzSDK {

// One withdrawal, made by the page or feature that starts it.
struct QzWithdrawInfo {
    // In the account currency; 0 when it is chosen from the server's list.
    double amount = 0;
    QzWithdrawType type = QzWithdrawType::invitation;
    // The amount's id in the server's list; 1 for sources of one fixed amount; -1: from the list.
    int32_t id = -1;
    // Payee-account type; the pages set it from the bound account before withdrawing.
    std::string withdrawType;
    // Icon of the payment type shown by the e-mail page; may be empty.
    std::string payIcon;
};

}  // namespace Zorvik::Marlo::QzSDK
