/*
 * Builds and runs the wheel page: it lays out the segments, takes the spin, shows an advert where
 * one is due, turns the ring to the prize the server chose and opens the reward page. A spin goes
 * from PlayClick through GameStart and Play to GameEnd. isLockView is held all that way, blocking
 * a second spin, the records and closing. Counting happens at the end, and UpdateBtn then closes
 * the page once its spins are used up. Callbacks hold a Ref to the page and look it up again,
 * because it may be gone when they run.
 */
#include "sdk/extends/newwheel/QzNewWheelView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonCustom.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/ViewModelBase.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/newwheel/QzNewWheelItem.h"
#include "sdk/extends/pools/QzBonusPoolRecordModel.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "sdk/rewards/guides/QzGuideView_NewWheel.h"
#include "sdk/rewards/minigames/MiniGameArt.h"
#include "sdk/rewards/minigames/MiniGameShow.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

using engine::Color;
using engine::GameObject;
using engine::render::SpriteFactory;
using Ev = SDKExtendsReportEvent;

namespace {

QzNewWheelModel& Model() { return QzNewWheelModel::Instance(); }

constexpr float kWheelSize = 820;
constexpr float kWheelY = 60;
constexpr float kPointerRadius = 0.03f;
// The segments' disc, in texels across.
constexpr int kDiscTexels = 512;
// The segment counts whose labels are made ahead.
constexpr int kPreparedSegments[2] = {6, 12};

SDKExtendsReport::Values ConfigValues() { return {{QzNewWheelView::kConfigIdKey, std::to_string(Model().ItemConfig.id)}}; }

}  // namespace

// The largest offset in whole degrees from a segment's centre that stays at least 2 degrees inside
// its edge. Six segments of 60 degrees give 30 - 2 = 28, twelve give 13, and very narrow ones give
// 0. n must not be 0.
int QzNewWheelView::OffsetBound(int n) {
    const float c = 360.0f / static_cast<float>(n);
    const int d = static_cast<int>(c) / 2;
    return d < 2 ? 0 : d - 2;
}

// Four full turns, then back by the segment's own position so that it ends at the top, e degrees
// off centre. For n = 6, k = 2 and e = 5 this is -1440 - 120 + 5 = -1555.
float QzNewWheelView::TargetAngle(int n, int k, int e) {
    const float c = 360.0f / static_cast<float>(n);
    return -1440.0f - c * static_cast<float>(k) + static_cast<float>(e);
}

void QzNewWheelView::Start() {
    if (auto* b = backBtn.get()) {
        b->onClick().AddListener([this] { CloseView(true); });
        // The button starts at zero size and grows in after three seconds.
        b->transform()->SetLocalScale({0, 0, 1});
        engine::tween::DOScale(b->transform(), 1.0f, 0.5f).SetDelay(3);
    }
    if (auto* b = playBtn.get()) {
        b->onClick().AddListener([this] { PlayClick(); });
        b->isOpenClickScale = true;
    }
    if (auto* b = recordBtn.get()) b->onClick().AddListener([this] { OnRecordClick(); });
    auto& model = Model();
    // The guide is left out when the page is about to spin by itself. Otherwise its answer decides
    // whether the first spin goes without an advert.
    if (!model.isPlay) {
        QzSDK::NewWheelHost host;
        host.page = engine::Ref<GameObject>(gameObject());
        host.playBtn = engine::Ref<engine::ui::Button>(playBtn.get());
        isHideAds = QzSDK::QzGuideView_NewWheel::ShowView(host);
    }
    if (auto* tips = isAdTips.get()) tips->SetActive(!isHideAds);
    // Must come before the automatic spin below, which looks for its prize among the segments made
    // here.
    Layout();
    SDKExtendsReport::Report(Ev::NewWheel_page_show, ConfigValues());
    if (model.isPlay) {
        if (auto* b = playBtn.get()) b->gameObject()->SetActive(false);
        // Cleared here so that the next page doesn't spin unasked. With isHideAds set, PlayClick
        // goes straight to the request. The hidden button comes back with UpdateBtn.
        model.isPlay = false;
        isHideAds = true;
        PlayClick();
    }
    CheckShowRecordGuide();
}

