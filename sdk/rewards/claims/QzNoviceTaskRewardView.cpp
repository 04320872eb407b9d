/*
 * Shows the new-user envelope and starts its payout. Show stores the envelope in the static
 * withdrawAmount and asks SDKUIManager for the page; Awake then fills the pieces that
 * BuildTemplate created, preferring the novice model's record to the stored one. Withdraw splits
 * by reward type: cash goes to the withdraw operation and finishes in a callback, anything else
 * opens the points mall at once. The static envelope outlives the page, so the advert step can
 * still read it after the page has been destroyed.
 */
#include "sdk/rewards/claims/QzNoviceTaskRewardView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/claims/ClaimsLayout.h"
#include "sdk/rewards/claims/NoviceRewardHooks.h"
#include "sdk/rewards/claims/QzRewardView.h"

namespace Zorvik::Marlo::QzSDK {

// Awake may replace it and Withdraw clears its video flag on the points-mall path. Closing the
// page leaves it set; the statics reset empties it.
std::optional<QzNewUserAmount> QzNoviceTaskRewardView::withdrawAmount;

namespace {

constexpr const char* kLogPrefix = "[QzNoviceTaskRewardView] ";

engine::StaticReset resetNovice([] { QzNoviceTaskRewardView::withdrawAmount.reset(); });

void Report(const char* eventName) {
    if (const auto& report = NoviceRewardHooks::Get().report) report(eventName);
}

}  // namespace

// The division is done in double, so fractions survive: 250 at a rate of 100 gives 2.5. With no
// rate, 250 stays 250.
double QzNoviceTaskRewardView::ShownCash(double cash, std::optional<int32_t> rate) {
    // A rate of 0 (or less) would show an endless amount: the cash is shown as it is.
    if (rate && *rate > 0) return cash / *rate;
    return cash;
}

void QzNoviceTaskRewardView::Show(const QzNewUserAmount& amount) {
    // Stored before the page is requested, because Awake falls back on it when the model has no
    // record.
    withdrawAmount = amount;
    RegisterTemplate();
    SDKUIManager::Instance().ShowView(ExtendsSceneType::NoviceTaskReward, nullptr);
}

void QzNoviceTaskRewardView::Awake() {
    const auto& hooks = NoviceRewardHooks::Get();
    // The model's record wins over what Show stored. It is copied, so the page keeps its own
    // values if the record changes later.
    if (hooks.commonData)
        if (const QzNewUserAmount* data = hooks.commonData()) withdrawAmount = *data;
    if (!withdrawAmount) {
        engine::Log::Warning("{}no envelope to show", kLogPrefix);
        // An empty envelope keeps the dereference below valid. Its rewardType is 0, so the page
        // shows a zero amount as a non-cash reward.
        withdrawAmount = QzNewUserAmount{};
    }
    const QzNewUserAmount& amount = *withdrawAmount;
    if (amount.isCash()) {
        // Without the hook, or before the bonus pool has loaded, there is no rate and the cash is
        // shown undivided.
        std::optional<int32_t> rate = hooks.coinRate ? hooks.coinRate() : std::nullopt;
        std::string symbol = FrameConst::loginInfo ? FrameConst::loginInfo->accountDto.symbol : std::string();
        if (amountText) amountText->SetText(symbol + DoubleExtensions::ToCurrencyString(ShownCash(amount.cash, rate), true));
        // Scale, not activation, shows or hides this button: a cash reward can be declined here,
        // while any other reward leaves only the withdraw and close buttons.
        if (noThanksBtn) noThanksBtn->transform()->SetLocalScale({1, 1, 1});
    } else {
        if (amountText) amountText->SetText(DoubleExtensions::ToCurrencyString(amount.cash, true));
        if (noThanksBtn) noThanksBtn->transform()->SetLocalScale({0, 0, 0});
    }
    // Each pass turns to 180 degrees in two seconds at even speed, and a loop count of -1 repeats
    // it without end.
    if (auto* ray = light.get())
        engine::tween::DOLocalRotate(ray, {0, 0, 180}, kLightTurnSeconds, engine::tween::RotateMode::Fast)
            .SetEase(engine::tween::Ease::Linear)
            .SetLoops(-1, engine::tween::LoopType::Restart);
    Report(kShowEvent);
}

void QzNoviceTaskRewardView::OnWithdrawClick() { Withdraw(); }

void QzNoviceTaskRewardView::Withdraw() {
    Report(kWithdrawClickEvent);
    // The click is reported even when there is no envelope to act on.
    if (!withdrawAmount) return;
    if (!withdrawAmount->isCash()) {
        if (const auto& mall = NoviceRewardHooks::Get().showPointsMall)
            mall();
        else
            FeatureRegistry::NotAvailable("the points mall");
        // A locked page stays open here, yet the steps below still run. They read the static
        // envelope, not a member of the page.
        DestroyUnlessLocked();
        if (withdrawAmount->video == 1) {
            // Once per envelope: the novice task's own record says so too, for a page opened again.
            withdrawAmount->video = 0;
            // Awake copies the model's record over the static envelope, so clearing only the
            // static flag would be undone at the next opening.
            if (const auto& common = NoviceRewardHooks::Get().commonData)
                if (QzNewUserAmount* data = common()) data->video = 0;
            PlayAdvert();
        }
        return;
    }
    QzWithdrawInfo info;
    info.amount = withdrawAmount->cash;  // the server's amount, never the divided one shown
    info.type = QzWithdrawType::new_user_envelope;
    info.id = 1;
    // The withdrawal may finish after the page is gone. The callback then skips only the closing;
    // the reports, the clearing and the advert do not depend on the page.
    engine::Ref<QzNoviceTaskRewardView> self(this);
    auto afterWithdrawal = [self] {
        const auto& hooks = NoviceRewardHooks::Get();
        if (hooks.report) hooks.report(kNoviceWithdrawEvent);
        if (hooks.afReport) hooks.afReport(kNoviceWithdrawEvent);
        if (hooks.clearNewUserAmount) hooks.clearNewUserAmount();
        if (self) self->DestroyUnlessLocked();
        if (withdrawAmount && withdrawAmount->video == 1) PlayAdvert();
    };
    // The page is not closed here: that waits for the callback, so the player can try again until
    // it runs.
    FeatureRegistry::Call(QzRewardView::kShowWithdraw, info, afterWithdrawal);
}

void QzNoviceTaskRewardView::OnNoThanksBtnClick() {
    Report(kNoThanksEvent);
    DestroyUnlessLocked();
}

void QzNoviceTaskRewardView::CloseView() { DestroyUnlessLocked(); }

// The one way this page closes itself. While isLockView is set the request is dropped, not
// remembered for later.
void QzNoviceTaskRewardView::DestroyUnlessLocked() {
    if (!isLockView) Destroy();
}

void QzNoviceTaskRewardView::PlayAdvert() {
    // The advert grants nothing: its outcome changes nothing.
    AdModel::Actions actions;
    for (auto kind : {adCallbackType::loadShow, adCallbackType::loadFail, adCallbackType::willShowFail,
                      adCallbackType::playFinish, adCallbackType::rewardFinish, adCallbackType::close})
        actions[kind] = [] {};
    AdModel::Play(std::string(ExtendsSceneTypeName(ExtendsSceneType::NoviceTask)), AdType::reward,
                  BannerType::size_smart, std::move(actions));
}

void QzNoviceTaskRewardView::RegisterTemplate() {
    // Show calls this each time; once the path is taken, further calls do nothing.
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzNoviceTaskRewardView::BuildTemplate(engine::GameObject& root) {
    using engine::render::SpriteFactory;
    QzViewLayout::PageCanvas(root);
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    engine::GameObject* panel =
        QzViewLayout::Panel(&root, "Panel", {860, 900}, {0, 40}, QzViewLayout::kPanel, 64)->gameObject();

    // The light turns behind the amount; the page component comes after the pieces it fills.
    auto* ray = QzViewLayout::Node(panel, "Light", {460, 460}, {0, 60})->AddComponent<engine::ui::Image>();
    ray->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 256));
    ray->SetColor({1.0f, 0.784f, 0.239f, 0.25f});
    ray->SetRaycastTarget(false);
    auto* title = QzViewLayout::Label(panel, "Title", "", 60, QzViewLayout::kAccent, {780, 100}, {0, 360});
    title->SetFontStyle(engine::ui::FontStyle::Bold);
    title->gameObject()->AddComponent<LanguageText>()->LanguageKey = kTitleKey;
    auto* amount = QzViewLayout::Label(panel, "Amount", "", 120, QzViewLayout::kText, {780, 180}, {0, 60});
    amount->SetFontStyle(engine::ui::FontStyle::Bold);

