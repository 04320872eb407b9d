#pragma once
#include <functional>
#include <optional>

#include "engine/ui/Forward.h"
#include "sdk/rewards/withdraw/QzWithdrawAccountView.h"

namespace Zorvik::Marlo::QzSDK {

// The BRL page: the payee account is the e-mail address of an outside payment service. A
// player without the service's app is first led to register with it; once the app is there
// (checked again when the game regains focus) the page asks for the account. Leaving by cancel
// asks for confirmation first.
class QzWithdrawView_BRL : public QzWithdrawAccountView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Withdraw_BRL";
    static constexpr const char* kAccountType = "brl_pix";
    static constexpr const char* kServicePackage = "br.example.pixpay";
    static constexpr const char* kRegisterLink = "https://pixpay.example/register";
    static constexpr const char* kRegisterClickEvent = "withdraw_register_click";

    // Set in the page template (the plain page's fields come first).
    engine::Ref<engine::GameObject> registerBg;
    engine::Ref<engine::GameObject> closeBg;
    engine::Ref<engine::GameObject> enterBg;
    engine::Ref<engine::GameObject> emailBg;
    engine::Ref<engine::ui::Button> btn_go_register;
    engine::Ref<engine::ui::Button> btn_register_cancel;
    engine::Ref<engine::ui::Button> btn_register;
    engine::Ref<engine::ui::Button> btn_close_ok;
    engine::Ref<engine::ui::Button> btn_close_cancel;
    engine::Ref<engine::ui::Button> btn_enter_click;
    engine::Ref<engine::ui::Button> btn_enter_cancle;
    engine::Ref<engine::ui::Button> btn_email_ok;
    engine::Ref<engine::ui::Button> btn_email_cancel;

    QzWithdrawView_BRL();

    static void ShowView(QzWithdrawInfo info, std::function<void()> withdrawSuccess);

    void ShowEmail(const std::optional<QzAccountInfo>& accountInfo) override;
    void OnOkClick() override;
    void OnGoRegisterClick();
    void OnRegisterClick();
    void OnRegisterCancelClick();
    // Binds the dialog buttons.
    void TipsBgStart();

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void OnApplicationFocus(bool focus) override;

private:
    void OpenRegisterLink();
    static void Swap(const engine::Ref<engine::GameObject>& hide, const engine::Ref<engine::GameObject>& show);
};

}  // namespace Zorvik::Marlo::QzSDK
