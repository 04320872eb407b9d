#include "sdk/rewards/withdraw/QzWithdrawView_THB.h"

#include "engine/core/GameObject.h"
#include "sdk/rewards/withdraw/WithdrawLayout.h"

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
    engine::GameObject* panel = WithdrawLayout::Page(root, kTitleKey);
    auto* page = root.AddComponent<QzWithdrawView_THB>();
    page->sceneType = SceneCommonType::Withdraw_THB;
    page->BuildForm(panel, kAccountHintKey, engine::ui::InputField::ContentType::Standard, false);
}

}  // namespace Zorvik::Marlo::QzSDK
