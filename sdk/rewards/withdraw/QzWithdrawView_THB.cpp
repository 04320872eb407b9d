#include "sdk/rewards/withdraw/QzWithdrawView_THB.h"

namespace Zorvik::Marlo::QzSDK {

QzWithdrawView_THB::QzWithdrawView_THB() {
    accountTypes = {kAccountType};
    accountPattern = std::regex(kAccountPattern);
    boundNeedsSameNumber = true;
}

void QzWithdrawView_THB::ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
    RegisterTemplate();
    ShowPage<QzWithdrawView_THB>(SceneCommonType::Withdraw_THB, std::move(info), std::move(withdrawSuccess));
}

void QzWithdrawView_THB::RegisterTemplate() { RegisterOnce(kTemplatePath, BuildTemplate); }

void QzWithdrawView_THB::BuildTemplate(engine::GameObject& root) {
    BuildPlainTemplate<QzWithdrawView_THB>(root, SceneCommonType::Withdraw_THB, false);
}

}  // namespace Zorvik::Marlo::QzSDK