void QzNewWheelView::Layout() {
    UpdateBtn();
    const auto& rewards = Model().ItemConfig.wheelRewards;
    const int n = static_cast<int>(rewards.size());
    // Without segments the page stays empty; returning here also avoids dividing by zero.
    if (n == 0 || !itemOri || !itemParent) return;
    const float angle = 360.0f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        GameObject* go = engine::Instantiate(itemOri, itemParent.get(), false, "Segment" + std::to_string(i));
        go->SetActive(true);
        // Each new segment goes beneath its siblings, so the node with the texts stays on top of
        // all of them.
        go->transform()->SetAsFirstSibling();
        auto* item = go->GetComponent<QzNewWheelItem>();
        if (!item) continue;
        item->Layout(angle, i, rewards[static_cast<size_t>(i)]);
        // Moved only after the item's Layout has placed it, and kept at its world position. The
        // labels still turn with the ring, but no neighbouring slice can cover them.
        if (auto* text = item->awardText.get(); text && textParent) text->transform()->SetParent(textParent.get(), true);
        // Play turns a position in this list into an angle, so the order must stay that of the
        // configured rewards.
        items.push_back(engine::Ref<QzNewWheelItem>(item));
    }
}

void QzNewWheelView::UpdateBtn() {
    const auto& config = Model().SceneConfig;
    // -1 means not worked out yet, so the limit is fixed once per page. The day's count grows with
    // every spin, and working the limit out again would subtract the page's own spins twice.
    if (levelMaxPerRound == -1) {
        int round = config ? config->levelMaxPerRound : 1;
        if (round == -1) round = 999;
        // A negative daily limit means none. With 5 a round, 10 a day and 7 already spun today,
        // min(5, 3) leaves 3.
        if (config && config->levelMaxPerDay >= 0)
            round = std::min(round, config->levelMaxPerDay - QzNewWheelModel::currentLevel());
        levelMaxPerRound = std::max(round, 0);
    }
    // A page without a spin stays open even at a limit of 0; only after a spin does reaching the
    // limit close it.
    if (playTimes > 0 && playTimes >= levelMaxPerRound) {
        CloseView(false);
        return;
    }
    if (auto* text = currentText.get()) {
        // With a single spin there is nothing to count, so the line stays empty.
        if (levelMaxPerRound < 2) {
            text->SetText("");
        } else {
            // The translated text is known only at run time, so its marks are replaced by hand.
            // Skipping two characters plus the loop's own step passes over the three of "{0}".
            // With 1 of 3 spins done, "{0}/{1}" becomes "1/3".
            std::string format = LanguageManager::Ins().GetTextByKey(kSpinsKey) + kSpinsSuffix;
            std::string out;
            for (size_t i = 0; i < format.size(); ++i) {
                if (format.compare(i, 3, "{0}") == 0) {
                    out += std::to_string(playTimes);
                    i += 2;
                } else if (format.compare(i, 3, "{1}") == 0) {
                    out += std::to_string(levelMaxPerRound);
                    i += 2;
                } else {
                    out += format[i];
                }
            }
            text->SetText(out);
        }
    }
    if (auto* b = playBtn.get()) b->gameObject()->SetActive(true);
}

