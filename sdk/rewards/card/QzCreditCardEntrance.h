#pragma once
#include "sdk/core/pages/QzExtendsView.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The card's entrance button on the reward screens: shown only to a logged-in player of the
// card currency while the balance scene is on. It opens the gift page until the player's
// e-mail address is known, then the card page.
class QzCreditCardEntrance : public QzSDK::QzExtendsView {
public:
    void FlushUI();
    void OpenCreditCardGift();
    // For a control of a host page: the card page, or for a player without a card the mask
    // page that offers the new-user envelope.
    void OpenCreditCardMask();

    // The account's currency is the card currency.
    static bool IsCardCurrency();

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
