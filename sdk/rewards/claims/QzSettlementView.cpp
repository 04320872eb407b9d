#include "sdk/rewards/claims/QzSettlementView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonCustom.h"
#include "foundation/LanguageText.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/sound/AudioManager.h"
#include "sdk/core/sound/SoundName.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/claims/ClaimsLayout.h"
#include "sdk/rewards/claims/SettlementModel.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

constexpr const char* kLogPrefix = "[QzSettlementView] ";

void PlaySound(SoundName name) {
    if (auto* audio = AudioManager::Instance()) audio->SoundPlay(std::string(SoundNameText(name)), 1);
}

void SetShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void QzSettlementView::Awake() {
    if (auto* get = getBtn.get()) {
        get->onClick().AddListener([this] { GetAward(); });
        get->isOpenClickScale = true;
    }
    if (auto* close = closeBtn.get())
        close->onClick().AddListener([this] {
            // A close control does nothing while the page is locked.
            if (isLockView) return;
            SettlementModel::ReportEvent_rewardButtomClick(true);
            CloseView();
        });
    Layout(false);
}

void QzSettlementView::Layout(bool success) {
    const auto& data = SettlementModel::Data();
    if (!data || !data->HasAwardAndCoin()) {
        engine::Log::Warning("{}no record with an award and a coin account to show", kLogPrefix);
        return;
    }
    UpdatePlayBtn(data->award->doubles == 1, success);
    if (auto* t = awardTxt.get()) t->SetText(DoubleExtensions::ToCurrencyString(data->award->amount, true));
    if (auto* t = balanceTxt.get()) t->SetText(DoubleExtensions::ToCurrencyString(data->userCoin->coin, true));
    SdkUtil::SetCurrencyIcon(awardIcon.get(), data->award->sysCode, data->award->sysIcon);
    PlaySound(SoundName::GameSettle);
}

void QzSettlementView::UpdatePlayBtn(bool isPlay, bool success) {
    SetShown(playIcon.get(), isPlay);
    SetShown(doubleIcon.get(), isPlay);
    if (auto* close = closeBtn.get()) close->gameObject()->SetActive(isPlay && !success);
    if (auto* layout = getLayout.get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);
}

void QzSettlementView::GetAward() {
    PlaySound(SoundName::GameEnsure);
    if (isLockView || closed_) return;
    SettlementModel::ReportEvent_rewardButtomClick(false);
    const auto& data = SettlementModel::Data();
    if (!data || !data->award || data->award->doubles != 1) {
        CloseView();
        return;
    }
    isLockView = true;
    engine::Ref<QzSettlementView> self(this);
    auto earned = std::make_shared<bool>(false);
    auto unlock = [self] {
        if (self) self->isLockView = false;
    };
    auto earn = [earned] { *earned = true; };
    AdModel::Actions actions;
    actions[adCallbackType::loadShow] = [] {};
    actions[adCallbackType::loadFail] = unlock;
    actions[adCallbackType::willShowFail] = unlock;
    actions[adCallbackType::playFinish] = earn;
    actions[adCallbackType::rewardFinish] = earn;
    actions[adCallbackType::close] = [self, earned, unlock] {
        if (!self) return;
        if (!*earned) {
            unlock();
            return;
        }
        double started = engine::Time::realtimeSinceStartup();
        SettlementModel::ReqDouble(
            [self, started] {
                if (!self) return;  // the page went while the request ran
                SDKReport::TrackDoubleReward(engine::Time::realtimeSinceStartup() - started,
                                             QzView::ReportNameOf(SettlementModel::sceneType));
                self->DoubleReqSuccess();
            },
            [self](const std::string& message) {
                if (!self) return;
                if (message == SettlementModel::kDoubledErrorText) {
                    if (const auto& d = SettlementModel::Data(); d && d->award) d->award->doubles = 0;
                    self->Layout(true);
                }
                self->DoubleReqFail();
            });
    };
    AdModel::Play(std::string(SceneTypeName(SettlementModel::sceneType)), AdType::reward, BannerType::size_smart,
                  std::move(actions));
}

