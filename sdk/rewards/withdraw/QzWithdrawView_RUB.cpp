#include "sdk/rewards/withdraw/QzWithdrawView_RUB.h"

#include "engine/core/GameObject.h"
#include "sdk/rewards/withdraw/WithdrawLayout.h"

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
    engine::GameObject* panel = WithdrawLayout::Page(root, kTitleKey);
    auto* page = root.AddComponent<QzWithdrawView_RUB>();
    page->sceneType = SceneCommonType::Withdraw_RUB;
    page->BuildForm(panel, kAccountHintKey, engine::ui::InputField::ContentType::Standard, true);
}

}  // namespace Zorvik::Marlo::QzSDK