void QzNewWheelView::PlayClick() {
    QzSDK::MiniGameShow::PlaySound(QzSDK::SoundName::GameEnsure);
    if (isLockView) return;
    SDKExtendsReport::Report(Ev::NewWheel_spin_click, ConfigValues());
    // Locked before the advert is asked for, so further taps do nothing while it loads. Every path
    // from here on has to unlock again.
    isLockView = true;
    if (isHideAds) {
        // The free spin is used up by this click; the next one needs an advert.
        isHideAds = false;
        GameStart();
        return;
    }
    engine::Ref<QzNewWheelView> self(this);
    auto unlock = [self] {
        if (auto* page = self.get()) page->isLockView = false;
    };
    // Shared by the callbacks, which run after this function has returned.
    auto rewarded = std::make_shared<bool>(false);
    QzSDK::AdModel::Actions actions;
    actions[QzSDK::adCallbackType::loadShow] = [] {};
    // Without an advert there is no spin, and without this unlock the page could be neither used
    // nor closed.
    actions[QzSDK::adCallbackType::loadFail] = unlock;
    actions[QzSDK::adCallbackType::willShowFail] = unlock;
    actions[QzSDK::adCallbackType::playFinish] = [rewarded] { *rewarded = true; };
    actions[QzSDK::adCallbackType::rewardFinish] = [rewarded] { *rewarded = true; };
    // The spin waits for the advert to close, so that the wheel doesn't turn behind it. Closing
    // before playFinish or rewardFinish has arrived only unlocks the page.
    actions[QzSDK::adCallbackType::close] = [self, rewarded, unlock] {
        if (!*rewarded) {
            unlock();
            return;
        }
        if (auto* page = self.get()) page->GameStart();
    };
    auto* sdk = QzSDK::SDKConfig::Instance();
    // The second rewarded type is used only when the login configuration names a unit for it.
    bool second = sdk && !sdk->loginConfig.topOnConfig.rewardUnitId2.empty();
    QzSDK::AdModel::Play(kPlacement, second ? QzSDK::AdType::reward2 : QzSDK::AdType::reward,
                         QzSDK::BannerType::size_smart, std::move(actions));
}

void QzNewWheelView::GameStart() {
    engine::Ref<QzNewWheelView> self(this);
    // On success the lock stays on through the turn and GameEnd releases it. A failed request
    // unlocks at once and isn't counted as a spin.
    Model().ReqFinished(
        [self](const QzNewWheelReward& reward) {
            if (auto* page = self.get()) page->Play(reward);
        },
        [self](const std::string&) {
            if (auto* page = self.get()) {
                page->UpdateBtn();
                page->isLockView = false;
            }
        });
}

void QzNewWheelView::Unlock() { isLockView = false; }

void QzNewWheelView::Play(const QzNewWheelReward& rewardInfo) {
    // The pointer's collider is on only while the ring turns.
    if (auto* p = pointer.get()) p->SetEnabled(true);
    QzSDK::SDKReport::Report(QzSDK::ViewModelBase::kSpinClickEvent, std::nullopt);
    int k = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        auto* item = items[i].get();
        if (!item) continue;
        if (item->data.id == rewardInfo.wheelId) k = static_cast<int>(i);
        // Takes the highlight off the last winner, which AwardEffect leaves lit.
        item->ResetColor();
    }
    // The server may name a prize that the loaded configuration lacks. The page then unlocks and
    // spins nothing, and neither counter moves.
    if (k < 0) {
        engine::Log::Error("[QzNewWheelView] prize {} has no segment", rewardInfo.wheelId);
        if (auto* p = pointer.get()) p->SetEnabled(false);
        Unlock();
        UpdateBtn();
        return;
    }
    if (auto* l = light.get()) {
        // A light animation still running would overwrite the white set next.
        engine::tween::DOKill(l);
        l->SetColor(Color::white());
    }
    const int n = static_cast<int>(items.size());
    const int bound = OffsetBound(n);
    // A random shift in whole degrees, so that the ring doesn't stop at the exact centre each
    // time.
    const int e = bound == 0 ? 0 : engine::Random::Range(-bound, bound + 1);
    const float target = TargetAngle(n, k, e);
    auto* ring = itemParent.get();
    float start = ring->localEulerAngles().z;
    // Brings the angle into 0 to 360 whatever its sign: -30 becomes 330.
    start -= 360.0f * std::floor(start / 360.0f);
    engine::Ref<QzNewWheelView> self(this);
    // The rotation is added to the present angle, so start is taken off again and the ring ends at
    // target whatever the last spin left. From 30 towards -1555 it turns -1555 - 30 + 360 = -1225
    // and stops at -1195, the same direction as -1555.
    engine::tween::DOLocalRotate(ring, {0, 0, target - start + 360.0f}, kTurnSeconds, engine::tween::RotateMode::LocalAxisAdd)
        .SetEase(engine::tween::Ease::OutCirc)
        .OnComplete([self, k, rewardInfo] {
            auto* page = self.get();
            if (!page) return;
            if (auto* l = page->light.get()) l->SetColor(Color::white());
            engine::tween::DOKill(page->itemParent.get());
            auto* item = page->items[static_cast<size_t>(k)].get();
            if (!item) return;
            item->AwardEffect();
            QzNewWheelInfo info = item->data;
            // The SDK's long-lived object runs the ending if there is one; otherwise the page does
            // so itself.
            auto* host = QzSDK::SDKGaming::instance();
            if (host)
                host->StartCoroutine(page->GameEnd(info, rewardInfo));
            else
                page->StartCoroutine(page->GameEnd(info, rewardInfo));
            if (auto* p = page->pointer.get()) p->SetEnabled(false);
        });
}

