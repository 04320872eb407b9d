/*
 * Runs the daily bonus page, which has three panels of which FlushUI shows one: the new-user
 * envelope while it is on offer, the day's share as a pop-up, or the main panel with total,
 * standing and other players. BuildTemplate creates the panels and fills the page's references;
 * Start then takes the model's record, calls FlushUI and binds the remaining buttons. A confirmed
 * payout edits that shared record, calls FlushUI again to move to the next panel, and broadcasts
 * the record so the entrances follow.
 */
#include "sdk/extends/pools/QzDailyBonusView.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsAFReport.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/pools/QzBonusPoolRecordModel.h"
#include "sdk/extends/pools/QzDailyBonusModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/extends/tasks/NoviceTaskModel.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/claims/NoviceRewardHooks.h"
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"
#include "sdk/rewards/guides/QzGuideView_DailyBonus.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::DoubleExtensions;
using QzSDK::QzViewLayout;
using Event = SDKExtendsReportEvent;
using Record = std::shared_ptr<QzDailyBonusConfigModel>;

// Empty without a login, so amounts then show with no currency sign.
std::string Symbol() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    return login ? login->accountDto.symbol : std::string();
}

std::string Money(double value) { return DoubleExtensions::ToCurrencyString(value, true); }

std::string Text(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

bool CardCurrency() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    if (!login) return false;
    // A copy, so the login's own currency keeps its case; only ASCII letters are raised, which
    // makes usd and USD compare alike.
    std::string currency = login->accountDto.currency;
    for (char& c : currency)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return currency == QzSDK::QzWithdrawView::kCardCurrency;
}

// The advert after a payout grants nothing: its outcome changes nothing.
void PlayAdvert(const char* placement) {
    QzSDK::AdModel::Actions none;
    for (auto kind : {QzSDK::adCallbackType::loadShow, QzSDK::adCallbackType::loadFail,
                      QzSDK::adCallbackType::willShowFail, QzSDK::adCallbackType::playFinish,
                      QzSDK::adCallbackType::rewardFinish, QzSDK::adCallbackType::close})
        none[kind] = [] {};
    QzSDK::AdModel::Play(placement, QzSDK::AdType::reward, QzSDK::BannerType::size_smart, std::move(none));
}

void Show(const engine::Ref<GameObject>& go, bool shown) {
    if (auto* g = go.get()) g->SetActive(shown);
}
// For a Ref to a component, whose game object is switched; a Ref to a GameObject takes the plain
// overload, which wins over a template on an equal match. Both pass over an empty Ref, so FlushUI
// need not test its panels.
template <typename C>
void Show(const engine::Ref<C>& c, bool shown) {
    if (auto* p = c.get()) p->gameObject()->SetActive(shown);
}

void Keyed(engine::ui::Text* text, const char* key) {
    text->gameObject()->AddComponent<LanguageText>()->LanguageKey = key;
}

engine::ui::Button* TextButton(GameObject* parent, const std::string& name, const char* key, engine::Vector2 size,
                               engine::Vector2 at, engine::Color fill, engine::Color ink, int fontSize) {
    auto* face = QzViewLayout::Panel(parent, name, size, at, fill, size.y / 2);
    auto* label = QzViewLayout::Label(face->gameObject(), "Text", "", fontSize, ink, {size.x - 40, size.y});
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    // The face carries the Button, so the label lets presses through to it.
    label->SetRaycastTarget(false);
    Keyed(label, key);
    return face->gameObject()->AddComponent<engine::ui::Button>();
}

