#pragma once
#include "engine/ui/Forward.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "protocol/Card.h"
#include "protocol/Withdraw.h"
#include "engine/core/Resources.h"
#include "sdk/core/pages/QzCommonView.h"
#include "sdk/rewards/card/QzCreditCardInfo.h"
#include "sdk/rewards/claims/QzNewUserAmount.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord_beanList.h"
#include "sdk/rewards/withdraw/QzWithdrawType.h"

namespace Zorvik::Marlo::QzSDK {

class QzScrollGridCell;
class QzScrollGridVertical;

// The virtual card page (common page CreditCard): the card's balance, number, expiry and code,
// and the payouts to the card. A player without a card payout is guided to withdraw the
// new-user envelope by a tap on the card; a player with payouts but no card sees the card
// covered. The card number leaves the page only through its copy button.
class QzCreditCardView : public QzCommonView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/CreditCard";
    // The pay server's card request (protocol/Card.md).
    static constexpr const char* kCardPath = wire::kCardInfoRoute;
    static constexpr const char* kCardBody = "{}";
    // Storage: the card guide was seen (a mask page was closed).
    static constexpr const char* kEntranceGuideKey = "qz_credit_card_entrance_guide";
    // The text given as withdrawType and payIcon of the envelope withdrawals.
    static constexpr const char* kEnvelopeWithdrawType = wire::withdraw::kCardWithdrawType;
    static constexpr const char* kExpiryFormat = "{:02}/{:02}";
    static constexpr const char* kCvvPrefix = "CVV ";
    static constexpr const char* kBillPrefix = "+";
    static constexpr const char* kBillSeparator = " ";
    // Names of a payout cell's children.
    static constexpr const char* kBillTime = "Time";
    static constexpr const char* kBillAmount = "Amount";
    static constexpr const char* kBillStatus = "Status";
    static constexpr const char* kNoviceTaskPlacement = "NoviceTask";
    // Reports.
    static constexpr const char* kEnvelopeWithdrawEvent = "card_envelope_withdraw";
    static constexpr const char* kWithdrawSuccessEvent = "card_withdraw_success";
    // Reward-text keys.
    static constexpr const char* kCopiedKey = "card_copied";
    static constexpr const char* kTitleKey = "card_title";
    static constexpr const char* kBillsKey = "card_bills";
    static constexpr const char* kGuideKey = "card_guide";
    static constexpr const char* kMaskKey = "card_mask";
    static constexpr float kToastSeconds = 2;

    // The payout types asked (every cash source but the offerwall).
    static const std::vector<QzWithdrawType>& PayoutTypes();

    static std::optional<QzCreditCardInfo> creditCardInfo;
    static int32_t CreditCardEntranceGuide();
    static void SetCreditCardEntranceGuide(int32_t value);

    // Set in the page template.
    engine::Ref<engine::ui::Button> btn_close;
    engine::Ref<engine::ui::Button> btn_card_number;
    engine::Ref<engine::ui::Button> btn_kf;
    engine::Ref<engine::ui::Text> labBalance;
    engine::Ref<engine::ui::Text> labCardNumber;
    engine::Ref<engine::ui::Text> labDeadLine;
    engine::Ref<engine::ui::Text> labCVV;
    std::shared_ptr<engine::render::Sprite> success;
    std::shared_ptr<engine::render::Sprite> fail;
    std::shared_ptr<engine::render::Sprite> underReview;
    engine::TemplateBuilder BillItem;
    engine::Ref<engine::Transform> BillItemContent;
    std::vector<QzSDKExtends::QzInvitationAdWithdrawRecord_beanList> billList;
    engine::Ref<QzScrollGridVertical> scrollGridVertical;
    engine::Ref<engine::GameObject> mask;
    std::string symbol;
    std::string currency;
    engine::Ref<engine::GameObject> guideView;
    engine::Ref<engine::ui::Canvas> guideCanvas;
    engine::Ref<engine::ui::Canvas> handCanvas;
    engine::Ref<engine::GameObject> cardObj;

    using FailCallBack = std::function<void(bool isGuide, std::optional<QzNewUserAmount> amount)>;
    // Loads the card and opens the page whenever a reply arrives (empty without a card).
    static void ShowView();
    // Loads the card; opens the page only with one, else asks for the envelope and calls back.
    static void ShowView(FailCallBack failCallBack);
    // The card request: `finish(card or none)` on a reply; not called without one.
    static void GetCreditCardInfo(std::function<void(std::optional<QzCreditCardInfo>)> finish);

    // The expiry as shown ("MM/yy"); an unreadable text reads as the minimal date.
    static std::string ExpiryText(const std::string& expiry);
    // A payout's amount as its cell shows it.
    static std::string BillAmountText(const std::string& symbol, const std::string& amount,
                                      const std::string& currency);
    // The sprite of a payout's state.
    const std::shared_ptr<engine::render::Sprite>& StatusSprite(int32_t transferStatus) const;
    // Keeps the rows of the card payee type, in reply order.
    static std::vector<QzSDKExtends::QzInvitationAdWithdrawRecord_beanList> CardRows(
        const std::vector<QzSDKExtends::QzInvitationAdWithdrawRecord_beanList>& rows);

    // The advert after a paid envelope when the envelope asks for one; its events change nothing.
    static void PlayEnvelopeAdvert(const QzNewUserAmount& amount);

    void ShowGuideView();
    void HideGuideView();
    void CloseView();
    void LoadPayouts();
    bool guideBusy() const { return guideBusy_; }

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void FillCard();
    void OnCellUpdate(QzScrollGridCell& cell);
    void CopyCardNumber();
    void EnvelopeStep();
    void Withdraw(const QzNewUserAmount& amount);

    bool guideBusy_ = false;  // from the card tap until the envelope answer
};

}  // namespace Zorvik::Marlo::QzSDK
