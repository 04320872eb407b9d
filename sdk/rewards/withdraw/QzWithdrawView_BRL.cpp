#include "sdk/rewards/withdraw/QzWithdrawView_BRL.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "sdk/rewards/withdraw/WithdrawLayout.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

bool ServiceInstalled() {
    return Platform::PlatformUtil::GetInstance().IsInstalled(QzWithdrawView_BRL::kServicePackage);
}

}  // namespace

QzWithdrawView_BRL::QzWithdrawView_BRL() {
    accountTypes = {kAccountType};
    accountPattern = std::regex(QzWithdrawView::kEmailPattern);
}

void QzWithdrawView_BRL::ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
    RegisterTemplate();
    ShowPage<QzWithdrawView_BRL>(SceneCommonType::Withdraw_BRL, std::move(info), std::move(withdrawSuccess));
}

void QzWithdrawView_BRL::Swap(const engine::Ref<engine::GameObject>& hide, const engine::Ref<engine::GameObject>& show) {
    if (hide) hide->SetActive(false);
    if (show) show->SetActive(true);
}

void QzWithdrawView_BRL::Awake() {
    if (emailContent) emailContent->SetLocalScale({0, 0, 0});
    TipsBgStart();
    BindButtons();
    // The plain page's cancel leaves at once; here it asks first.
    if (btn_cancel) {
        btn_cancel->onClick().RemoveAllListeners();
        btn_cancel->onClick().AddListener([this] { Swap(inputBg, closeBg); });
    }
    if (btn_go_register) btn_go_register->onClick().AddListener([this] { OnGoRegisterClick(); });
    if (btn_register_cancel) btn_register_cancel->onClick().AddListener([this] { OnRegisterCancelClick(); });
    if (btn_register) btn_register->onClick().AddListener([this] { OnRegisterClick(); });
}

void QzWithdrawView_BRL::TipsBgStart() {
    if (btn_close_cancel) btn_close_cancel->onClick().AddListener([this] { Swap(closeBg, inputBg); });
    if (btn_close_ok) btn_close_ok->onClick().AddListener([this] { CancelView(); });
    if (btn_enter_cancle) btn_enter_cancle->onClick().AddListener([this] { Swap(enterBg, emailBg); });
    if (btn_enter_click) btn_enter_click->onClick().AddListener([this] { OpenRegisterLink(); });
    if (btn_email_ok) btn_email_ok->onClick().AddListener([this] { Swap(emailBg, inputBg); });
    if (btn_email_cancel) btn_email_cancel->onClick().AddListener([this] { CancelView(); });
}

void QzWithdrawView_BRL::ShowEmail(const std::optional<QzAccountInfo>& accountInfo) {
    for (const auto* state : {&registerBg, &emailBg, &enterBg, &closeBg, &inputBg, &sendBg})
        if (*state) (*state)->SetActive(false);
    std::string account = accountInfo ? accountInfo->exts.payeeAccount : std::string();
    if (account.empty()) {
        ReportAccountInput();
        Swap(nullptr, ServiceInstalled() ? inputBg : enterBg);
    } else {
        _accountInfo = accountInfo;
        if (emailText) emailText->SetText(account);
        Swap(nullptr, sendBg);
    }
    ShowContent(emailContent.get());
}

void QzWithdrawView_BRL::OnOkClick() {
    std::string account = QzWithdrawView::Trim(emailInput ? emailInput->text() : std::string());
    if (!Matches(account)) {
        QzToastView::ShowEmailFail();
        return;
    }
    engine::Log::RegisterSecret(account);
    if (emailText) emailText->SetText(account);
    ShowInput(false);
}

void QzWithdrawView_BRL::OnApplicationFocus(bool focus) {
    if (!focus || !enterBg || !enterBg->activeSelf()) return;
    if (ServiceInstalled()) Swap(enterBg, emailBg);
}

void QzWithdrawView_BRL::OpenRegisterLink() {
    SDKReport::Report(kRegisterClickEvent, std::nullopt);
    if (!engine::Application::OpenURL(kRegisterLink)) engine::Log::Warning("[QzWithdrawView_BRL] registration link not opened");
}

void QzWithdrawView_BRL::OnGoRegisterClick() { OpenRegisterLink(); }
void QzWithdrawView_BRL::OnRegisterClick() { OpenRegisterLink(); }
void QzWithdrawView_BRL::OnRegisterCancelClick() {
    if (registerBg) registerBg->SetActive(false);
}

void QzWithdrawView_BRL::RegisterTemplate() { RegisterOnce(kTemplatePath, BuildTemplate); }

void QzWithdrawView_BRL::BuildTemplate(engine::GameObject& root) {
    using engine::GameObject;
    GameObject* panel = WithdrawLayout::Page(root, kTitleKey);
    auto* page = root.AddComponent<QzWithdrawView_BRL>();
    page->sceneType = SceneCommonType::Withdraw_BRL;
    page->BuildForm(panel, QzWithdrawView::kHintKey, engine::ui::InputField::ContentType::Standard, false);

    auto dialog = [&](const char* name, const char* tipKey, const char* noKey, const char* yesKey,
                      engine::Ref<engine::ui::Button>& no, engine::Ref<engine::ui::Button>& yes) {
        GameObject* state = WithdrawLayout::State(panel, name, false);
        WithdrawLayout::Tip(state, "Tip", tipKey, {0, 40}, 46, {840, 260});
        no = WithdrawLayout::Button(state, "NoButton", noKey, {-210, -220}, WithdrawLayout::kMuted);
        yes = WithdrawLayout::Button(state, "YesButton", yesKey, {210, -220});
        return state;
    };
    page->enterBg = dialog("EnterBg", "brl_enter_tip", "brl_have_account", "brl_register", page->btn_enter_cancle,
                           page->btn_enter_click);
    page->emailBg = dialog("EmailBg", "brl_email_tip", "btn_cancel", "btn_ok", page->btn_email_cancel,
                           page->btn_email_ok);
    page->closeBg = dialog("CloseBg", "brl_close_tip", "btn_back", "btn_leave", page->btn_close_cancel,
                           page->btn_close_ok);
    page->registerBg = dialog("RegisterBg", "brl_register_tip", "btn_cancel", "brl_register",
                              page->btn_register_cancel, page->btn_register);
    page->btn_go_register = WithdrawLayout::Button(page->inputBg.get(), "GoRegisterButton", "brl_register", {0, -340},
                                                   WithdrawLayout::kMuted, {300, 90});
}

}  // namespace Zorvik::Marlo::QzSDK