// Both arguments are taken by value, so the coroutine owns them across its wait and doesn't depend
// on the callback that started it.
engine::Task QzNewWheelView::GameEnd(QzNewWheelInfo info, QzNewWheelReward rewardInfo) {
    engine::Ref<QzNewWheelView> self(this);
    co_await engine::Seconds(kEndSeconds);
    auto* page = self.get();
    if (!page) co_return;
    // Must come before UpdateBtn at the end, since CloseView does nothing while the page is
    // locked.
    page->Unlock();
    const char* event = nullptr;
    // Coins come first: a reward with both coins and a withdrawal amount shows only the coins.
    // With neither, no reward page opens and nothing is reported, but the spin still counts.
    if (rewardInfo.addCoin > 0) {
        const auto& config = Model().SceneConfig;
        QzSDK::QzRewardView::ShowView(rewardInfo.addCoin, 0, config && config->doubles == 1, kPlacement);
        event = Ev::NewWheel_diamond_get;
    } else if (rewardInfo.withdrawAmount > 0) {
        QzSDK::QzWithdrawInfo withdraw;
        withdraw.amount = rewardInfo.withdrawAmount;
        withdraw.type = QzSDK::QzWithdrawType::new_lucky_wheel;
        withdraw.id = 1;
        withdraw.withdrawType = kPayoutChannel;
        QzSDK::QzRewardView::ShowView(withdraw, false);
        event = Ev::NewWheel_money_get;
    }
    if (event)
        SDKExtendsReport::Report(event, SDKExtendsReport::Values{{kPrizeIdKey, std::to_string(info.id)},
                                                                 {kTypeKey, std::to_string(info.type)},
                                                                 {kRateKey, QzNewWheelItem::RateText(info.rate)}});
    // Looked up again because opening the reward page may have led to this one being destroyed.
    page = self.get();
    if (!page) co_return;
    if (auto* tips = page->isAdTips.get()) tips->SetActive(!page->isHideAds);
    // Raises the day's count, which outlives the page, and then the page's own. Both must be done
    // before UpdateBtn, which compares playTimes with the limit and may close the page.
    QzNewWheelModel::SetCurrentLevel(QzNewWheelModel::currentLevel() + 1);
    ++page->playTimes;
    page->UpdateBtn();
}

void QzNewWheelView::CloseView(bool isClick) {
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
    auto& model = Model();
    // Marked for both kinds of closing, as the next opening is measured from here.
    model.MarkClosed();
    // False means the page closed itself after the last spin; the quit report and the interstitial
    // advert belong to a player's own closing.
    if (!isClick) return;
    SDKExtendsReport::Report(Ev::NewWheel_page_quit, ConfigValues());
    if (model.IsShowInterstitialAd())
        QzSDK::AdModel::Play(kPlacement, QzSDK::AdType::Interstitial, QzSDK::BannerType::size_smart);
}

void QzNewWheelView::CheckShowRecordGuide() {
    // The key is written once the player has followed the hand, and from then on no request is
    // made.
    if (engine::Prefs::HasKey(kRecordGuideKey)) return;
    engine::Ref<QzNewWheelView> self(this);
    QzSDK::QzWithdrawUtils::GetWithdrawRecords(
        {QzSDK::QzWithdrawType::new_user_envelope, QzSDK::QzWithdrawType::ad_rebate},
        [self](const QzInvitationAdWithdrawRecord& record) {
            auto* page = self.get();
            if (!page) return;
            // Kept for the next tap on the records button, which can then show it without asking
            // again.
            page->_withdrawRecord = record;
            bool paid = std::any_of(record.beanList.begin(), record.beanList.end(),
                                    [](const auto& row) { return row.paidOut(); });
            // The hand points at the records only if at least one of them has been paid out.
            if (paid)
                if (auto* hand = page->withdrawRecordGuideHand.get()) hand->SetActive(true);
        },
        nullptr, true);
}

