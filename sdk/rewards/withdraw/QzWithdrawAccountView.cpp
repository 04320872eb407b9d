#include "sdk/rewards/withdraw/QzWithdrawAccountView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "sdk/rewards/withdraw/WithdrawLayout.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<QzAccountInfo> QzWithdrawAccountView::ChooseAccount(const std::vector<QzAccountInfo>& accounts) const {
    std::optional<QzAccountInfo> candidate;
    for (const auto& account : accounts)
        if (std::find(accountTypes.begin(), accountTypes.end(), account.withdrawType) != accountTypes.end())
            candidate = account;
    return candidate;
}

bool QzWithdrawAccountView::Matches(std::string_view text) const {
    return std::regex_match(QzWithdrawView::Trim(text), accountPattern);
}

void QzWithdrawAccountView::Awake() {
    if (emailContent) emailContent->SetLocalScale({0, 0, 0});
    BindButtons();
}

void QzWithdrawAccountView::BindButtons() {
    if (btn_ok) btn_ok->onClick().AddListener([this] { OnOkClick(); });
    if (btn_cancel) btn_cancel->onClick().AddListener([this] { CancelView(); });
    if (btn_send) btn_send->onClick().AddListener([this] { OnSendClick(); });
    if (btn_back) btn_back->onClick().AddListener([this] { OnBackClick(); });
    if (btn_reset) btn_reset->onClick().AddListener([this] { ResetAccount(); });
}

void QzWithdrawAccountView::ShowInput(bool input) {
    if (inputBg) inputBg->SetActive(input);
    if (sendBg) sendBg->SetActive(!input);
}

void QzWithdrawAccountView::ShowEmail(const std::optional<QzAccountInfo>& accountInfo) {
    std::string number = accountInfo ? accountInfo->exts.payeeAccount : std::string();
    if (number.empty()) {
        ShowInput(true);
        ReportAccountInput();
    } else {
        _accountInfo = accountInfo;
        if (emailText) emailText->SetText(number);
        ShowInput(false);
    }
    if (btn_reset) btn_reset->gameObject()->SetActive(!number.empty());
    ShowContent(emailContent.get());
}

void QzWithdrawAccountView::OnOkClick() {
    std::string number = QzWithdrawView::Trim(emailInput ? emailInput->text() : std::string());
    if (!Matches(number)) {
        ShowEntryToast(kInvalidAccountKey);
        return;
    }
    engine::Log::RegisterSecret(number);
    if (emailText) emailText->SetText(number);
    ShowInput(false);
}

bool QzWithdrawAccountView::IsBound() const {
    if (!_accountInfo) return false;
    if (!boundNeedsSameNumber) return true;
    return emailText && _accountInfo->exts.payeeAccount == emailText->text();
}

void QzWithdrawAccountView::OnSendClick() {
    QzSDKCommon::ShowLoading();
    if (IsBound()) {
        WithdrawAs(_accountInfo->withdrawType);
        return;
    }
    QzAccountInfo account;
    account.withdrawType = accountTypes.empty() ? std::string() : accountTypes.front();
    account.exts.payeeAccount = emailText ? emailText->text() : std::string();
    engine::Ref<QzWithdrawAccountView> self(this);
    // The withdrawal goes ahead even when the page is gone by the time the bind answers.
    QzWithdrawInfo info = _withdrawInfo;
    auto done = DoneAction();
    QzWithdrawUtils::BindAccount(
        account,
        [self, account, info, done](const std::string& type) mutable {
            if (self) {
                self->ShowInput(false);
                self->_accountInfo = account;
                self->_withdrawInfo.withdrawType = type;
            }
            info.withdrawType = type;
            QzWithdrawUtils::Withdraw(info, done);
        },
        [self] {
            if (self) self->OnBackClick();
        });
}

void QzWithdrawAccountView::OnBackClick() {
    if (!_accountInfo || _accountInfo->exts.payeeAccount.empty()) {
        ShowInput(true);
        return;
    }
    CloseView();
}

void QzWithdrawAccountView::ResetAccount() {
    if (emailInput) emailInput->SetText(_accountInfo ? _accountInfo->exts.payeeAccount : std::string());
    ShowInput(true);
}

engine::GameObject* QzWithdrawAccountView::PlainPanel(engine::GameObject& root) {
    return WithdrawLayout::Page(root, kTitleKey);
}

void QzWithdrawAccountView::BuildForm(engine::GameObject* panel, const std::string& hintKey,
                                      engine::ui::InputField::ContentType contentType, bool withReset) {
    emailContent = panel->transform();
    engine::GameObject* input = WithdrawLayout::State(panel, "InputBg", true);
    inputBg = input;
    WithdrawLayout::Tip(input, "Tip", kInputTipKey, {0, 150});
    emailInput = WithdrawLayout::Input(input, "AccountInput", hintKey, {0, 10}, contentType);
    btn_cancel = WithdrawLayout::Button(input, "CancelButton", "btn_cancel", {-210, -220}, WithdrawLayout::kMuted);
    btn_ok = WithdrawLayout::Button(input, "OkButton", "btn_ok", {210, -220});

    engine::GameObject* send = WithdrawLayout::State(panel, "SendBg", false);
    sendBg = send;
    WithdrawLayout::Tip(send, "Tip", kSendTipKey, {0, 150});
    emailText = WithdrawLayout::Value(send, "AccountText", {0, 10});
    btn_back = WithdrawLayout::Button(send, "BackButton", "btn_back", {-210, -220}, WithdrawLayout::kMuted);
    btn_send = WithdrawLayout::Button(send, "SendButton", "btn_send", {210, -220});
    if (withReset) {
        btn_reset = WithdrawLayout::Button(panel, "ResetButton", "btn_reset", {0, -340}, WithdrawLayout::kMuted,
                                           {300, 90});
        btn_reset->gameObject()->SetActive(false);
    }
}

}  // namespace Zorvik::Marlo::QzSDK
