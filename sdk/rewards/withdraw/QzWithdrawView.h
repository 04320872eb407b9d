#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "protocol/Withdraw.h"
#include "sdk/rewards/withdraw/CashOutPage.h"

namespace Zorvik::Marlo::QzSDK {

// The one entry of every cash-out, and the e-mail page. ShowView picks an invitation amount
// from the server's list, then routes by the account currency: five currencies have a page of
// their own, the card currency withdraws at once to the virtual card, every other currency uses
// this page, where the player types the address that receives the payment. The address is
// bound once on the account server, then the withdrawal is sent; the page closes when the
// outcome is known.
class QzWithdrawView : public CashOutPage {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Withdraw";
    // The whole trimmed text must match.
    static constexpr const char* kEmailPattern = R"([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,})";
    // Account currencies with a page of their own, and the card currency.
    static constexpr const char* kIdrCode = "IDR";
    static constexpr const char* kBrlCode = "BRL";
    static constexpr const char* kThbCode = "THB";
    static constexpr const char* kRubCode = "RUB";
    static constexpr const char* kNgnCode = "NGN";
    static constexpr const char* kCardCurrency = "USD";
    // The payee-account type of payouts to the virtual card.
    static constexpr const char* kCardWithdrawType = "virtual_card";
    static constexpr const char* kInvitationBusinessCode = wire::withdraw::kInvitationSource;
    // The e-mail binding on the account server: path, body {"data": {"email": address}}.
    static constexpr const char* kEmailBindPath = wire::kEmailBindRoute;
    static constexpr const char* kEmailKey = wire::withdraw::kEmailKey;
    // Reports.
    static constexpr const char* kAccountInputEvent = "withdraw_account_input";
    static constexpr const char* kEmailBoundEvent = "withdraw_email_bound";
    static constexpr const char* kEmailBoundTypeKey = "type";
    // Reward-text keys of the page.
    static constexpr const char* kTitleKey = "withdraw_email_title";
    static constexpr const char* kHintKey = "withdraw_email_hint";

    // Set in the page template.
    engine::Ref<engine::Transform> emailContent;
    engine::Ref<engine::GameObject> inputBg;
    engine::Ref<engine::GameObject> sendBg;
    engine::Ref<engine::ui::Image> intPutWithdrawType;
    engine::Ref<engine::ui::Image> sendWithdrawType;
    engine::Ref<engine::ui::Button> btn_ok;
    engine::Ref<engine::ui::Button> btn_cancel;
    engine::Ref<engine::ui::Button> btn_send;
    engine::Ref<engine::ui::Button> btn_back;
    engine::Ref<engine::ui::Text> emailText;
    engine::Ref<engine::ui::InputField> emailInput;

    static void ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess);
    static void ShowViewByCountry(QzWithdrawInfo info, std::function<void()> withdrawSuccess);
    static void ShowEmailView(QzWithdrawInfo info, std::function<void()> withdrawSuccess);

    void ShowEmail();
    void ShowWithdrawType();
    void InitEmail();
    void OnOkClick();
    void OnSendClick();
    void OnBackClick();

    // The trimmed text is a whole e-mail address.
    static bool IsEmail(std::string_view text);
    // The e-mail pattern IsEmail matches the whole text against: a setting, kEmailPattern by
    // default (the payee form of the malls checks with it too).
    static std::string& emailPattern();
    // Without leading and trailing white space.
    static std::string Trim(std::string_view text);
    // The account server's bind body, written by the JSON writer (the gift page binds the same way).
    static std::string EmailBindBody(const std::string& email);
    // Binds the address on the account server and, on success, keeps it in the login record
    // for the rest of the run. `done(ok, transport)`: transport is true when no reply came.
    static void BindEmail(const std::string& email, std::function<void(bool ok, bool transport)> done);
    // Upper-cased, so any spelling of a code routes alike.
    static std::string AccountCurrency();

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

}  // namespace Zorvik::Marlo::QzSDK
