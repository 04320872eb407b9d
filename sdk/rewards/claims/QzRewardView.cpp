/*
 * Shows a reward page whose amounts live in static fields, and runs the adverts and rebate
 * requests around it. The ShowView overloads fill the statics and call Open; Awake wires the
 * buttons, and Layout draws from the statics. The placement overload first gets its amounts from
 * AdRebateModel, after an advert when asked to. DoublesClick adds a second reward to the open
 * page, and CloseView clears the amounts and hands on a pending withdrawal. Since the fields are
 * shared, they describe one reward at a time, and they must be set before Open.
 */
#include "sdk/rewards/claims/QzRewardView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "sdk/core/diagnostics/console/QzLogDebugTap.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/pages/ViewModelBase.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/ads/AdRebateModel.h"
#include "sdk/rewards/claims/ClaimsLayout.h"
#include "sdk/rewards/claims/QzNoThanksFade.h"

namespace Zorvik::Marlo::QzSDK {

// Static because they are filled before the page exists. CloseView resets the coins, the bonus and
// withdrawInfo, while isCanDouble and adPlacement keep their last values.
double QzRewardView::rewardCoins = 0;
double QzRewardView::rewardBonus = 0;
bool QzRewardView::isCanDouble = false;
std::string QzRewardView::adPlacement;
std::optional<QzWithdrawInfo> QzRewardView::withdrawInfo;

namespace {

constexpr const char* kLogPrefix = "[QzRewardView] ";

engine::StaticReset resetReward([] {
    QzRewardView::rewardCoins = 0;
    QzRewardView::rewardBonus = 0;
    QzRewardView::isCanDouble = false;
    QzRewardView::adPlacement.clear();
    QzRewardView::withdrawInfo.reset();
});

void ReportPlacement(const char* eventName, const std::string& placement) {
    SDKReport::Report(eventName, SDKReport::Values{{QzRewardView::kPlacementKey, placement}});
}

// The rewarded advert of this page: `earned` runs on close after a playFinish or rewardFinish;
// `released` when no reward will come (failed to load or show, or closed unearned).
void PlayRewarded(const std::string& placement, std::function<void()> earned, std::function<void()> released) {
    // Shared by the handlers, which outlive this function. Finish events only set the flag, so
    // playFinish, rewardFinish and then close run `earned` once; close alone runs `release`.
    auto flag = std::make_shared<bool>(false);
    auto mark = [flag] { *flag = true; };
    // `released` may be empty, as the ShowView callers pass nullptr. `earned` is called unchecked,
    // so it must be set.
    auto release = [released] {
        if (released) released();
    };
    AdModel::Actions actions;
    actions[adCallbackType::loadShow] = [] {};
    actions[adCallbackType::loadFail] = release;
    actions[adCallbackType::willShowFail] = release;
    actions[adCallbackType::playFinish] = mark;
    actions[adCallbackType::rewardFinish] = mark;
    actions[adCallbackType::close] = [flag, earned, release] {
        if (*flag)
            earned();
        else
            release();
    };
    AdModel::Play(placement, AdType::reward, BannerType::size_smart, std::move(actions));
}

// The model of the feature a placement names (a box or mini-game), when this build has it.
ViewModelBase* ModelOf(const std::string& placement) { return FeatureRegistry::ModelFor(placement); }

// Marks the feature named by the placement as used now, when it is one of `types`, in order;
// `countUse` also raises its daily count.
void CreditFeature(const std::string& placement, std::initializer_list<SceneType> types, bool countUse) {
    // A placement that matches none of the types changes nothing.
    for (SceneType type : types) {
        if (placement != SceneTypeName(type)) continue;
        // Without a model for the placement, neither the use nor the count is recorded.
        if (ViewModelBase* model = ModelOf(placement)) {
            model->MarkShown();
            if (countUse) model->SetCurrentLevel(model->currentLevel() + 1);
        }
        return;
    }
}

}  // namespace

void QzRewardView::Open() {
    RegisterTemplate();
    SDKUIManager::Instance().ShowView(SceneCommonType::RewardView, nullptr, -1);
}

void QzRewardView::ShowView(double coin, double bonus, bool doubles, const std::string& placement) {
    adPlacement = placement;
    isCanDouble = doubles;
    rewardCoins = coin;
    rewardBonus = bonus;
    Open();
}

// Leaves adPlacement alone: the placement overload has already set it before sending its request.
void QzRewardView::ShowView(const AdRebateInfo& info, bool doubles) {
    isCanDouble = doubles;
    rewardCoins = info.addCoin;
    rewardBonus = info.addBonus;
    Open();
}

// Sets the withdrawal instead of coin amounts. Layout then shows the money row, and CloseView
// passes the withdrawal on.
void QzRewardView::ShowView(const QzWithdrawInfo& info, bool doubles) {
    isCanDouble = doubles;
    withdrawInfo = info;
    Open();
}

// Two routes to the same page. Without an advert the rebate is requested at once and slots or
// scratch cards are credited; with one, the request waits for an earned close and the boxes are
// credited.
void QzRewardView::ShowView(const std::string& placement, bool isShowAd, bool canDouble) {
    adPlacement = placement;
    if (!isShowAd) {
        QzSDKCommon::ShowLoading();
        AdRebateModel::ReqFinished([placement, canDouble](const AdRebateInfo& info) {
            // Hidden before the amount is checked, so an answer without coins also lifts the
            // loading cover.
            QzSDKCommon::HideLoading();
            // Coins decide alone: an answer of 0 coins and a bonus of 2 opens no page, reports
            // nothing and credits nothing.
            if (info.addCoin <= 0) return;
            ReportPlacement(kRewardShowEvent, placement);
            ShowView(info, canDouble);
            CreditFeature(placement, {SceneType::Slot, SceneType::ScratchCard}, true);
        });
        return;
    }
    // An advert that fails or is closed unearned ends here quietly, since no release handler is
    // passed.
    PlayRewarded(
        placement,
        [placement, canDouble] {
            QzSDKCommon::ShowLoading();
            AdRebateModel::ReqFinished([placement, canDouble](const AdRebateInfo& info) {
                QzSDKCommon::HideLoading();
                if (info.addCoin <= 0) return;
                ShowView(info, canDouble);
                ReportPlacement(kRewardShowEvent, placement);
                CreditFeature(placement,
                              {SceneType::BubbleBox, SceneType::FloatBox, SceneType::PopupBox, SceneType::OfflineBox},
                              true);
            });
        },
        nullptr);
}

void QzRewardView::ShowChristmasReward(std::function<void()> rewardFinish) {
    if (!rewardFinish) {
        engine::Log::Warning("{}the holiday reward needs its finish", kLogPrefix);
        // Calling an empty std::function throws, so a function that does nothing takes its place.
        rewardFinish = [] {};
    }
    PlayRewarded(
        kChristmasPlacement,
        [rewardFinish] {
            QzSDKCommon::ShowLoading();
            AdRebateModel::ReqChristmas([rewardFinish](const AdRebateInfo& info) {
                QzSDKCommon::HideLoading();
                // Runs before the coin check, so the caller is told of an answer even when it
                // grants nothing. It does not run when the advert was not earned.
                rewardFinish();
                if (info.addCoin <= 0) return;
                ReportPlacement(kRewardShowEvent, kChristmasPlacement);
                ShowView(info, false);
            });
        },
        nullptr);
}

void QzRewardView::Awake() {
    // The close and claim buttons do the same thing; Layout shows one or the other.
    if (auto* b = closeBtn.get()) b->onClick().AddListener([this] { CloseView(); });
    if (auto* b = claimBtn.get()) b->onClick().AddListener([this] { CloseView(); });
    if (auto* b = doubleBtn.get()) b->onClick().AddListener([this] { DoublesClick(); });
    // The debug area's own gesture component counts the taps.
    Layout();
}

// Can be run again on an open page: DoublesClick calls it after changing the statics, and it
// redraws the rows and swaps the buttons.
void QzRewardView::Layout() {
    // Coins as a plain amount; cash (the bonus and the withdrawn money) with its currency.
    auto row = [](engine::GameObject* content, engine::ui::Text* text, double amount, bool cash) {
        if (!content) return;
        // A row with nothing in it is hidden, not shown as 0.
        content->SetActive(amount > 0);
        if (amount > 0 && text)
            text->SetText(cash ? DoubleExtensions::ToCashString(amount) : DoubleExtensions::ToCurrencyString(amount, true));
    };
    row(balanceContent.get(), balanceTxt.get(), rewardCoins, false);
    row(bonusContent.get(), bonusTxt.get(), rewardBonus, true);
    if (auto* money = moneyContent.get()) {
        // This row follows the presence of a withdrawal, not its amount, so a withdrawal of 0
        // would still show.
        money->SetActive(withdrawInfo.has_value());
        if (withdrawInfo && moneyTxt) moneyTxt->SetText(DoubleExtensions::ToCashString(withdrawInfo->amount));
    }
    // With doubling on offer the page shows the double and close buttons; otherwise claim stands
    // alone.
    if (auto* b = claimBtn.get()) b->gameObject()->SetActive(!isCanDouble);
    if (auto* b = closeBtn.get()) b->gameObject()->SetActive(isCanDouble);
    if (auto* b = doubleBtn.get()) {
        b->gameObject()->SetActive(isCanDouble);
        // Rebuilt at once because the button may have just been activated, so its layout does not
        // wait for a later pass.
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(b->rectTransform());
    }
}

void QzRewardView::DoublesClick() {
    if (isLockView) return;
    // Locked until the doubling has answered, so a close cannot leave the answer a page that is
    // gone or amounts that closing cleared.
    isLockView = true;
    engine::Ref<QzRewardView> self(this);
    // Also passed as the release handler: a failed or unearned advert frees the page with the
    // doubling still on offer.
    auto unlock = [self] {
        if (self) self->isLockView = false;
    };
    // Copied, because the static may be given another placement before the advert and the request
    // have finished.
    std::string placement = adPlacement;
    PlayRewarded(
        placement,
        [self, unlock, placement] {
            // If the page is gone by the time the advert closes, no rebate is requested.
            if (!self) return;
            QzSDKCommon::ShowLoading();
            AdRebateModel::ReqFinished([self, unlock, placement](const AdRebateInfo& info) {
                QzSDKCommon::HideLoading();
                if (!self) {
                    engine::Log::Info("{}doubling answered after the page closed; dropped", kLogPrefix);
                    return;
                }
                // Unlocked before the coin check, so an answer without coins does not leave the
                // page stuck.
                unlock();
                if (info.addCoin <= 0) return;
                // The second reward is added, not multiplied: 100 coins on the page and an answer
                // of 80 give 180.
                rewardCoins += info.addCoin;
                rewardBonus += info.addBonus;
                // Allows one doubling per page. Layout then replaces the double and close buttons
                // with claim.
                isCanDouble = false;
                self->Layout();
                ReportPlacement(kRewardDoubleEvent, placement);
                // Marks the box as used again without raising its count; the advert route of
                // ShowView raises it when the first reward arrives.
                CreditFeature(placement, {SceneType::BubbleBox, SceneType::FloatBox, SceneType::PopupBox}, false);
            });
        },
        unlock);
}

void QzRewardView::CloseView() {
    if (isLockView) return;
    Destroy();
    // Must come before the reset below, since it reads the static withdrawal. The empty callback
    // means nothing here waits for the outcome.
    if (withdrawInfo) FeatureRegistry::Call(kShowWithdraw, *withdrawInfo, [] {});
    // Cleared so that the next page does not show these amounts again.
    rewardCoins = 0;
    rewardBonus = 0;
    withdrawInfo.reset();
}

void QzRewardView::OpenDebug() {
    if (auto* b = debugBtn.get())
        if (auto* tap = b->GetComponent<QzLogDebugTap>()) tap->OpenDebug();
}

void QzRewardView::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzRewardView::BuildTemplate(engine::GameObject& root) {
    using engine::render::SpriteFactory;
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzRewardView>();
    page->sceneType = SceneCommonType::RewardView;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kBackdrop, true);

