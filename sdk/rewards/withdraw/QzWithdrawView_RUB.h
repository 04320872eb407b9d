#pragma once
#include <functional>

#include "engine/ui/Forward.h"
#include "sdk/rewards/withdraw/QzWithdrawAccountView.h"

namespace Zorvik::Marlo::QzSDK {

// The RUB page: a card or mobile number, with a reset button while an account is bound.
class QzWithdrawView_RUB : public QzWithdrawAccountView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Withdraw_RUB";
    static constexpr const char* kAccountType = "rub_card";
    // A card number or a mobile number.
    static constexpr const char* kAccountPattern = R"(([0-9]{16})|((\+7|8)[0-9]{10}))";

    QzWithdrawView_RUB();

    static void ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess);
    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace Zorvik::Marlo::QzSDK
