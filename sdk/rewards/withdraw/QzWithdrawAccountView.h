#pragma once
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "engine/ui/InputField.h"
#include "sdk/rewards/withdraw/QzAccountInfo.h"
#include "sdk/rewards/withdraw/CashOutPage.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"

namespace Zorvik::Marlo::QzSDK {

// The flow of the currency pages with one account number (THB, RUB, NGN, and BRL with its
// dialogs): the bound account of the page's kind is shown ready to send; otherwise the player
// types one, which send binds before withdrawing. The pages differ in their account kinds,
// their pattern and in when a kept account counts as bound.
class QzWithdrawAccountView : public CashOutPage {
public:
    static constexpr const char* kTitleKey = "withdraw_account_title";
    static constexpr const char* kInputTipKey = "withdraw_input_tip";
    static constexpr const char* kSendTipKey = "withdraw_send_tip";
    static constexpr const char* kAccountHintKey = "withdraw_account_hint";

    // Set in the page template.
    engine::Ref<engine::Transform> emailContent;
    engine::Ref<engine::GameObject> inputBg;
    engine::Ref<engine::GameObject> sendBg;
    engine::Ref<engine::ui::Button> btn_ok;
    engine::Ref<engine::ui::Button> btn_cancel;
    engine::Ref<engine::ui::Button> btn_send;
    engine::Ref<engine::ui::Button> btn_back;
    engine::Ref<engine::ui::Button> btn_reset;  // RUB only
    engine::Ref<engine::ui::Text> emailText;
    engine::Ref<engine::ui::InputField> emailInput;

    // The bound account of this page's kind; absent while none is.
    std::optional<QzAccountInfo> _accountInfo;

    // The last listed account of one of the page's kinds; absent when none is.
    std::optional<QzAccountInfo> ChooseAccount(const std::vector<QzAccountInfo>& accounts) const;

    virtual void ShowEmail(const std::optional<QzAccountInfo>& accountInfo);
    virtual void OnOkClick();
    void OnSendClick();
    void OnBackClick();
    // Puts the bound number back into the input, so the player may keep it or type another.
    void ResetAccount();

    // Whether the trimmed text has the account's form.
    bool Matches(std::string_view text) const;

protected:
    // The page's payee-account kinds; the first is the kind of a new account.
    std::vector<std::string> accountTypes;
    std::regex accountPattern;
    // THB and RUB: a kept account counts as bound only while its number is the one shown.
    bool boundNeedsSameNumber = false;

    // Opens the page of `type` once the account list has come, and fills it.
    template <typename Page>
    static void ShowPage(SceneCommonType type, QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
        QzWithdrawUtils::GetAccountInfo([type, info, withdrawSuccess](const std::vector<QzAccountInfo>& accounts) {
            if (auto* page = Open<Page>(type, info, withdrawSuccess)) page->ShowEmail(page->ChooseAccount(accounts));
        });
    }

    void Awake() override;
    // Binds the main buttons; BRL binds its dialogs first.
    void BindButtons();
    void ShowInput(bool input);
    bool IsBound() const;
    // The form of a plain page under `panel`.
    void BuildForm(engine::GameObject* panel, const std::string& hintKey,
                   engine::ui::InputField::ContentType contentType, bool withReset);
    // The template of a plain page (THB, RUB, NGN): the page, its form for an account number.
    template <typename Page>
    static void BuildPlainTemplate(engine::GameObject& root, SceneCommonType type, bool withReset) {
        engine::GameObject* panel = PlainPanel(root);
        auto* page = root.AddComponent<Page>();
        page->sceneType = type;
        page->BuildForm(panel, kAccountHintKey, engine::ui::InputField::ContentType::Standard, withReset);
    }
    static engine::GameObject* PlainPanel(engine::GameObject& root);
};

}  // namespace Zorvik::Marlo::QzSDK