void QzNewWheelView::OnRecordClick() {
    if (isLockView) return;
    // The guide counts as done only if the hand was visible. A tap before that leaves it for a
    // later page.
    if (auto* hand = withdrawRecordGuideHand.get(); hand && hand->activeSelf()) {
        engine::Prefs::SetInt(kRecordGuideKey, 1);
        hand->SetActive(false);
    }
    std::string currency = QzSDK::QzWithdrawView::AccountCurrency();
    // Through unsigned char, since toupper isn't defined for negative char values.
    std::transform(currency.begin(), currency.end(), currency.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    if (currency == QzSDK::QzWithdrawView::kCardCurrency) {
        QzSDK::QzCreditCardView::ShowView();
        return;
    }
    if (!_withdrawRecord) {
        QzBonusPoolRecordModel::Instance().Show(QzSDK::QzWithdrawType::new_lucky_wheel);
    } else {
        // The fetched record serves one tap: it is moved out and the member emptied, so the next
        // tap goes by the withdraw type.
        auto record = std::move(*_withdrawRecord);
        _withdrawRecord.reset();
        QzBonusPoolRecordModel::Instance().Show(record);
    }
}

// ---- template ----

namespace {

void BuildSegment(GameObject& root) {
    root.rectTransform()->SetSizeDelta({kWheelSize, kWheelSize});
    auto* item = root.AddComponent<QzNewWheelItem>();
    auto* bg = root.AddComponent<engine::ui::Image>();
    // The fills turn with the ring, each pixel taking the texel under it: a disc at least as
    // fine as the screen shows it keeps their rim smooth.
    bg->SetSprite(SpriteFactory::Circle(kDiscTexels));
    // The picture is a full disc of which Layout shows angle / 360, starting at the top. The
    // half-segment turns in Layout depend on that starting point.
    bg->SetType(engine::ui::Image::Type::Filled);
    bg->SetFillMethod(engine::ui::Image::FillMethod::Radial360);
    bg->SetFillOrigin(engine::ui::Image::Radial360Top);
    bg->SetRaycastTarget(false);
    item->bgImage = bg;
    // The order is the prize type, counted from 1: coin, star, refresh. A new type needs its icon
    // added at the end.
    item->icons = {SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 96), SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 96),
                   SpriteFactory::MakeIcon(SpriteFactory::Icon::Refresh, 96)};
    GameObject* content = QzSDK::QzViewLayout::Node(&root, "Content", {kWheelSize, kWheelSize});
    item->containerTrans = content->transform();
    auto* icon = QzSDK::QzViewLayout::Node(content, "Icon", {96, 96}, {0, 300})->AddComponent<engine::ui::Image>();
    icon->SetRaycastTarget(false);
    icon->SetSprite(item->icons.front());
    item->iconImage = icon;
    item->awardText = QzSDK::QzViewLayout::Label(content, "Rate", "", 44, QzSDK::QzViewLayout::kText, {200, 90}, {0, 220});
}

}  // namespace

void QzNewWheelView::RegisterPreparations() {
    // Preparations are kept for the whole process: registered once.
    static bool registered = false;
    // A second call, such as from connecting the feature again, would otherwise add the same jobs
    // twice.
    if (registered) return;
    registered = true;
    // The disc is a job of its own: with the copy it would take too long for one.
    engine::Resources::RegisterPreparation(kTemplatePath, [] { SpriteFactory::Circle(kDiscTexels); });
    QzSDK::QzViewLayout::PrepareLabels(kTemplatePath, [](GameObject& page) {
        auto* view = page.GetComponent<QzNewWheelView>();
        if (!view || !view->itemOri || !view->itemParent) return;
        // A segment (its icons) for each usual count of segments, its rate label, drawn
        // smaller on a fuller wheel, showing every figure a rate is written with.
        for (int n = kPreparedSegments[0]; n <= kPreparedSegments[1]; ++n) {
            GameObject* segment = engine::Instantiate(view->itemOri, view->itemParent.get());
            auto* item = segment ? segment->GetComponent<QzNewWheelItem>() : nullptr;
            if (!item) continue;
            // The empty prize has type 0, so the template's icon stays. Only the angle matters
            // here: six segments keep full scale, twelve use 0.5, so labels are prepared at the
            // sizes the page will draw.
            item->Layout(360.0f / static_cast<float>(n), 0, {});
            if (auto* text = item->awardText.get())
                text->SetText(QzNewWheelItem::kLabelPrefix + std::string("0123456789") + QzNewWheelItem::kLabelSuffix);
        }
    });
}

