#include "sdk/rewards/withdraw/QzWithdrawView_NGN.h"

namespace Zorvik::Marlo::QzSDK {

QzWithdrawView_NGN::QzWithdrawView_NGN() {
    accountTypes = {kAccountType, kOtherAccountType};
    accountPattern = std::regex(kAccountPattern);
    boundNeedsSameNumber = false;
}

void QzWithdrawView_NGN::ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
    RegisterTemplate();
    ShowPage<QzWithdrawView_NGN>(SceneCommonType::Withdraw_NGN, std::move(info), std::move(withdrawSuccess));
}

void QzWithdrawView_NGN::RegisterTemplate() { RegisterOnce(kTemplatePath, BuildTemplate); }

void QzWithdrawView_NGN::BuildTemplate(engine::GameObject& root) {
    BuildPlainTemplate<QzWithdrawView_NGN>(root, SceneCommonType::Withdraw_NGN, false);
}

}  // namespace Zorvik::Marlo::QzSDK
