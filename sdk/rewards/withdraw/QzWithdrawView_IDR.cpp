#include "sdk/rewards/withdraw/QzWithdrawView_IDR.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/rewards/withdraw/QzWithdrawAccountView.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "sdk/rewards/withdraw/WithdrawLayout.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

bool Match(std::string_view text, const char* pattern) {
    const std::regex re(pattern);
    return std::regex_match(QzWithdrawView::Trim(text), re);
}

}  // namespace

bool QzWithdrawView_IDR::IsAccount1(std::string_view number) { return Match(number, kAccount1Pattern); }
bool QzWithdrawView_IDR::IsAccount2(std::string_view number) { return Match(number, kAccount2Pattern); }
bool QzWithdrawView_IDR::IsAccountName(std::string_view name) { return Match(name, kAccountNamePattern); }

std::string QzWithdrawView_IDR::DanaNumber(const std::string& number) {
    if (IsAccount1(number) || number.rfind(kNumberPrefix, 0) == 0) return number;
    return kNumberPrefix + number;
}

void QzWithdrawView_IDR::ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
    RegisterTemplate();
    QzWithdrawUtils::GetAccountInfo([info, withdrawSuccess](const std::vector<QzAccountInfo>& accounts) {
        if (auto* page = Open<QzWithdrawView_IDR>(SceneCommonType::Withdraw_IDR, info, withdrawSuccess))
            page->ShowAccount(accounts);
    });
}

void QzWithdrawView_IDR::Awake() {
    if (accountContent) accountContent->SetLocalScale({0, 0, 0});
    InitAccountInfo();
}

void QzWithdrawView_IDR::InitAccountInfo() {
    if (account_btn_ok) account_btn_ok->onClick().AddListener([this] { OnAccountOkClick(); });
    if (account_btn_cancel) account_btn_cancel->onClick().AddListener([this] { CancelView(); });
    if (account_btn_send) account_btn_send->onClick().AddListener([this] { OnAccountSendClick(); });
    if (account_btn_back) account_btn_back->onClick().AddListener([this] { OnAccountBackClick(); });
    if (btn_ovo) btn_ovo->onClick().AddListener([this] { OnOvoClick(); });
    if (btn_dana) btn_dana->onClick().AddListener([this] { OnDanaClick(); });
}

void QzWithdrawView_IDR::ShowAccountState(bool input) {
    if (accountInputBg) accountInputBg->SetActive(input);
    if (accountSendBg) accountSendBg->SetActive(!input);
}

void QzWithdrawView_IDR::ShowAccount(const std::vector<QzAccountInfo>& accountInfos) {
    _accountInfos.clear();
    for (const auto& account : accountInfos) _accountInfos.push_back(std::make_shared<QzAccountInfo>(account));
    _accountInfo.reset();
    for (const auto& account : _accountInfos)
        if (account->withdrawType == kDanaType || account->withdrawType == kOvoType) {
            _accountInfo = account;
            break;
        }
    if (_accountInfo) {
        ShowAccountState(false);
        if (accountText) accountText->SetText(_accountInfo->exts.payeeAccount);
        if (nameText) nameText->SetText(_accountInfo->exts.payeeName);
    } else {
        ShowAccountState(true);
        _accountInfo = std::make_shared<QzAccountInfo>();
        _accountInfo->withdrawType = kDanaType;
        ReportAccountInput();
    }
    OnWithdrawTypeChange(_accountInfo->withdrawType);
    ShowContent(accountContent.get());
}

void QzWithdrawView_IDR::OnOvoClick() { OnWithdrawTypeChange(kOvoType); }
void QzWithdrawView_IDR::OnDanaClick() { OnWithdrawTypeChange(kDanaType); }

void QzWithdrawView_IDR::OnWithdrawTypeChange(const std::string& withdrawType) {
    if (!_accountInfo) return;
    _accountInfo->withdrawType = withdrawType;
    engine::ui::Image* chosen = nullptr;
    if (withdrawType == kOvoType) {
        chosen = img_ovo.get();
        if (img_ovo) img_ovo->SetSprite(spr_select);
        if (img_dana) img_dana->SetSprite(spr_unselect);
    } else if (withdrawType == kDanaType) {
        chosen = img_dana.get();
        if (img_ovo) img_ovo->SetSprite(spr_unselect);
        if (img_dana) img_dana->SetSprite(spr_select);
    } else {
        return;
    }
    engine::Transform* parent = chosen ? chosen->transform()->parent() : nullptr;
    auto* logo = parent ? parent->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
    if (img_select && logo) {
        img_select->SetSprite(logo->sprite());
        img_select->SetColor(logo->color());
    }
}

void QzWithdrawView_IDR::OnAccountOkClick() {
    std::string number = QzWithdrawView::Trim(accountInput ? accountInput->text() : std::string());
    std::string name = QzWithdrawView::Trim(nameInput ? nameInput->text() : std::string());
    if (!IsAccount1(number) && !IsAccount2(number)) {
        ShowEntryToast(kInvalidAccountKey);
        return;
    }
    if (!IsAccountName(name)) {
        ShowEntryToast(kInvalidNameKey);
        return;
    }
    engine::Log::RegisterSecret(number);
    engine::Log::RegisterSecret(name);
    if (accountText) accountText->SetText(number);
    if (nameText) nameText->SetText(name);
    if (_accountInfo) {
        _accountInfo->exts.payeeAccount = number;
        _accountInfo->exts.payeeName = name;
    }
    ShowAccountState(false);
}

