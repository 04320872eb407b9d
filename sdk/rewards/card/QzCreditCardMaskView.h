#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "sdk/core/pages/QzCommonView.h"
#include "sdk/rewards/claims/QzNewUserAmount.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Zorvik::Marlo::QzSDK {

// The mask page (common page CreditCardMask) a player without a card meets: it offers the
// new-user envelope. In guide mode the player leaves through the claim; otherwise the texts
// follow one another a second apart and the close button comes after the last.
class QzCreditCardMaskView : public QzCommonView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/CreditCardMask";
    static constexpr int kTexts = 3;
    // Reports.
    static constexpr const char* kGuideMaskEvent = "card_guide_mask";
    static constexpr const char* kMaskClaimEvent = "card_mask_claim";
    static constexpr const char* kMaskClaimSuccessEvent = "card_mask_claim_success";
    static constexpr const char* kWithdrawSuccessEvent = "card_withdraw_success";
    // Reward-text keys: the texts in turn, and the claim.
    static constexpr std::array<const char*, kTexts> kTextKeys = {"card_mask_text_1", "card_mask_text_2",
                                                                   "card_mask_text_3"};
    static constexpr const char* kClaimKey = "card_mask_claim";

    static std::optional<QzNewUserAmount> _amount;
    static bool _isGuide;

    // Set in the page template.
    engine::Ref<engine::ui::Button> btn_close;
    engine::Ref<engine::ui::Button> btn_claim;
    engine::Ref<engine::ui::Button> btn_close_mask;
    std::array<engine::Ref<engine::ui::Text>, kTexts> txts;
    float _time = 0;
    int32_t timeIndex = 0;

    // Stores both for the next mask page; the guide mode is reported.
    static void Init(bool isGuide, std::optional<QzNewUserAmount> amount);
    void CloseView();
    // The claim's way out: the page goes, the guide flag waits for the withdrawal's success.
    void LeaveForClaim();
    void Claim();

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Zorvik::Marlo::QzSDK
