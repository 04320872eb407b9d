#include "sdk/extends/guess/QzGuessColorView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/ViewModelBase.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "sdk/rewards/withdraw/QzWithdrawInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::QzViewLayout;

constexpr int kCards = wire::guess::kCards;
constexpr engine::Vector2 kBigCard{420, 580};
constexpr engine::Vector2 kCard{210, 290};
constexpr engine::Vector2 kSmallCard{66, 92};
constexpr float kHistoryGap = 14;
constexpr float kResultY = 330;
constexpr float kCardsY = -380;
// The cards' faces, one colour each.
const engine::Color kFaces[kCards] = {engine::Color::FromRGB(0xE74C3C), engine::Color::FromRGB(0x3498DB),
                                      engine::Color::FromRGB(0x27AE60), engine::Color::FromRGB(0xF1C40F)};
const engine::Color kBack = engine::Color::FromRGB(0x5B3E96);
const engine::Color kBackEdge = engine::Color::FromRGB(0x2E1F4F);

engine::Color Darker(engine::Color c) { return engine::Color(c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1); }

std::string Localised(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

float CardX(int i) { return (static_cast<float>(i) - 1.5f) * 240.0f; }

}  // namespace

void QzGuessColorView::Start() {
    engine::Ref<QzGuessColorView> self(this);
    if (backBtn) backBtn->onClick().AddListener([self] { if (self) self->CloseView(true); });
    for (int32_t i = 1; i <= kCards; ++i) WireCard(i);
    const auto& history = QzGuessColorModel::Instance().ItemConfig.rewardHistory;
    for (size_t i = 0; i < history.size(); ++i) AddHistory(history[i], i + 1 == history.size());
    if (!engine::Prefs::HasKey(kGuideSeenKey)) guide = StartCoroutine(ShowHandGuide());
    if (rewardText) rewardText->SetText(QzSDK::ViewModelBase::kBlank);
}

void QzGuessColorView::WireCard(int32_t index) {
    auto& button = chooseBtns[static_cast<size_t>(index - 1)];
    if (!button) return;
    engine::Ref<QzGuessColorView> self(this);
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([self, index] { if (self) self->OnChooseClick(index); });
    live_[static_cast<size_t>(index - 1)] = true;
}

bool QzGuessColorView::CardLive(int32_t index) const {
    return index >= 1 && index <= kCards && live_[static_cast<size_t>(index - 1)];
}

void QzGuessColorView::AddHistory(int32_t rewardId, bool isLast) {
    if (!historyItem || !historyContent) return;
    GameObject* entry = engine::Instantiate(historyItem, historyContent->transform(), false, "HistoryItem");
    entry->SetActive(true);
    // The row stays centred: placed by hand, so nothing is laid out again while the page runs.
    engine::Transform* row = historyContent->transform();
    const int n = row->childCount();
    for (int i = 0; i < n; ++i)
        if (auto* rect = row->GetChild(i)->gameObject()->rectTransform())
            rect->SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * (kSmallCard.x + kHistoryGap), 0});
    // An id outside the cards shows the entry without a picture.
    if (rewardId >= 1 && rewardId <= static_cast<int32_t>(pokersSmall.size()))
        if (auto* image = entry->GetComponent<engine::ui::Image>()) image->SetSprite(pokersSmall[static_cast<size_t>(rewardId - 1)]);
    if (isLast)
        for (int i = 0; i < entry->transform()->childCount(); ++i) {
            GameObject* child = entry->transform()->GetChild(i)->gameObject();
            if (child->name == kMarkChild) child->SetActive(true);
        }
}

