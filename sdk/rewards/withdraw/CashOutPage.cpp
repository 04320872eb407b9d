#include "sdk/rewards/withdraw/CashOutPage.h"

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDK {

void CashOutPage::CloseView() {
    if (!isLockView) Destroy();
}

void CashOutPage::CancelView() {
    SDKReport::Report(kWithdrawCancelEvent, QzWithdrawUtils::WithdrawContext(_withdrawInfo));
    CloseView();
}

std::function<void(bool)> CashOutPage::DoneAction() {
    engine::Ref<CashOutPage> self(this);
    return [self, success = _withdrawSuccess](bool isSuccess) {
        if (isSuccess && success) success();
        if (self) self->CloseView();
    };
}

void CashOutPage::WithdrawAs(const std::string& withdrawType) {
    _withdrawInfo.withdrawType = withdrawType;
    QzWithdrawUtils::Withdraw(_withdrawInfo, DoneAction());
}

void CashOutPage::ReportAccountInput() {
    SDKReport::Report(QzWithdrawView::kAccountInputEvent, QzWithdrawUtils::WithdrawContext(_withdrawInfo));
}

void CashOutPage::ShowEntryToast(const char* textKey) {
    QzToastView::Show(LanguageManager::Ins().GetTextByKey(textKey), false, kEntryToastSeconds);
}

void CashOutPage::ShowContent(engine::Transform* content) {
    if (content) content->SetLocalScale({1, 1, 1});
}

void CashOutPage::RegisterOnce(const char* path, void (*build)(engine::GameObject&)) {
    static std::set<std::string> registered;
    if (!registered.insert(path).second) return;
    engine::Resources::RegisterTemplate(path, [build](engine::GameObject& root) { build(root); });
}

CashOutPage* CashOutPage::OpenPage(SceneCommonType type) {
    engine::GameObject* go = SDKUIManager::Instance().ShowView(type, nullptr, -1);
    return go ? go->GetComponent<CashOutPage>() : nullptr;
}

}  // namespace Zorvik::Marlo::QzSDK
