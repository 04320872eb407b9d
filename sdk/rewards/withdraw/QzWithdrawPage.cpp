#include "sdk/rewards/withdraw/QzWithdrawPage.h"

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

void QzWithdrawPage::CloseView() {
    if (!isLockView) Destroy();
}

void QzWithdrawPage::CancelView() {
    SDKReport::Report(kWithdrawCancelEvent, QzWithdrawUtils::WithdrawContext(_withdrawInfo));
    CloseView();
}

std::function<void(bool)> QzWithdrawPage::DoneAction() {
    engine::Ref<QzWithdrawPage> self(this);
    return [self, success = _withdrawSuccess](bool isSuccess) {
        if (isSuccess && success) success();
        if (self) self->CloseView();
    };
}

void QzWithdrawPage::WithdrawAs(const std::string& withdrawType) {
    _withdrawInfo.withdrawType = withdrawType;
    QzWithdrawUtils::Withdraw(_withdrawInfo, DoneAction());
}

void QzWithdrawPage::ReportAccountInput() {
    SDKReport::Report(QzWithdrawView::kAccountInputEvent, QzWithdrawUtils::WithdrawContext(_withdrawInfo));
}

void QzWithdrawPage::ShowEntryToast(const char* textKey) {
    QzToastView::Show(LanguageManager::Ins().GetTextByKey(textKey), false, kEntryToastSeconds);
}

void QzWithdrawPage::ShowContent(engine::Transform* content) {
    if (content) content->SetLocalScale({1, 1, 1});
}

void QzWithdrawPage::RegisterOnce(const char* path, void (*build)(engine::GameObject&)) {
    static std::set<std::string> registered;
    if (!registered.insert(path).second) return;
    engine::Resources::RegisterTemplate(path, [build](engine::GameObject& root) { build(root); });
}

QzWithdrawPage* QzWithdrawPage::OpenPage(SceneCommonType type) {
    engine::GameObject* go = SDKUIManager::Instance().ShowView(type, nullptr, -1);
    return go ? go->GetComponent<QzWithdrawPage>() : nullptr;
}

}  // namespace Zorvik::Marlo::QzSDK