engine::Task QzGuessColorView::ShowHandGuide() {
    if (!tipsHand || !chooseBtns[0]) co_return;
    tipsHand->transform()->SetPosition(chooseBtns[0]->transform()->position());
    tipsHand->SetActive(true);
    int counter = 1;
    co_await engine::Seconds(kGuideStep);
    while (tipsHand && tipsHand->activeSelf()) {
        int k = counter % kCards;
        if (k == 0) tipsHand->transform()->SetPosition(chooseBtns[0]->transform()->position());
        else {
            engine::Vector3 to = chooseBtns[static_cast<size_t>(k)]->transform()->position();
            if (handMove_.IsActive()) handMove_.ChangeEndValue(to, true).Restart();
            else handMove_ = engine::tween::DOMove(tipsHand->transform(), to, 0.3f).SetAutoKill(false);
        }
        ++counter;
        co_await engine::Seconds(kGuideStep);
    }
}

void QzGuessColorView::OnChooseClick(int32_t index) {
    if (isLockView) return;
    for (int32_t i = 1; i <= kCards; ++i) {
        if (i == index) continue;
        auto& button = chooseBtns[static_cast<size_t>(i - 1)];
        live_[static_cast<size_t>(i - 1)] = false;
        if (!button) continue;
        button->onClick().RemoveAllListeners();
        if (auto* image = button->GetComponent<engine::ui::Image>())
            image->SetColor(engine::Color(kGreyTint, kGreyTint, kGreyTint, 1));
    }
    if (tipsObj) tipsObj->SetActive(false);
    if (tipsHand) tipsHand->SetActive(false);
    engine::Prefs::SetInt(kGuideSeenKey, 1);
    isLockView = true;
    const QzGuessColorConfigs& config = QzGuessColorModel::Instance().ItemConfig;
    if (config.playTimes < config.freeTimes || isLoadFail) {
        Play(index);
        return;
    }
    engine::Ref<QzGuessColorView> self(this);
    auto rewarded = std::make_shared<bool>(false);
    using QzSDK::adCallbackType;
    QzSDK::AdModel::Actions actions{
        {adCallbackType::loadShow, [] {}},
        {adCallbackType::loadFail, [self] { if (self) self->Unlock(); }},
        {adCallbackType::willShowFail, [self] { if (self) self->Unlock(); }},
        {adCallbackType::playFinish, [rewarded] { *rewarded = true; }},
        {adCallbackType::rewardFinish, [rewarded] { *rewarded = true; }},
        {adCallbackType::close, [self, rewarded, index] {
             if (!self) return;
             if (*rewarded) self->Play(index);
             else self->Unlock();
         }},
    };
    QzSDK::AdModel::Play(kAdPlacement, QzSDK::AdType::reward2, QzSDK::BannerType::size_smart, std::move(actions));
}

void QzGuessColorView::Play(int32_t index) {
    engine::Ref<QzGuessColorView> self(this);
    QzGuessColorModel::Instance().ReqReward(
        index,
        [self, index](const QzGuessColorReward& reward) {
            if (!self) return;
            self->isLoadFail = false;
            self->live_[static_cast<size_t>(index - 1)] = false;
            if (auto& button = self->chooseBtns[static_cast<size_t>(index - 1)]) button->onClick().RemoveAllListeners();
            ++QzGuessColorModel::Instance().ItemConfig.playTimes;
            self->StartCoroutine(self->GameEnd(reward));
        },
        [self](const std::string&) {
            if (!self) return;
            self->Unlock();
            self->isLoadFail = true;
        });
}

