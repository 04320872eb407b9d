/*
 * Decides whether the card's entrance button is visible and which card page a tap leads to. Start
 * wires the button and calls FlushUI, which switches the whole object on or off from the login
 * data. The two open methods choose between the card, gift and mask pages and hand the latter two
 * a listener that can run the guide action on their end.
 */
#include "sdk/rewards/card/QzCreditCardEntrance.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/rewards/card/CreditCardMaskListener.h"
#include "sdk/rewards/card/QzCreditCardGiftView.h"
#include "sdk/rewards/card/QzCreditCardMaskView.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

using QzSDK::FrameConst;
using QzSDK::SceneCommonType;
using QzSDK::SDKUIManager;

bool QzCreditCardEntrance::IsCardCurrency() {
    return QzSDK::QzWithdrawView::AccountCurrency() == QzSDK::QzWithdrawView::kCardCurrency;
}

void QzCreditCardEntrance::Start() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick().AddListener([this] { OpenCreditCardGift(); });
    FlushUI();
}

void QzCreditCardEntrance::FlushUI() {
    // The login data is tested first because the last condition reads through it.
    bool shown = FrameConst::loginInfo && IsCardCurrency() && FrameConst::loginInfo->configDto.gameScenesMap.Balance == 1;
    gameObject()->SetActive(shown);
}

void QzCreditCardEntrance::OpenCreditCardGift() {
    if (FrameConst::loginInfo && !FrameConst::loginInfo->accountDto.email.empty()) {
        QzSDK::QzCreditCardView::ShowView();
        return;
    }
    QzSDK::QzCreditCardGiftView::RegisterTemplate();
    // Made in guide mode, so the end of the gift page runs the guide action.
    SDKUIManager::Instance().ShowView(SceneCommonType::CreditCardGiftView, std::make_shared<CreditCardMaskListener>(true),
                                      -1);
}

void QzCreditCardEntrance::OpenCreditCardMask() {
    if (!IsCardCurrency()) return;
    // The callback runs only when the reply held no card. Init comes before the page is shown,
    // since the mask page reads the stored mode as it wakes.
    QzSDK::QzCreditCardView::ShowView([](bool isGuide, std::optional<QzSDK::QzNewUserAmount> amount) {
        QzSDK::QzCreditCardMaskView::Init(isGuide, std::move(amount));
        QzSDK::QzCreditCardMaskView::RegisterTemplate();
        SDKUIManager::Instance().ShowView(SceneCommonType::CreditCardMask,
                                          std::make_shared<CreditCardMaskListener>(isGuide), -1);
    });
}

}  // namespace Zorvik::Marlo::QzSDKExtends
