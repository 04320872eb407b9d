#pragma once
#include <functional>

#include "engine/ui/Forward.h"
#include "sdk/rewards/withdraw/QzWithdrawAccountView.h"

namespace Zorvik::Marlo::QzSDK {

// The THB page: a PromptPay number. A kept account counts as bound only while its number is the one
// shown (the template may offer ResetAccount).
class QzWithdrawView_THB : public QzWithdrawAccountView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Withdraw_THB";
    static constexpr const char* kAccountType = "thb_promptpay";
    // A mobile number or a national id (PromptPay).
    static constexpr const char* kAccountPattern = R"((0[0-9]{9})|([0-9]{13}))";

    QzWithdrawView_THB();

    static void ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess);
    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace Zorvik::Marlo::QzSDK