engine::Task QzGuessColorView::GameEnd(QzGuessColorReward reward) {
    // A result card outside the four shows no picture; the reward is paid all the same.
    if (rewardTexture && reward.result >= 1 && reward.result <= static_cast<int32_t>(pokersBig.size())) {
        rewardTexture->SetSprite(pokersBig[static_cast<size_t>(reward.result - 1)]);
        rewardTexture->SetColor(engine::Color::white());
    }
    if (jokerImg) engine::tween::DOFade(jokerImg.get(), 0, 0.3f);
    co_await engine::Seconds(0.2);
    if (numImg) engine::tween::DOFade(numImg.get(), 1, 0.5f);
    co_await engine::Seconds(1);
    for (int n = kCards - 1; n >= 0; --n) {
        if (numImg && static_cast<size_t>(n) < NumSprites.size()) numImg->SetSprite(NumSprites[static_cast<size_t>(n)]);
        if (numText) numText->SetText(std::to_string(n + 1));
        co_await engine::Seconds(1);
    }
    if (numImg) engine::tween::DOFade(numImg.get(), 0, 0.3f);
    if (numText) numText->SetText("");
    if (mask) engine::tween::DOAnchorPos(mask.get(), {0, -300}, 2);
    co_await engine::Seconds(2);
    if (maskImage) engine::tween::DOFade(maskImage.get(), 0, 0.5f);
    if (rewardText) rewardText->SetText(Localised(reward.rewardType != wire::guess::kNoReward ? kWinKey : kNoneKey));
    co_await engine::Seconds(1);
    PayReward(reward);
}

void QzGuessColorView::PayReward(const QzGuessColorReward& reward) {
    SDKExtendsReport::Report(SDKExtendsReportEvent::Guess_Color_reward_get,
                             SDKExtendsReport::Values{{kRewardTypeKey, std::to_string(reward.rewardType)}});
    switch (reward.rewardType) {
        case wire::guess::kGameCoins:
            if (auto& custom = QzGuessColorModel::customRewardListener()) custom(reward.addCoin);
            else QzSDK::QzRewardView::ShowView(reward.addCoin, reward.addBonus, false, kAdPlacement);
            break;
        case wire::guess::kCash: {
            QzSDK::QzWithdrawInfo info;
            info.amount = reward.withdrawAmount;
            info.type = QzSDK::QzWithdrawType::new_lucky_wheel;
            info.id = 1;
            info.withdrawType = kCashWithdrawType;
            info.payIcon = QzSDK::ViewModelBase::kBlank;
            QzSDK::QzRewardView::ShowView(info, false);
            break;
        }
        case wire::guess::kCoins:
            QzSDK::QzRewardView::ShowView(reward.addCoin, reward.addBonus, false, kAdPlacement);
            break;
        default:
            break;
    }
    Unlock();
    if (reward.rewardType != wire::guess::kNoReward) CloseView(false);
}

void QzGuessColorView::CloseView(bool) {
    if (isLockView) return;
    if (guide) StopCoroutine(guide);
    Destroy();
    ReportEvent_pageQuitClick();
}

