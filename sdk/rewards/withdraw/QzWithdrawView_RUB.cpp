#include "sdk/rewards/withdraw/QzWithdrawView_RUB.h"

namespace Zorvik::Marlo::QzSDK {

QzWithdrawView_RUB::QzWithdrawView_RUB() {
    accountTypes = {kAccountType};
    accountPattern = std::regex(kAccountPattern);
    boundNeedsSameNumber = true;
}

void QzWithdrawView_RUB::ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
    RegisterTemplate();
    ShowPage<QzWithdrawView_RUB>(SceneCommonType::Withdraw_RUB, std::move(info), std::move(withdrawSuccess));
}

void QzWithdrawView_RUB::RegisterTemplate() { RegisterOnce(kTemplatePath, BuildTemplate); }

void QzWithdrawView_RUB::BuildTemplate(engine::GameObject& root) {
    BuildPlainTemplate<QzWithdrawView_RUB>(root, SceneCommonType::Withdraw_RUB, true);
}

}  // namespace Zorvik::Marlo::QzSDK
