/*
 * Leads the player from a gift panel to an e-mail panel and binds the address typed there. Awake
 * wires the buttons that BuildTemplate created: the claim swaps the panels, and the bind button
 * checks the text, sends it and waits for the answer. The answer may come after the page has
 * closed, so the callback holds a reference it tests before touching the page.
 */
#include "sdk/rewards/card/QzCreditCardGiftView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/rewards/card/CreditCardLayout.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "sdk/rewards/withdraw/WithdrawLayout.h"

namespace Zorvik::Marlo::QzSDK {

void QzCreditCardGiftView::Awake() {
    if (auto* g = GiftView.get()) g->SetActive(true);
    if (auto* e = EmailInputView.get()) e->SetActive(false);
    if (auto* b = btnClaim.get()) b->onClick().AddListener([this] { ShowEmailPanel(); });
    if (auto* b = btnBind.get()) b->onClick().AddListener([this] { Bind(); });
    // A locked page ignores its close button.
    if (auto* b = btnClose.get())
        b->onClick().AddListener([this] {
            if (!isLockView) Destroy();
        });
}

void QzCreditCardGiftView::ShowEmailPanel() {
    if (auto* g = GiftView.get()) g->SetActive(false);
    if (auto* e = EmailInputView.get()) e->SetActive(true);
}

void QzCreditCardGiftView::Bind() {
    // A missing input field counts as empty text, which then goes through the same address check.
    std::string email = QzWithdrawView::Trim(emailInput ? emailInput->text() : std::string());
    if (!QzWithdrawView::IsEmail(email)) {
        QzToastView::ShowEmailFail();
        return;
    }
    QzSDKCommon::ShowLoading();
    engine::Ref<QzCreditCardGiftView> self(this);
    QzWithdrawView::BindEmail(email, [self](bool ok, bool transport) {
        // Comes before any test of the result or the page, so that the loading page goes away on
        // every outcome.
        QzSDKCommon::HideLoading();
        if (!ok) {
            // A failed connection and a refused address get different messages; in both cases the
            // page stays open for another try.
            if (transport)
                QzToastView::ShowNetworkError();
            else
                QzToastView::ShowEmailFail();
            return;
        }
        // The address is bound by now, so the report and the closing message go out even if the
        // page is already gone. Neither uses the page object.
        TrackModel::ReportEvent(kEmailBoundEvent, {{kEmailBoundKey, kEmailBoundValue}}, nullptr);
        if (self && !self->isLockView) self->Destroy();
        QzToastView::Show(LanguageManager::Ins().GetTextByKey(kBoundKey), false, kToastSeconds);
    });
}

}  // namespace Zorvik::Marlo::QzSDK

namespace Zorvik::Marlo::QzSDK {

void QzCreditCardGiftView::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzCreditCardGiftView::BuildTemplate(engine::GameObject& root) {
    using engine::render::SpriteFactory;
    engine::GameObject* panel = WithdrawLayout::Page(root, kGiftTitleKey, {940, 900});
    auto* page = root.AddComponent<QzCreditCardGiftView>();
    page->sceneType = SceneCommonType::CreditCardGiftView;
    // Of the two panels only the gift starts visible, the same state Awake sets.
    engine::GameObject* gift = WithdrawLayout::State(panel, "GiftView", true);
    auto* card = QzViewLayout::Panel(gift, "Card", {560, 330}, {0, 120}, engine::Color::FromRGB(0x3553D6), 30);
    card->SetRaycastTarget(false);
    auto* coin = QzViewLayout::Node(card->gameObject(), "Coin", {140, 140}, {170, -60})
                     ->AddComponent<engine::ui::Image>();
    coin->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 128));
    coin->SetRaycastTarget(false);
    page->GiftView = gift;
    page->btnClaim = WithdrawLayout::Button(gift, "BtnClaim", kGiftClaimKey, {0, -260});

    engine::GameObject* email = WithdrawLayout::State(panel, "EmailInputView", false);
    WithdrawLayout::Tip(email, "Hint", kEmailHintKey, {0, 160});
    page->emailInput =
        WithdrawLayout::Input(email, "EmailInput", kEmailHintKey, {0, 20}, engine::ui::InputField::ContentType::EmailAddress);
    page->EmailInputView = email;
    page->btnBind = WithdrawLayout::Button(email, "BtnBind", kBindKey, {0, -260});

    // Placed on the outer panel, not in either state, so it stays through the switch from gift to
    // e-mail.
    page->btnClose = CreditCardLayout::CloseButton(panel, "BtnClose", {400, 380});
}

}  // namespace Zorvik::Marlo::QzSDK