    // An opaque card that holds every control of the page, "No, thanks" included.
    engine::GameObject* panel =
        QzViewLayout::Panel(&root, "Panel", {900, 880}, {0, 80}, QzViewLayout::kPanelSolid, 64)->gameObject();
    // Extends the card downwards: the panel ends at y -360, while this piece spans -550 to -250
    // and so lies behind the close button at -530 to -430.
    QzViewLayout::Panel(&root, "CardFoot", {900, 300}, {0, -400}, QzViewLayout::kPanelSolid, 64)
        ->gameObject()->transform()->SetAsFirstSibling();
    // Moved to the front of the sibling list after CardFoot, giving the drawing order Dim,
    // CardFoot, Panel. The other way round, the dim would cover the foot.
    root.FindChild("Dim")->transform()->SetAsFirstSibling();
    auto* title = QzViewLayout::Label(panel, "Title", "", 64, QzViewLayout::kAccent, {820, 100}, {0, 340});
    title->SetFontStyle(engine::ui::FontStyle::Bold);
    title->gameObject()->AddComponent<LanguageText>()->LanguageKey = kTitleKey;

    auto coins = ClaimsLayout::Amount(panel, "Balance", {0, 170}, 88, QzViewLayout::kText);
    page->balanceContent = coins.row;
    page->balanceTxt = coins.text;
    auto bonus = ClaimsLayout::Amount(panel, "Bonus", {0, 30}, 64, QzViewLayout::kTextSoft);
    bonus.icon->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Lightning, 128));
    page->bonusContent = bonus.row;
    page->bonusTxt = bonus.text;
    // Centred midway between the coin row at 170 and the bonus row at 30.
    auto money = ClaimsLayout::Amount(panel, "Money", {0, 100}, 96, QzViewLayout::kAccent);
    money.icon->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Lightning, 128));
    page->moneyContent = money.row;
    page->moneyTxt = money.text;

    page->claimBtn = ClaimsLayout::ActionButton<engine::ui::Button>(panel, "ClaimButton", {600, 150}, {0, -240},
                                                                    ClaimsLayout::kConfirm, kClaimKey, 56);
    // Takes the same place as the claim button, which works because Layout activates only one of
    // the two.
    auto* twice = ClaimsLayout::ActionButton<engine::ui::Button>(panel, "DoubleButton", {600, 150}, {0, -240},
                                                                 ClaimsLayout::kDouble, kDoubleKey, 56);
    auto* play = QzViewLayout::Node(twice->gameObject(), "PlayIcon", {70, 70}, {-230, 0})->AddComponent<engine::ui::Image>();
    play->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 96));
    play->SetRaycastTarget(false);
    page->doubleBtn = twice;

    auto* close = ClaimsLayout::ActionButton<engine::ui::Button>(&root, "CloseButton", {640, 100}, {0, -480},
                                                                 ClaimsLayout::kQuiet, kNoThanksKey, 40);
    // The fade starts when the button first becomes active, so its delay does not run while Layout
    // keeps the button hidden.
    close->gameObject()->AddComponent<QzNoThanksFade>();
    page->closeBtn = close;

    // The debug area: an unmarked corner of the panel.
    auto* debug = QzViewLayout::Node(panel, "DebugArea", {160, 160}, {-370, 360})->AddComponent<engine::ui::Image>();
    // Fully clear, but still a raycast target unlike the icons, so it can take taps. Its 160
    // square fills the panel's top left corner exactly: left edge -450, top edge 440.
    debug->SetColor({0, 0, 0, 0});
    debug->gameObject()->AddComponent<engine::ui::Button>();
    debug->gameObject()->AddComponent<QzLogDebugTap>();
    page->debugBtn = debug->gameObject()->GetComponent<engine::ui::Button>();
}

}  // namespace Zorvik::Marlo::QzSDK
