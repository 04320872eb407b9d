#include "sdk/rewards/withdraw/QzWithdrawView_NGN.h"

#include "engine/core/GameObject.h"
#include "sdk/rewards/withdraw/WithdrawLayout.h"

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
    engine::GameObject* panel = WithdrawLayout::Page(root, kTitleKey);
    auto* page = root.AddComponent<QzWithdrawView_NGN>();
    page->sceneType = SceneCommonType::Withdraw_NGN;
    page->BuildForm(panel, kAccountHintKey, engine::ui::InputField::ContentType::Standard, false);
}

}  // namespace Zorvik::Marlo::QzSDK
