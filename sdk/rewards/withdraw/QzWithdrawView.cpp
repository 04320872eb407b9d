#include "sdk/rewards/withdraw/QzWithdrawView.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/core/Statics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/BodyRedactor.h"
#include "foundation/ImageLoader.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"
#include "sdk/rewards/withdraw/QzWithdrawView_BRL.h"
#include "sdk/rewards/withdraw/QzWithdrawView_IDR.h"
#include "sdk/rewards/withdraw/QzWithdrawView_NGN.h"
#include "sdk/rewards/withdraw/QzWithdrawView_RUB.h"
#include "sdk/rewards/withdraw/QzWithdrawView_THB.h"
#include "sdk/rewards/withdraw/WithdrawLayout.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

constexpr const char* kLog = "[QzWithdrawView] ";

const std::string& BoundEmail() {
    static const std::string none;
    return FrameConst::loginInfo ? FrameConst::loginInfo->accountDto.email : none;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

std::string QzWithdrawView::Trim(std::string_view text) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string& QzWithdrawView::emailPattern() {
    static std::string pattern = kEmailPattern;
    static engine::StaticReset reset([] { pattern = kEmailPattern; });
    return pattern;
}

bool QzWithdrawView::IsEmail(std::string_view text) {
    // Made again only when the setting changed.
    static std::string made;
    static std::regex pattern;
    if (made.empty() || made != emailPattern()) {
        made = emailPattern();
        pattern = std::regex(made);
    }
    return std::regex_match(Trim(text), pattern);
}

std::string QzWithdrawView::EmailBindBody(const std::string& email) {
    nlohmann::json body;
    body[ReplyEnvelope::kDataKey][kEmailKey] = email;
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string QzWithdrawView::AccountCurrency() {
    std::string code = FrameConst::loginInfo ? FrameConst::loginInfo->accountDto.currency : std::string();
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code;
}

void QzWithdrawView::ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
    if (info.type != QzWithdrawType::invitation) {
        ShowViewByCountry(std::move(info), std::move(withdrawSuccess));
        return;
    }
    QzWithdrawUtils::GetWithDrawList(
        [info, withdrawSuccess](const QzWithdrawUtils::List& list) mutable {
            auto group = std::find_if(list.begin(), list.end(),
                                      [](const auto& g) { return g.businessCode == kInvitationBusinessCode; });
            if (group == list.end()) {
                QzToastView::ShowWithdrawLimit();
                return;
            }
            auto amount = std::find_if(group->amounts.begin(), group->amounts.end(), [](const auto& a) {
                return a.status == QzSDKExtends::WithdrawAmount::kAvailable;
            });
            if (amount == group->amounts.end()) {
                QzToastView::ShowWithdrawLimit();
                return;
            }
            info.amount = amount->amount;
            info.id = amount->id;
            ShowViewByCountry(std::move(info), std::move(withdrawSuccess));
        },
        [](const std::string&) { QzToastView::ShowNetworkError(); });
}

void QzWithdrawView::ShowViewByCountry(QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
    std::string code = AccountCurrency();
    if (code == kIdrCode) return QzWithdrawView_IDR::ShowView(std::move(info), std::move(withdrawSuccess));
    if (code == kBrlCode) return QzWithdrawView_BRL::ShowView(std::move(info), std::move(withdrawSuccess));
    if (code == kThbCode) return QzWithdrawView_THB::ShowView(std::move(info), std::move(withdrawSuccess));
    if (code == kRubCode) return QzWithdrawView_RUB::ShowView(std::move(info), std::move(withdrawSuccess));
    if (code == kNgnCode) return QzWithdrawView_NGN::ShowView(std::move(info), std::move(withdrawSuccess));
    if (code == kCardCurrency) {
        info.withdrawType = kCardWithdrawType;
        QzSDKCommon::ShowLoading();
        QzWithdrawUtils::Withdraw(std::move(info), [withdrawSuccess](bool isSuccess) {
            if (isSuccess && withdrawSuccess) withdrawSuccess();
        });
        return;
    }
    ShowEmailView(std::move(info), std::move(withdrawSuccess));
}

void QzWithdrawView::ShowEmailView(QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
    RegisterTemplate();
    if (auto* page = Open<QzWithdrawView>(SceneCommonType::Withdraw, std::move(info), std::move(withdrawSuccess)))
        page->ShowEmail();
}

void QzWithdrawView::Awake() {
    if (emailContent) emailContent->SetLocalScale({0, 0, 0});
    InitEmail();
}

void QzWithdrawView::InitEmail() {
    if (btn_ok) btn_ok->onClick().AddListener([this] { OnOkClick(); });
    if (btn_cancel) btn_cancel->onClick().AddListener([this] { CloseView(); });
    if (btn_send) btn_send->onClick().AddListener([this] { OnSendClick(); });
    if (btn_back) btn_back->onClick().AddListener([this] { OnBackClick(); });
}

void QzWithdrawView::ShowEmail() {
    const std::string& email = BoundEmail();
    if (email.empty()) {
        SetActive(inputBg, true);
        SetActive(sendBg, false);
        ReportAccountInput();
    } else {
        if (emailText) emailText->SetText(email);
        SetActive(inputBg, false);
        SetActive(sendBg, true);
    }
    ShowContent(emailContent.get());
    ShowWithdrawType();
}

void QzWithdrawView::ShowWithdrawType() {
    const std::string& url = _withdrawInfo.payIcon;
    for (auto* icon : {intPutWithdrawType.get(), sendWithdrawType.get()})
        if (icon) icon->SetColor(engine::Color(1, 1, 1, 0));
    if (url.empty() || !intPutWithdrawType) return;
    engine::Ref<QzWithdrawView> self(this);
    ImageLoader::SetImage(url, intPutWithdrawType.get(), "", [self, url] {
        if (!self) return;
        if (self->sendWithdrawType) ImageLoader::SetImage(url, self->sendWithdrawType.get(), "");
        for (auto* icon : {self->intPutWithdrawType.get(), self->sendWithdrawType.get()})
            if (icon) icon->SetColor(engine::Color::white());
    });
}

void QzWithdrawView::OnOkClick() {
    std::string email = Trim(emailInput ? emailInput->text() : std::string());
    if (!IsEmail(email)) {
        QzToastView::ShowEmailFail();
        return;
    }
    engine::Log::RegisterSecret(email);
    if (emailText) emailText->SetText(email);
    SetActive(inputBg, false);
    SetActive(sendBg, true);
}

void QzWithdrawView::BindEmail(const std::string& email, std::function<void(bool ok, bool transport)> done) {
    engine::Log::RegisterSecret(email);
    auto onReply = [email, done](const std::string& text) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        if (!envelope.ok()) {
            engine::Log::Info("{}e-mail bind refused: code {} {}", kLog, envelope.code, envelope.message);
            if (done) done(false, false);
            return;
        }
        if (FrameConst::loginInfo) FrameConst::loginInfo->accountDto.email = email;
        if (done) done(true, false);
    };
    auto onFail = [done](const std::string& text) {
        engine::Log::Info("{}e-mail bind request failed: {}", kLog, BodyRedactor::ForLog(text));
        if (done) done(false, true);
    };
    std::string url = FrameConst::AccountServerHost() + kEmailBindPath;
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(std::move(url), EmailBindBody(email), onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

void QzWithdrawView::OnSendClick() {
    QzSDKCommon::ShowLoading();
    if (!BoundEmail().empty()) {
        QzWithdrawUtils::Withdraw(_withdrawInfo, DoneAction());
        return;
    }
    std::string email = emailText ? emailText->text() : std::string();
    engine::Ref<QzWithdrawView> self(this);
    QzWithdrawInfo info = _withdrawInfo;
    auto done = DoneAction();
    BindEmail(email, [self, info, done](bool ok, bool transport) {
        if (!ok) {
            QzSDKCommon::HideLoading();
            if (transport)
                QzToastView::ShowNetworkError();
            else
                QzToastView::ShowEmailFail();
            return;
        }
        if (self) {
            SetActive(self->inputBg, false);
            SetActive(self->sendBg, true);
        }
        SDKReport::Report(kEmailBoundEvent, SDKReport::Values{{kEmailBoundTypeKey, std::string(QzWithdrawTypeName(info.type))}});
        QzWithdrawUtils::Withdraw(info, done);
    });
}

void QzWithdrawView::OnBackClick() {
    if (BoundEmail().empty()) {
        SetActive(inputBg, true);
        SetActive(sendBg, false);
        return;
    }
    SetActive(inputBg, false);
    SetActive(sendBg, true);
    CloseView();
}

void QzWithdrawView::RegisterTemplate() { RegisterOnce(kTemplatePath, BuildTemplate); }

void QzWithdrawView::BuildTemplate(engine::GameObject& root) {
    engine::GameObject* panel = WithdrawLayout::Page(root, kTitleKey);
    auto* page = root.AddComponent<QzWithdrawView>();
    page->sceneType = SceneCommonType::Withdraw;
    page->emailContent = panel->transform();

    engine::GameObject* input = WithdrawLayout::State(panel, "InputBg", true);
    page->inputBg = input;
    page->intPutWithdrawType = WithdrawLayout::Icon(input, "WithdrawType", {0, 170});
    page->emailInput =
        WithdrawLayout::Input(input, "EmailInput", kHintKey, {0, 10}, engine::ui::InputField::ContentType::Standard);
    page->btn_cancel = WithdrawLayout::Button(input, "CancelButton", "btn_cancel", {-210, -220}, WithdrawLayout::kMuted);
    page->btn_ok = WithdrawLayout::Button(input, "OkButton", "btn_ok", {210, -220});

    engine::GameObject* send = WithdrawLayout::State(panel, "SendBg", false);
    page->sendBg = send;
    page->sendWithdrawType = WithdrawLayout::Icon(send, "WithdrawType", {0, 170});
    page->emailText = WithdrawLayout::Value(send, "EmailText", {0, 10});
    page->btn_back = WithdrawLayout::Button(send, "BackButton", "btn_back", {-210, -220}, WithdrawLayout::kMuted);
    page->btn_send = WithdrawLayout::Button(send, "SendButton", "btn_send", {210, -220});
}

}  // namespace Zorvik::Marlo::QzSDK
