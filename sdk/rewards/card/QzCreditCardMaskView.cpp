/*
 * Runs the page that offers the envelope, in a guide mode and a timed mode. Init stores the mode
 * and amount in statics, which the page reads later, so it has to run before the page is shown.
 * Awake sets up what is visible, and Update reveals the rest outside guide mode. Claim hands over
 * to the withdrawal page, whose success callback finishes the guide and must not rely on this page
 * still existing.
 */
#include "sdk/rewards/card/QzCreditCardMaskView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Image.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/rewards/card/CreditCardLayout.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/claims/NoviceRewardHooks.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "sdk/rewards/withdraw/WithdrawLayout.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<QzNewUserAmount> QzCreditCardMaskView::_amount;
bool QzCreditCardMaskView::_isGuide = false;

namespace {

engine::StaticReset resetMask([] {
    QzCreditCardMaskView::_amount.reset();
    QzCreditCardMaskView::_isGuide = false;
});

// An unset report hook drops the event silently.
void Report(const char* eventName) {
    if (const auto& report = NoviceRewardHooks::Get().report) report(eventName);
}

void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void QzCreditCardMaskView::Init(bool isGuide, std::optional<QzNewUserAmount> amount) {
    _isGuide = isGuide;
    _amount = std::move(amount);
    if (isGuide) Report(kGuideMaskEvent);
}

void QzCreditCardMaskView::Awake() {
    if (auto* b = btn_close.get()) b->onClick().AddListener([this] { CloseView(); });
    if (auto* b = btn_close_mask.get()) b->onClick().AddListener([this] { Claim(); });
    SetShown(btn_close_mask.get(), _isGuide);
    SetShown(btn_claim.get(), _isGuide);
    SetShown(btn_close.get(), false);
    // Guide mode leaves the three texts as the template made them, all in view, and Update does
    // nothing.
    if (_isGuide) return;
    for (int i = 0; i < kTexts; ++i) SetShown(txts[i].get(), i == 0);
}

// Each full second moves one step on: the second text at about 1 s, the third at 2 s, the close
// button at 3 s. After that timeIndex equals kTexts and the method returns at once.
void QzCreditCardMaskView::Update() {
    if (_isGuide || timeIndex >= kTexts) return;
    _time += engine::Time::deltaTime();
    if (_time < 1) return;
    // Starting again from zero, not from the remainder, means a long frame reveals a single step.
    _time = 0;
    ++timeIndex;
    if (timeIndex < kTexts) SetShown(txts[timeIndex].get(), true);
    if (timeIndex == kTexts) SetShown(btn_close.get(), true);
}

void QzCreditCardMaskView::CloseView() {
    if (isLockView) return;
    Destroy();
    // Marks the guide as done, so QzCreditCardView::ShowView no longer asks for guide mode.
    QzCreditCardView::SetCreditCardEntranceGuide(1);
}

void QzCreditCardMaskView::LeaveForClaim() {
    // The guide stays due until the claimed envelope is paid.
    if (!isLockView) Destroy();
}

void QzCreditCardMaskView::Claim() {
    Report(kMaskClaimEvent);
    QzWithdrawInfo info;
    info.amount = 0;  // the server pays its own envelope amount
    info.type = QzWithdrawType::new_user_envelope;
    info.id = 1;
    info.withdrawType = QzCreditCardView::kEnvelopeWithdrawType;
    info.payIcon = QzCreditCardView::kEnvelopeWithdrawType;
    // The callback carries its own copy, because a later Init may replace the static before the
    // withdrawal succeeds.
    std::optional<QzNewUserAmount> amount = _amount;
    QzWithdrawView::ShowView(info, [amount] {
        QzCreditCardView::SetCreditCardEntranceGuide(1);
        Report(kMaskClaimSuccessEvent);
        if (const auto& af = NoviceRewardHooks::Get().afReport) af(kWithdrawSuccessEvent);
        if (amount) QzCreditCardView::PlayEnvelopeAdvert(*amount);
        if (const auto& clear = NoviceRewardHooks::Get().clearNewUserAmount) clear();
    });
    LeaveForClaim();
}

}  // namespace Zorvik::Marlo::QzSDK

namespace Zorvik::Marlo::QzSDK {

void QzCreditCardMaskView::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzCreditCardMaskView::BuildTemplate(engine::GameObject& root) {
    using engine::render::SpriteFactory;
    engine::GameObject* panel = WithdrawLayout::Page(root, QzCreditCardView::kTitleKey, {940, 1000});
    auto* page = root.AddComponent<QzCreditCardMaskView>();
    page->sceneType = SceneCommonType::CreditCardMask;
    // In guide mode a tap anywhere on the offer claims it; the claim button is its face.
    auto* claimArea = QzViewLayout::Cover(panel, "BtnCloseMask", engine::Color(0, 0, 0, 0), true);
    page->btn_close_mask = claimArea->gameObject()->AddComponent<engine::ui::Button>();
    auto* coin = QzViewLayout::Node(panel, "Envelope", {220, 220}, {0, 240})->AddComponent<engine::ui::Image>();
    coin->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 192));
    // The coin, and the texts below, let taps through to the claim area.
    coin->SetRaycastTarget(false);
    for (int i = 0; i < kTexts; ++i) {
        // The texts stand 90 apart, at heights 60, -30 and -120.
        auto* text = WithdrawLayout::Tip(panel, fmt::format("Txt{}", i), kTextKeys[i],
                                         {0, 60 - static_cast<float>(i) * 90}, 42);
        text->SetRaycastTarget(false);
        page->txts[i] = text;
    }
    auto* claim = WithdrawLayout::Button(panel, "BtnClaim", kClaimKey, {0, -360});
    // With its own graphics deaf to taps, a press on the button falls to the claim area, which has
    // the listener; btn_claim itself gets none.
    for (auto* graphic : claim->gameObject()->GetComponentsInChildren<engine::ui::Graphic>(true))
        graphic->SetRaycastTarget(false);
    page->btn_claim = claim;
    page->btn_close = CreditCardLayout::CloseButton(panel, "BtnClose", {400, 440});
}

}  // namespace Zorvik::Marlo::QzSDK
