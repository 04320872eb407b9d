#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzCommonView.h"

namespace Zorvik::Marlo::QzSDK {

// The card's gift page (common page CreditCardGiftView): shown until the player's e-mail
// address is known. The claim switches to the e-mail panel; the address is bound on the
// account server (the whole trimmed text must be an address) and the page closes.
class QzCreditCardGiftView : public QzCommonView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/CreditCardGiftView";
    // Report of a bound address.
    static constexpr const char* kEmailBoundEvent = "card_email_bound";
    static constexpr const char* kEmailBoundKey = "source";
    static constexpr const char* kEmailBoundValue = "credit_card";
    // Reward-text keys.
    static constexpr const char* kBoundKey = "card_email_bound";
    static constexpr const char* kGiftTitleKey = "card_gift_title";
    static constexpr const char* kGiftClaimKey = "card_gift_claim";
    static constexpr const char* kEmailHintKey = "card_email_hint";
    static constexpr const char* kBindKey = "card_email_bind";
    static constexpr float kToastSeconds = 2;

    // Set in the page template.
    engine::Ref<engine::GameObject> GiftView;
    engine::Ref<engine::ui::Button> btnClaim;
    engine::Ref<engine::GameObject> EmailInputView;
    engine::Ref<engine::ui::InputField> emailInput;
    engine::Ref<engine::ui::Button> btnBind;
    engine::Ref<engine::ui::Button> btnClose;

    void ShowEmailPanel();
    void Bind();

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

}  // namespace Zorvik::Marlo::QzSDK