// An amount in a big bold font: a line of it is taller than its size, so it is never cut away.
engine::ui::Text* BigLabel(GameObject* parent, const std::string& name, int fontSize, engine::Color ink,
                           engine::Vector2 size, engine::Vector2 at) {
    auto* label = QzViewLayout::Label(parent, name, "", fontSize, ink, size, at);
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    label->SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

std::string QzDailyBonusView::RankRowText(const QzDailBonusRankModel& row, const std::string& symbol) {
    return std::string(kRowPrefix) + QzDailyBonusModel::MaskedName(row.name) + kRowSeparator + symbol +
           Money(row.dailyBonusTotalAmount);
}

std::string QzDailyBonusView::RankText(const std::string& format, double myRank) {
    std::string text = format;
    const std::string percent = QzDailyBonusModel::RankPercent(myRank);
    // The search resumes behind the inserted percentage, so inserted text is never matched again;
    // with myRank 0.4567 each slot becomes 45.6. A format without the slot comes back unchanged.
    for (size_t at = text.find(kRankSlot); at != std::string::npos; at = text.find(kRankSlot, at + percent.size()))
        text.replace(at, std::char_traits<char>::length(kRankSlot), percent);
    return text;
}

std::string QzDailyBonusView::EnvelopeText(const QzDailyBonusConfigModel& info, double rate,
                                           const std::string& symbol) {
    // Coins carry no currency symbol: an amount of 0.5 at a rate of 10000 is formatted as 5000,
    // while in cash the symbol and 0.5 go out.
    if (info.envelopeRewardType == kEnvelopeInCoins) return Money(info.newUserEnvelopeAmount * rate);
    return symbol + Money(info.newUserEnvelopeAmount);
}

void QzDailyBonusView::Start() {
    engine::Ref<QzDailyBonusView> self(this);
    // Each handler looks the page up again through its Ref, so a click that outlives the page does
    // nothing; a button the template left out is skipped.
    auto bind = [&](const engine::Ref<engine::ui::Button>& button, auto call) {
        if (auto* b = button.get()) b->onClick().AddListener([self, call] {
            if (auto* page = self.get()) call(*page);
        });
    };
    bind(noThanksBtn, [](QzDailyBonusView& p) { p.CloseView(true); });
    bind(recordBtn, [](QzDailyBonusView& p) { p.OnRecordClick(); });
    bind(withdrawBtn, [](QzDailyBonusView& p) { p.OnWithdrawClick(); });
    const auto& common = QzDailyBonusModel::Instance().commonData;
    configModel = common ? *common : nullptr;
    // FlushUI returns at once on null, which would leave the panels as built, so a record of
    // defaults stands in when the model holds none.
    if (!configModel) configModel = std::make_shared<QzDailyBonusConfigModel>();
    FlushUI(configModel);
    NoviceStart();
    BonusRewardStart();
    SDKExtendsReport::Report(Event::Dailybonus_pageshow);
}

void QzDailyBonusView::FlushUI(const Record& record) {
    if (!record) return;
    const QzDailyBonusConfigModel& info = *record;
    const std::string symbol = Symbol();
    if (totalBonus) totalBonus->SetText(symbol + Money(info.dailyBonusTotalAmount));
    std::string today = symbol + (info.isTakeBonus == 1 ? std::string(kTakenText) : Money(info.dailyBonusAmount));
    if (rankText) rankText->SetText(RankText(Text(kRankKey), info.myRank));
    if (todayBonusText) todayBonusText->SetText(Text(kTodayKey) + kTodaySeparator + today + kTodaySuffix);

    // Sorted in a copy, because the record is shared with the model and the entrances. The stable
    // sort keeps equal ranks in the order received.
    std::vector<QzDailBonusRankModel> rows = info.rankList;
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    // Slots beyond the list are cleared, and rows beyond the slots are left out: with one row, the
    // other labels go blank.
    for (size_t i = 0; i < otherRankText.size(); ++i)
        if (auto* text = otherRankText[i].get()) text->SetText(i < rows.size() ? RankRowText(rows[i], symbol) : "");

    // The envelope comes first, and only where the scene gate for novice tasks lets it; any
    // isTakeEnvelope but 0, such as the 1 set by CheckEcpm, moves straight on to the share.
    bool envelope = QzSDKExtends::SceneEntrance(ExtendsSceneType::NoviceTask) && info.isTakeEnvelope == 0;
    Show(noviceObj, envelope);
    if (envelope) {
        Show(bonusRewardObj, false);
        Show(bonusObj, false);
        // Kept for the FlushUI that follows the payout: the page then goes to the main panel with
        // its withdraw button rather than to the pop-up.
        isNoviceShow = true;
        QzSDK::QzGuideView_ButtonClick::ShowView(noviceWithdrawBtn.get(), false);
        return;
    }
    auto* canvas = GetComponent<engine::ui::Canvas>();
    // One above the page's own sorting order, or 1 when it has no canvas.
    QzSDK::QzGuideView_DailyBonus::ShowView((canvas ? canvas->sortingOrder() : 0) + 1);
    bool w = configModel && configModel->ShareWithdrawable();
    engine::ui::Button* target = nullptr;
    // After the envelope, the main panel offers the share itself. Without it, a withdrawable share
    // opens as the pop-up, and the main panel, without button and today's line, appears only when
    // nothing can be withdrawn; a payout in the pop-up makes w false, so the next FlushUI changes
    // from one to the other.
    if (isNoviceShow) {
        Show(bonusRewardObj, false);
        Show(bonusObj, true);
        Show(withdrawBtn, true);
        Show(todayBonusText, true);
        target = withdrawBtn.get();
    } else {
        Show(bonusRewardObj, w);
        Show(bonusObj, !w);
        Show(withdrawBtn, false);
        Show(todayBonusText, false);
        target = bonusWithdrawBtn.get();
    }
    // The guide points at the button of the panel just chosen, and only when pressing it would
    // pass OnWithdrawClick's check.
    if (w) QzSDK::QzGuideView_ButtonClick::ShowView(target, false);
}

void QzDailyBonusView::NoviceStart() {
    engine::Ref<QzDailyBonusView> self(this);
    if (auto* b = noNoviceThanksBtn.get()) b->onClick().AddListener([self] {
        if (auto* page = self.get()) page->CloseView(true);
    });
    if (auto* b = noviceWithdrawBtn.get()) b->onClick().AddListener([self] {
        if (auto* page = self.get()) page->OnNoviceWithdrawClick();
    });
    if (amountText && configModel) {
        const auto& coinInfo = UserScoreInfo::coinInfo();
        // Without coin info the rate is 1, so a coin envelope shows its amount unconverted.
        double rate = coinInfo ? static_cast<double>(coinInfo->rate) : 1.0;
        amountText->SetText(EnvelopeText(*configModel, rate, Symbol()));
    }
    if (auto* ray = light.get())
        engine::tween::DOLocalRotate(ray, {0, 0, 180}, kLightTurnSeconds, engine::tween::RotateMode::Fast)
            .SetEase(engine::tween::Ease::Linear)
            .SetLoops(-1, engine::tween::LoopType::Restart);
    SDKExtendsReport::Report(Event::novice_task_page_show);
}

void QzDailyBonusView::BonusRewardStart() {
    engine::Ref<QzDailyBonusView> self(this);
    if (auto* b = bonusCloseBtn.get()) b->onClick().AddListener([self] {
        if (auto* page = self.get()) page->CloseView(true);
    });
    if (auto* b = bonusWithdrawBtn.get()) b->onClick().AddListener([self] {
        if (auto* page = self.get()) page->OnWithdrawClick();
    });
    // Written once: a payout leaves dailyBonusAmount as it is and hides the pop-up.
    if (bonusAmountText && configModel) bonusAmountText->SetText(Symbol() + Money(configModel->dailyBonusAmount));
}

// Serves both withdraw buttons, on the main panel and in the pop-up. The flag is reported before
// the check, so refused clicks count too.
void QzDailyBonusView::OnWithdrawClick() {
    bool w = configModel && configModel->ShareWithdrawable();
    SDKExtendsReport::Report(Event::Dailybonus_withdraw_click, SDKExtendsReport::Values{{kFlagKey, w ? kYes : kNo}});
    if (!w) {
        QzSDK::QzToastView::Show(Text(kNotYetKey), false, 2);
        return;
    }
    QzSDK::QzWithdrawInfo info;
    info.amount = configModel->dailyBonusAmount;
    info.type = QzSDK::QzWithdrawType::daily_bonus;
    info.id = 1;
    // The record is held, not the page: a payout confirmed after the page closed still marks it.
    Record record = configModel;
    engine::Ref<QzDailyBonusView> self(this);
    QzSDK::QzWithdrawView::ShowView(info, [record, self] {
        // The total grows by the share, 12.5 and 0.3 giving 12.8, so the callback counts on
        // running once per payout. Both fields change before FlushUI and the broadcast, which read
        // them; with the envelope taken as well, NothingToClaim then turns the entrance to its
        // countdown.
        record->isTakeBonus = 1;
        record->dailyBonusTotalAmount += record->dailyBonusAmount;
        if (auto* page = self.get()) page->FlushUI(record);
        QzDailyBonusModel::infoSyncListener().Invoke(record);
        if (record->bonusVideo == 1) PlayAdvert(kSharePlacement);
    });
}

// Shared end of the coin and cash payouts. It takes the record and a Ref instead of using page
// state, so it works after the page has closed; record must not be null. The mark comes first
// because FlushUI and the entrances read it to choose what to show.
void QzDailyBonusView::EnvelopeTaken(const Record& record, const engine::Ref<QzDailyBonusView>& self) {
    record->isTakeEnvelope = 1;
    if (auto* page = self.get()) page->FlushUI(record);
    QzDailyBonusModel::infoSyncListener().Invoke(record);
    // The points mall must not offer the envelope again, however it was paid.
    if (const auto& clear = QzSDK::NoviceRewardHooks::Get().clearNewUserAmount) clear();
}

void QzDailyBonusView::Withdraw() {
    SDKExtendsReport::Report(Event::novice_task_withdraw_click);
    if (!configModel) return;
    Record record = configModel;
    engine::Ref<QzDailyBonusView> self(this);
    // Coins come through NoviceTaskModel's request, with no withdraw page opened here; cash goes
    // through QzWithdrawView. In both, the envelope is marked taken only in the callback, so a
    // payout that does not come leaves it on offer.
    if (record->envelopeRewardType == kEnvelopeInCoins) {
        NoviceTaskModel::Instance().ReqCoin([record, self](double reward) {
            // Zero, a negative number or NaN leaves the envelope untaken.
            if (!(reward > 0)) return;
            EnvelopeTaken(record, self);
            if (record->envelopeVideo == 1) PlayAdvert(kNovicePlacement);
        });
        return;
    }
    QzSDK::QzWithdrawInfo info;
    info.amount = record->newUserEnvelopeAmount;
    info.type = QzSDK::QzWithdrawType::new_user_envelope;
    info.id = 1;
    QzSDK::QzWithdrawView::ShowView(info, [record, self] {
        EnvelopeTaken(record, self);
        SDKExtendsReport::Report(Event::novice_task_withdraw_success);
        SDKExtendsAFReport::Report(Event::novice_task_withdraw_success);
        if (record->envelopeVideo == 1) PlayAdvert(kNovicePlacement);
    });
}

void QzDailyBonusView::OnRecordClick() {
    if (CardCurrency()) {
        QzSDK::QzCreditCardView::ShowView();
        return;
    }
    QzBonusPoolRecordModel::Instance().ShowDailyBonus();
}

void QzDailyBonusView::OnNoThanksBtnClick() {
    SDKExtendsReport::Report(Event::novice_task_withdraw_close);
    CloseView(true);
}

void QzDailyBonusView::CloseView(bool isClickQuit) {
    // While the page is locked a close request is dropped, with no report.
    if (isLockView) return;
    // Read before the page goes: which panel was up decides the report.
    bool novice = noviceObj && noviceObj->activeSelf();
    bool envelopeTaken = configModel && configModel->isTakeEnvelope != 0;
    bool w = configModel && configModel->ShareWithdrawable();
    Destroy();
    // The flag tells what was left behind: kYes when the envelope was still untaken, or when the
    // share could still be withdrawn.
    if (novice)
        SDKExtendsReport::Report(Event::novice_task_withdraw_close,
                                 SDKExtendsReport::Values{{kFlagKey, envelopeTaken ? kNo : kYes}});
    else
        SDKExtendsReport::Report(Event::Dailybonus_pagequit, SDKExtendsReport::Values{{kFlagKey, w ? kYes : kNo}});
    if (isClickQuit) ReportEvent_buttomClickCancel();
}

// Builds the three panels and stores in page what later code needs. Labels with fixed wording get
// a language key through Keyed; the amounts, standing, today's line and player rows start empty
// and are written by FlushUI, NoviceStart and BonusRewardStart.
void QzDailyBonusView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzDailyBonusView>();
    page->sceneType = ExtendsSceneType::DailyBonus;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kBackdrop, true);
    const engine::Color ink = QzViewLayout::kInk;
    const engine::Color soft = QzViewLayout::kSoftInk;

    // The main panel: total, standing, today's share, three other players, the record page.
    GameObject* bonus = QzViewLayout::Panel(&root, "Bonus", {940, 1340}, {0, 0}, QzViewLayout::kCard, 56)->gameObject();
    page->bonusObj = bonus;
    QzViewLayout::Title(bonus, kTitleKey, 60, ink, {720, 100}, {0, 570});
    page->noThanksBtn = QzViewLayout::CloseButton(bonus, "CloseButton", {400, 600});
    GameObject* head = QzViewLayout::Panel(bonus, "Total", {840, 340}, {0, 330}, QzViewLayout::kAccent, 40)->gameObject();
    Keyed(QzViewLayout::Label(head, "Label", "", 36, ink, {780, 60}, {0, 120}), kTotalKey);
    page->totalBonus = BigLabel(head, "Amount", 96, ink, {780, 150}, {0, 15});
    page->rankText = QzViewLayout::Label(head, "Rank", "", 32, ink, {780, 60}, {0, -110});
    page->todayBonusText = QzViewLayout::Label(bonus, "Today", "", 40, ink, {840, 70}, {0, 110});
    page->todayBonusText->SetFontStyle(engine::ui::FontStyle::Bold);
    Keyed(QzViewLayout::Label(bonus, "Others", "", 34, soft, {840, 60}, {0, 20}), kOthersKey);
    for (size_t i = 0; i < page->otherRankText.size(); ++i) {
        // Rows lie 105 apart at -70, -175 and -280, leaving 15 between rows 90 high. A fourth
        // would be centred at -385 and run into the withdraw button, 120 high at -440.
        float y = -70.0f - 105.0f * static_cast<float>(i);
        GameObject* row = QzViewLayout::Panel(bonus, "Row" + std::to_string(i), {840, 90}, {0, y},
                                              QzViewLayout::kCardButton, 30)->gameObject();
        page->otherRankText[i] = QzViewLayout::Label(row, "Text", "", 36, ink, {780, 90});
    }
    page->withdrawBtn = TextButton(bonus, "WithdrawButton", kWithdrawKey, {520, 120}, {0, -440},
                                   QzViewLayout::kAccent, ink, 48);
    page->recordBtn = TextButton(bonus, "RecordButton", kRecordKey, {480, 84}, {0, -580}, QzViewLayout::kCardButton,
                                 soft, 32);

    // Today's share as a pop-up, while it can be withdrawn.
    GameObject* reward =
        QzViewLayout::Panel(&root, "BonusReward", {860, 920}, {0, 0}, QzViewLayout::kCard, 56)->gameObject();
    page->bonusRewardObj = reward;
    QzViewLayout::Title(reward, kShareTitleKey, 56, ink, {680, 100}, {0, 350});
    page->bonusCloseBtn = QzViewLayout::CloseButton(reward, "CloseButton", {360, 390});
    // Created before the amount, at the same spot, so that the amount lies over it; raycasts are
    // off as it is decoration.
    auto* shareRay = QzViewLayout::Node(reward, "Glow", {420, 420}, {0, 90})->AddComponent<engine::ui::Image>();
    shareRay->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 256));
    shareRay->SetColor({1.0f, 0.784f, 0.239f, 0.35f});
    shareRay->SetRaycastTarget(false);
    page->bonusAmountText = BigLabel(reward, "Amount", 112, ink, {780, 170}, {0, 90});
    Keyed(QzViewLayout::Label(reward, "Tip", "", 34, soft, {760, 100}, {0, -110}), kShareTipKey);
    page->bonusWithdrawBtn = TextButton(reward, "WithdrawButton", kWithdrawKey, {520, 120}, {0, -290},
                                        QzViewLayout::kAccent, ink, 48);

    // The new-user envelope, first while it is offered.
    const engine::Color red = engine::Color::FromRGB(0xE8483B);
    GameObject* novice = QzViewLayout::Panel(&root, "Novice", {860, 1000}, {0, 0}, red, 56)->gameObject();
    page->noviceObj = novice;
    auto* ray = QzViewLayout::Node(novice, "Light", {440, 440}, {0, 110})->AddComponent<engine::ui::Image>();
    ray->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 256));
    ray->SetColor({1.0f, 0.9f, 0.4f, 0.35f});
    ray->SetRaycastTarget(false);
    // NoviceStart turns this transform; the pop-up's star is not kept and stays still.
    page->light = ray->transform();
    QzViewLayout::Title(novice, kNoviceTitleKey, 56, QzViewLayout::kText, {720, 100}, {0, 390});
    page->amountText = BigLabel(novice, "Amount", 120, QzViewLayout::kText, {780, 180}, {0, 100});
    Keyed(QzViewLayout::Label(novice, "Tip", "", 34, QzViewLayout::kText, {760, 100}, {0, -110}), kNoviceTipKey);
    page->noviceWithdrawBtn = TextButton(novice, "WithdrawButton", kWithdrawKey, {520, 120}, {0, -270},
                                         QzViewLayout::kAccent, ink, 48);
    page->noNoviceThanksBtn = TextButton(novice, "NoThanksButton", kNoThanksKey, {420, 84}, {0, -410},
                                         engine::Color(1, 1, 1, 0.18f), QzViewLayout::kText, 34);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