void QzNewWheelView::BuildTemplate(GameObject& root) {
    using QzSDK::QzViewLayout;
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzNewWheelView>();
    page->sceneType = ExtendsSceneType::NewLuckyWheel;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    QzViewLayout::Label(&root, "Title", "Lucky Wheel", 84, QzViewLayout::kAccent, {900, 130}, {0, 760});
    page->currentText = QzViewLayout::Label(&root, "Spins", "", 48, QzViewLayout::kTextSoft, {800, 80}, {0, 650});
    // 60 units wider than the ring, so a border of 30 shows around the wheel.
    auto* rim = QzViewLayout::Node(&root, "Light", {kWheelSize + 60, kWheelSize + 60}, {0, kWheelY})
                    ->AddComponent<engine::ui::Image>();
    rim->SetSprite(SpriteFactory::Circle(256));
    rim->SetColor(QzViewLayout::kAccent);
    page->light = rim;
    GameObject* wheel = QzViewLayout::Node(&root, "Ring", {kWheelSize, kWheelSize}, {0, kWheelY});
    page->itemParent = wheel->transform();
    // A child of the ring, so the labels moved into it turn along with the slices.
    GameObject* texts = QzViewLayout::Node(wheel, "Texts", {kWheelSize, kWheelSize});
    page->textParent = texts->transform();
    page->itemOri = BuildSegment;

    auto* hub = QzViewLayout::Node(&root, "Hub", {150, 150}, {0, kWheelY})->AddComponent<engine::ui::Image>();
    hub->SetSprite(SpriteFactory::Circle(128));
    hub->SetColor(QzViewLayout::kAccent);
    // The pointer sits over the ring's zero direction (12 o'clock), pointing down into it.
    GameObject* pointerGo = QzViewLayout::Node(&root, "Pointer", {70, 110}, {0, kWheelY + kWheelSize / 2 + 20});
    auto* arrow = pointerGo->AddComponent<engine::ui::Image>();
    arrow->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Arrow, 64));
    pointerGo->transform()->SetLocalEulerAngles({0, 0, -90});
    auto* collider = pointerGo->AddComponent<engine::physics::CircleCollider2D>(kPointerRadius, engine::Vector2{}, true);
    // Off until Play switches it on for a turn.
    collider->SetEnabled(false);
    page->pointer = collider;

    GameObject* videoMark = nullptr;
    page->playBtn = QzSDK::MiniGameArt::ActionButton(&root, "SpinButton", "Spin", {520, 150}, {0, -560},
                                                     Color::FromRGB(0x2BB673), &videoMark);
    page->videoObj = videoMark;
    // The same mark serves as the advert hint, which Start and GameEnd hide while the next spin is
    // free.
    page->isAdTips = videoMark;
    GameObject* noMark = nullptr;
    page->recordBtn = QzSDK::MiniGameArt::ActionButton(&root, "RecordButton", "Records", {360, 110}, {0, -740},
                                                       Color::FromRGB(0x5E35B1), &noMark);
    if (noMark) noMark->SetActive(false);  // the records cost no advert
    GameObject* hand = QzViewLayout::Node(&root, "RecordHand", {100, 100}, {230, -760});
    hand->AddComponent<engine::ui::Image>()->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Hand, 96));
    // Hidden until CheckShowRecordGuide finds a paid record.
    hand->SetActive(false);
    page->withdrawRecordGuideHand = hand;
    page->backBtn = QzSDK::MiniGameArt::CloseButton(&root, {440, 860});
}

}  // namespace Zorvik::Marlo::QzSDKExtends
