#pragma once
#include <functional>

#include "engine/ui/Forward.h"
#include "sdk/rewards/withdraw/QzWithdrawAccountView.h"

namespace Zorvik::Marlo::QzSDK {

// The NGN page: a bank account number under either of the two NGN kinds.
class QzWithdrawView_NGN : public QzWithdrawAccountView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Withdraw_NGN";
    // New accounts are bound under the first type; accounts of either are used.
    static constexpr const char* kAccountType = "ngn_bank";
    static constexpr const char* kOtherAccountType = "ngn_opay";
    // A bank account number (NUBAN).
    static constexpr const char* kAccountPattern = R"([0-9]{10})";

    QzWithdrawView_NGN();

    static void ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess);
    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace Zorvik::Marlo::QzSDK