void QzSettlementView::DoubleReqSuccess() {
    Layout(true);
    isLockView = false;
}

void QzSettlementView::DoubleReqFail() { isLockView = false; }

void QzSettlementView::CloseView() {
    if (closed_) return;
    const auto& data = SettlementModel::Data();
    if (!data || !data->ads || data->ads->interstitial != 1 || SettlementModel::isGetDoubleAward) {
        DestroySelf();
        return;
    }
    isLockView = true;
    engine::Ref<QzSettlementView> self(this);
    auto destroy = [self] {
        if (self) self->DestroySelf();
    };
    AdModel::Actions actions;
    actions[adCallbackType::loadShow] = [] {};
    actions[adCallbackType::loadFail] = destroy;
    actions[adCallbackType::willShowFail] = destroy;
    actions[adCallbackType::close] = destroy;
    actions[adCallbackType::playFinish] = [] {};
    AdModel::Play(std::string(SceneTypeName(SettlementModel::sceneType)), AdType::Interstitial,
                  BannerType::size_smart, std::move(actions));
}

void QzSettlementView::DestroySelf() {
    // An interstitial may report loadFail, willShowFail and close for one showing: the page
    // closes, and its listeners hear of it, once.
    if (closed_) return;
    closed_ = true;
    Destroy();
    SettlementModel::closeCallback().Invoke();
}

void QzSettlementView::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzSettlementView::BuildTemplate(engine::GameObject& root) {
    using engine::render::SpriteFactory;
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzSettlementView>();
    page->sceneType = SceneType::Settlement;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);

    engine::GameObject* panel =
        QzViewLayout::Panel(&root, "Panel", {900, 900}, {0, 60}, QzViewLayout::kPanel, 64)->gameObject();
    page->root = panel->transform();
    auto* title = QzViewLayout::Label(panel, "Title", "", 64, QzViewLayout::kAccent, {820, 100}, {0, 350});
    title->SetFontStyle(engine::ui::FontStyle::Bold);
    title->gameObject()->AddComponent<LanguageText>()->LanguageKey = kTitleKey;

    auto award = ClaimsLayout::Amount(panel, "Award", {0, 170}, 96, QzViewLayout::kText);
    page->awardLayout = award.row->rectTransform();
    page->awardIcon = award.icon;
    page->awardTxt = award.text;

    auto* balanceLabel = QzViewLayout::Label(panel, "BalanceLabel", "", 40, QzViewLayout::kTextSoft, {820, 60}, {0, 20});
    balanceLabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = kBalanceKey;
    auto balance = ClaimsLayout::Amount(panel, "Balance", {0, -60}, 56, QzViewLayout::kTextSoft);
    page->balanceLayout = balance.row->rectTransform();
    page->balanceIcon = balance.icon;
    page->balanceTxt = balance.text;

    auto* get = ClaimsLayout::ActionButton<ButtonCustom>(panel, "GetButton", {600, 150}, {0, -250},
                                                         ClaimsLayout::kConfirm, kGetKey, 56);
    page->getBtn = get;
    page->getLayout = get->rectTransform();
    auto* play = QzViewLayout::Node(get->gameObject(), "PlayIcon", {70, 70}, {-230, 0})->AddComponent<engine::ui::Image>();
    play->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 96));
    play->SetRaycastTarget(false);
    page->playIcon = play->gameObject();
    auto* twice = QzViewLayout::Label(get->gameObject(), "DoubleIcon", "x2", 48, QzViewLayout::kAccent, {100, 70},
                                      {230, 0});
    twice->SetFontStyle(engine::ui::FontStyle::Bold);
    twice->SetRaycastTarget(false);
    page->doubleIcon = twice->gameObject();

    page->closeBtn = ClaimsLayout::ActionButton<engine::ui::Button>(&root, "NoThanksButton", {420, 100}, {0, -500},
                                                                    ClaimsLayout::kQuiet, kNoThanksKey, 40);
}

}  // namespace Zorvik::Marlo::QzSDK
