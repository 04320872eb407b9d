#pragma once
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/rewards/withdraw/QzAccountInfo.h"
#include "sdk/rewards/withdraw/CashOutPage.h"

namespace Zorvik::Marlo::QzSDK {

// The IDR page: the player picks one of two e-wallets (OVO or DANA) and gives the number and
// the payee name. A listed account of either wallet is used as it is; a new one is bound first.
// DANA numbers of the second form are bound with the country prefix in front.
class QzWithdrawView_IDR : public CashOutPage {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Withdraw_IDR";
    static constexpr const char* kOvoType = "idr_ovo";
    static constexpr const char* kDanaType = "idr_dana";
    // A local mobile number; the same without its leading 0, bare or with the country prefix.
    static constexpr const char* kAccount1Pattern = R"(08[0-9]{8,11})";
    static constexpr const char* kAccount2Pattern = R"((62)?8[0-9]{8,11})";
    static constexpr const char* kAccountNamePattern = R"([A-Za-z][A-Za-z .'-]{1,49})";
    static constexpr const char* kNumberPrefix = "62";
    static constexpr const char* kNameHintKey = "withdraw_name_hint";

    engine::Ref<engine::Transform> accountContent;
    engine::Ref<engine::GameObject> accountInputBg;
    engine::Ref<engine::GameObject> accountSendBg;
    engine::Ref<engine::ui::InputField> accountInput;
    engine::Ref<engine::ui::InputField> nameInput;
    engine::Ref<engine::ui::Text> accountText;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Button> account_btn_ok;
    engine::Ref<engine::ui::Button> account_btn_cancel;
    engine::Ref<engine::ui::Button> account_btn_send;
    engine::Ref<engine::ui::Button> account_btn_back;
    // Every account the pay server listed, and the one shown: a listed one (shared with the
    // list) or a new one being entered.
    std::vector<std::shared_ptr<QzAccountInfo>> _accountInfos;
    std::shared_ptr<QzAccountInfo> _accountInfo;
    engine::Ref<engine::ui::Button> btn_ovo;
    engine::Ref<engine::ui::Button> btn_dana;
    engine::Ref<engine::ui::Image> img_ovo;
    engine::Ref<engine::ui::Image> img_dana;
    engine::Ref<engine::ui::Image> img_select;
    std::shared_ptr<engine::render::Sprite> spr_select;
    std::shared_ptr<engine::render::Sprite> spr_unselect;

    static void ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess);

    void InitAccountInfo();
    void ShowAccount(const std::vector<QzAccountInfo>& accountInfos);
    void OnAccountOkClick();
    void OnAccountSendClick();
    void OnAccountBackClick();
    void OnOvoClick();
    void OnDanaClick();
    void OnWithdrawTypeChange(const std::string& withdrawType);

    static bool IsAccount1(std::string_view number);
    static bool IsAccount2(std::string_view number);
    static bool IsAccountName(std::string_view name);
    // The number a DANA account is bound with: the prefix in front of a number not of the
    // first form, unless the number carries it already (a second send after a refusal).
    static std::string DanaNumber(const std::string& number);

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    bool IsListed() const;
    void ShowAccountState(bool input);
};

}  // namespace Zorvik::Marlo::QzSDK