void QzGuessColorView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzGuessColorView>();
    page->sceneType = ExtendsSceneType::GuessColor;
    auto* bg = QzViewLayout::Cover(&root, "Background", engine::Color::FromRGB(0x2A1B4A), true);
    bg->SetSprite(SpriteFactory::Gradient(8, 256, engine::Color::FromRGB(0x3C2670), engine::Color::FromRGB(0x1A1030)));

    QzViewLayout::Title(&root, "guess_title", 64, QzViewLayout::kText, {800, 120}, {0, 830});
    auto* back = QzViewLayout::Panel(&root, "BackButton", {110, 110}, {-440, 830}, QzViewLayout::kCardButton, 55);
    page->backBtn = back->gameObject()->AddComponent<engine::ui::Button>();
    auto* arrow = QzViewLayout::Node(back->gameObject(), "Icon", {56, 56})->AddComponent<engine::ui::Image>();
    arrow->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Arrow, 64));
    arrow->transform()->SetLocalEulerAngles({0, 0, 180});
    arrow->SetColor(QzViewLayout::kInk);
    arrow->SetRaycastTarget(false);

    for (int i = 0; i < kCards; ++i) {
        page->pokersBig.push_back(SpriteFactory::Gradient(16, 128, kFaces[i], Darker(kFaces[i])));
        page->pokersSmall.push_back(SpriteFactory::Gradient(8, 64, kFaces[i], Darker(kFaces[i])));
        page->NumSprites.push_back(SpriteFactory::Circle(128));
    }

    // The result area: the result card, the cover over it, the face-down card, the count-down.
    GameObject* result = QzViewLayout::Node(&root, "Result", kBigCard, {0, kResultY});
    auto* frame = QzViewLayout::Panel(result, "Frame", {kBigCard.x + 24, kBigCard.y + 24}, {}, kBackEdge, 36);
    frame->SetRaycastTarget(false);
    page->rewardTexture = QzViewLayout::Node(result, "RewardTexture", kBigCard)->AddComponent<engine::ui::Image>();
    page->rewardTexture->SetColor(engine::Color::FromRGB(0x1A1030));
    page->rewardTexture->SetRaycastTarget(false);
    GameObject* maskNode = QzViewLayout::Node(result, "Mask", kBigCard);
    page->mask = maskNode->rectTransform();
    page->maskImage = maskNode->AddComponent<engine::ui::Image>();
    page->maskImage->SetSprite(SpriteFactory::Gradient(8, 128, engine::Color::FromRGB(0x8E7CC3), engine::Color::FromRGB(0x4B3A80)));
    page->maskImage->SetRaycastTarget(false);
    page->jokerImg = QzViewLayout::Node(result, "Joker", kBigCard)->AddComponent<engine::ui::Image>();
    page->jokerImg->SetSprite(SpriteFactory::Gradient(8, 128, kBack, kBackEdge));
    page->jokerImg->SetRaycastTarget(false);
    page->numImg = QzViewLayout::Node(result, "Num", {220, 220})->AddComponent<engine::ui::Image>();
    page->numImg->SetColor(engine::Color(1, 0.78f, 0.24f, 0));
    page->numImg->SetRaycastTarget(false);
    page->numText = QzViewLayout::Label(page->numImg->gameObject(), "Digit", "", 140, QzViewLayout::kInk, {220, 220});
    page->numText->SetFontStyle(engine::ui::FontStyle::Bold);

    page->rewardText = QzViewLayout::Label(&root, "RewardText", "", 54, QzViewLayout::kAccent, {900, 100}, {0, -60});
    page->rewardText->SetFontStyle(engine::ui::FontStyle::Bold);
    auto* tips = QzViewLayout::Label(&root, "Tips", "", 46, QzViewLayout::kTextSoft, {900, 90}, {0, -170});
    tips->gameObject()->AddComponent<LanguageText>()->LanguageKey = "guess_tips";
    page->tipsObj = tips->gameObject();

    for (int i = 0; i < kCards; ++i) {
        auto* card = QzViewLayout::Panel(&root, "Card" + std::to_string(i + 1), kCard, {CardX(i), kCardsY}, kBack, 24);
        page->chooseBtns[static_cast<size_t>(i)] = card->gameObject()->AddComponent<engine::ui::Button>();
        auto* mark = QzViewLayout::Node(card->gameObject(), "Star", {110, 110})->AddComponent<engine::ui::Image>();
        mark->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 128));
        mark->SetColor(engine::Color::FromRGB(0xFFC83D));
        mark->SetRaycastTarget(false);
    }
    auto* hand = QzViewLayout::Node(&root, "TipsHand", {120, 120})->AddComponent<engine::ui::Image>();
    hand->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Hand, 128));
    hand->SetRaycastTarget(false);
    hand->gameObject()->SetActive(false);
    page->tipsHand = hand->gameObject();

    // The history: small result cards in a row, the latest marked.
    page->historyContent = QzViewLayout::Node(&root, "HistoryContent", {900, 120}, {0, -700});
    page->historyItem = [](GameObject& entry) {
        entry.rectTransform()->SetSizeDelta(kSmallCard);
        entry.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
        auto* last = QzViewLayout::Node(&entry, kMarkChild, {kSmallCard.x + 12, 8}, {0, -kSmallCard.y / 2 - 12})
                         ->AddComponent<engine::ui::Image>();
        last->SetColor(QzViewLayout::kAccent);
        last->SetRaycastTarget(false);
        last->gameObject()->SetActive(false);
    };
}

}  // namespace Zorvik::Marlo::QzSDKExtends