    auto* withdraw = ClaimsLayout::ActionButton<engine::ui::Button>(panel, "WithdrawButton", {600, 150}, {0, -250},
                                                                    ClaimsLayout::kConfirm, kWithdrawKey, 56);
    // Placed on the root, below the panel: the panel spans y -410 to 490 and this button -550 to
    // -450.
    auto* noThanks = ClaimsLayout::ActionButton<engine::ui::Button>(&root, "NoThanksButton", {420, 100}, {0, -500},
                                                                    ClaimsLayout::kQuiet, kNoThanksKey, 40);
    // A corner size of 48 on a 96 square makes a circle. It sits just inside the panel's top right
    // corner, 12 units from the side and 2 from the top.
    auto* close = QzViewLayout::Panel(panel, "CloseButton", {96, 96}, {370, 400}, ClaimsLayout::kQuiet, 48);
    auto* closeButton = close->gameObject()->AddComponent<engine::ui::Button>();
    auto* cross = QzViewLayout::Node(close->gameObject(), "Icon", {44, 44})->AddComponent<engine::ui::Image>();
    cross->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
    cross->SetRaycastTarget(false);

    auto* page = root.AddComponent<QzNoviceTaskRewardView>();
    page->sceneType = ExtendsSceneType::NoviceTaskReward;
    page->amountText = amount;
    page->light = ray->transform();
    page->noThanksBtn = noThanks;
    withdraw->onClick().AddListener([page] { page->OnWithdrawClick(); });
    noThanks->onClick().AddListener([page] { page->OnNoThanksBtnClick(); });
    closeButton->onClick().AddListener([page] { page->CloseView(); });
}

}  // namespace Zorvik::Marlo::QzSDK