bool QzWithdrawView_IDR::IsListed() const {
    for (const auto& account : _accountInfos)
        if (account == _accountInfo) return true;
    return false;
}

void QzWithdrawView_IDR::OnAccountSendClick() {
    if (!_accountInfo) return;
    QzSDKCommon::ShowLoading();
    if (IsListed()) {
        WithdrawAs(_accountInfo->withdrawType);
        return;
    }
    if (_accountInfo->withdrawType == kDanaType)
        _accountInfo->exts.payeeAccount = DanaNumber(_accountInfo->exts.payeeAccount);
    engine::Ref<QzWithdrawView_IDR> self(this);
    // The withdrawal goes ahead even when the page is gone by the time the bind answers.
    QzWithdrawInfo info = _withdrawInfo;
    auto done = DoneAction();
    QzWithdrawUtils::BindAccount(
        *_accountInfo,
        [self, info, done](const std::string& type) mutable {
            if (self) self->_withdrawInfo.withdrawType = type;
            info.withdrawType = type;
            QzWithdrawUtils::Withdraw(info, done);
        },
        [self] {
            if (self) self->OnAccountBackClick();
        });
}

void QzWithdrawView_IDR::OnAccountBackClick() {
    if (!_accountInfo) return;
    if (IsListed()) {
        CloseView();
        return;
    }
    ShowAccountState(true);
    const auto& exts = _accountInfo->exts;
    if (accountText) accountText->SetText(exts.payeeAccount);
    if (nameText) nameText->SetText(exts.payeeName);
    if (accountInput) accountInput->SetText(exts.payeeAccount);
    if (nameInput) nameInput->SetText(exts.payeeName);
    OnWithdrawTypeChange(_accountInfo->withdrawType);
}

void QzWithdrawView_IDR::RegisterTemplate() { RegisterOnce(kTemplatePath, BuildTemplate); }

void QzWithdrawView_IDR::BuildTemplate(engine::GameObject& root) {
    using engine::GameObject;
    using engine::render::SpriteFactory;
    GameObject* panel = WithdrawLayout::Page(root, QzWithdrawAccountView::kTitleKey, {940, 1060});
    auto* page = root.AddComponent<QzWithdrawView_IDR>();
    page->sceneType = SceneCommonType::Withdraw_IDR;
    page->accountContent = panel->transform();
    page->spr_select = SpriteFactory::MakeIcon(SpriteFactory::Icon::Check, 64);
    page->spr_unselect = SpriteFactory::RoundedRect(64, 64, 30);

    GameObject* input = WithdrawLayout::State(panel, "AccountInputBg", true);
    page->accountInputBg = input;
    // The two e-wallets: a logo each, with its choice mark as a child.
    auto wallet = [&](const char* name, engine::Vector2 at, engine::Color color, SpriteFactory::Icon icon,
                      engine::Ref<engine::ui::Button>& button, engine::Ref<engine::ui::Image>& mark) {
        auto* logo = WithdrawLayout::Icon(input, name, at, 150);
        logo->SetSprite(SpriteFactory::MakeIcon(icon, 128));
        logo->SetColor(color);
        logo->SetRaycastTarget(true);
        button = logo->gameObject()->AddComponent<engine::ui::Button>();
        mark = WithdrawLayout::Icon(logo->gameObject(), "Mark", {60, -60}, 56);
    };
    wallet("Ovo", {-160, 300}, engine::Color::FromRGB(0x6C3FC4), SpriteFactory::Icon::Coin, page->btn_ovo, page->img_ovo);
    wallet("Dana", {160, 300}, engine::Color::FromRGB(0x1E88E5), SpriteFactory::Icon::Lightning, page->btn_dana,
           page->img_dana);

    page->accountInput = WithdrawLayout::Input(input, "AccountInput", QzWithdrawAccountView::kAccountHintKey, {0, 110},
                                               engine::ui::InputField::ContentType::IntegerNumber);
    page->nameInput = WithdrawLayout::Input(input, "NameInput", kNameHintKey, {0, -40},
                                            engine::ui::InputField::ContentType::Standard);
    page->account_btn_cancel =
        WithdrawLayout::Button(input, "CancelButton", "btn_cancel", {-210, -330}, WithdrawLayout::kMuted);
    page->account_btn_ok = WithdrawLayout::Button(input, "OkButton", "btn_ok", {210, -330});

    GameObject* send = WithdrawLayout::State(panel, "AccountSendBg", false);
    page->accountSendBg = send;
    page->img_select = WithdrawLayout::Icon(send, "Selected", {0, 300}, 150);
    page->accountText = WithdrawLayout::Value(send, "AccountText", {0, 110});
    page->nameText = WithdrawLayout::Value(send, "NameText", {0, -40});
    page->account_btn_back = WithdrawLayout::Button(send, "BackButton", "btn_back", {-210, -330}, WithdrawLayout::kMuted);
    page->account_btn_send = WithdrawLayout::Button(send, "SendButton", "btn_send", {210, -330});
}

}  // namespace Zorvik::Marlo::QzSDK
