/*
 * Runs the bonus pool's page, from showing the two daily bonuses to paying one out. Start takes
 * the record, fills the texts and decides whether the withdraw button shows; the button handlers
 * then work on that same shared record. A confirmed payout marks the record as taken, puts it into
 * UserScoreInfo and tells the sync listeners. The help and record buttons lead to the other pool
 * pages through their models.
 */
#include "sdk/extends/pools/QzBonusPoolView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/pools/QzBonusPoolModel.h"
#include "sdk/extends/pools/QzBonusPoolRecordModel.h"
#include "sdk/extends/pools/QzBonusPoolRuleModel.h"
#include "sdk/extends/pools/QzBonusPoolRuleView.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::DoubleExtensions;
using QzSDK::QzViewLayout;

// Empty without a login, so amounts then appear without a symbol.
std::string Symbol() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    return login ? login->accountDto.symbol : std::string();
}

// Changes only the letters a to z, whatever the locale, and leaves other bytes as they are: "eur"
// becomes "EUR".
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

engine::ui::Button* TextButton(GameObject* parent, const std::string& name, const char* key, engine::Vector2 size,
                               engine::Vector2 at, engine::Color fill, engine::Color ink, int fontSize) {
    // The last argument is half the height, which rounds the ends fully: a 120 high button gets
    // 60.
    auto* panel = QzViewLayout::Panel(parent, name, size, at, fill, size.y / 2);
    auto* label = QzViewLayout::Label(panel->gameObject(), "Text", "", fontSize, ink, size);
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    // The label lets touches through to the panel, which carries the Button.
    label->SetRaycastTarget(false);
    label->gameObject()->AddComponent<LanguageText>()->LanguageKey = key;
    return panel->gameObject()->AddComponent<engine::ui::Button>();
}

}  // namespace

void QzBonusPoolView::Start() {
    engine::Ref<QzBonusPoolView> self(this);
    // Ties a button to a member function. A button the template lacks is skipped, and the page is
    // looked up at click time, so a click after it is gone does nothing.
    auto bind = [&](const engine::Ref<engine::ui::Button>& button, void (QzBonusPoolView::*call)()) {
        if (button) button->onClick().AddListener([self, call] {
            if (auto* page = self.get()) (page->*call)();
        });
    };
    bind(closeBtn, &QzBonusPoolView::CloseView);
    bind(withdrawBtn, &QzBonusPoolView::OnWithdrawClick);
    bind(helpBtn, &QzBonusPoolView::OnHelpClick);
    bind(recordBtn, &QzBonusPoolView::OnRecordClick);
    bind(tipBtn, &QzBonusPoolView::OnTipsClick);

    auto& common = QzBonusPoolModel::Instance().commonData;
    _adRebateCoinInfo = common ? *common : nullptr;
    // An empty record stands in when there is none, so the code below and the handlers can read
    // one without further checks.
    if (!_adRebateCoinInfo) _adRebateCoinInfo = std::make_shared<QzAdRebateCoinInfo>();
    const QzAdRebateCoinInfo& info = *_adRebateCoinInfo;
    const std::string symbol = Symbol();
    // The fields are named after the day a bonus can be withdrawn, the record's after the day it
    // was earned. So the tomorrow texts show todayBonus, and the today texts further down show
    // yesterdayBonus.
    if (tomorrowCoin) tomorrowCoin->SetText(DoubleExtensions::ToCurrencyString(info.todayBonus, true));
    if (tomorrowAmount)
        tomorrowAmount->SetText(
            symbol + DoubleExtensions::ToCurrencyString(QzBonusPoolModel::Cash(info.todayBonus, info.rate), true));
    // Kept as a member because the click handler checks it again and reports it; the payout clears
    // it.
    isCanWithdraw = QzBonusPoolModel::IsWithdrawable(info);
    // Any take other than 0 means yesterday's bonus is already paid out, so the taken text
    // replaces both its coins and its cash value.
    if (info.take != 0) {
        ShowTaken();
    } else {
        if (todayCoin) todayCoin->SetText(DoubleExtensions::ToCurrencyString(info.yesterdayBonus, true));
        if (todayAmount)
            todayAmount->SetText(symbol + DoubleExtensions::ToCurrencyString(
                                              QzBonusPoolModel::Cash(info.yesterdayBonus, info.rate), true));
    }
    if (withdrawBtn) withdrawBtn->gameObject()->SetActive(isCanWithdraw);
}

// Used when the page starts with a taken record and again when a payout is confirmed while it is
// open.
void QzBonusPoolView::ShowTaken() {
    if (todayCoin) todayCoin->SetText(kTakenText);
    if (todayAmount) todayAmount->SetText(kTakenText);
}

void QzBonusPoolView::OnWithdrawClick() {
    // The click is reported before the check, so a click that leads nowhere is counted too, with
    // its own value.
    SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_withdraw_click,
                             SDKExtendsReport::Values{{kCanWithdrawKey, isCanWithdraw ? kYes : kNo}});
    if (!isCanWithdraw || !_adRebateCoinInfo) return;
    QzSDK::QzWithdrawInfo info;
    // Only yesterday's bonus is paid out, converted with the same Cash call that produced the
    // amount on the page; today's has to wait for tomorrow.
    info.amount = QzBonusPoolModel::Cash(_adRebateCoinInfo->yesterdayBonus, _adRebateCoinInfo->rate);
    info.type = QzSDK::QzWithdrawType::bonus_pool;
    info.id = 1;
    engine::Ref<QzBonusPoolView> self(this);
    // The record is held, not the page: a payout confirmed after the page closed still marks it.
    std::shared_ptr<QzAdRebateCoinInfo> record = _adRebateCoinInfo;
    QzSDK::QzWithdrawView::ShowView(info, [self, record] {
        // The record is marked first, so everything told afterwards sees it as taken. The page is
        // touched only if it still exists, while the score and the listeners are updated either
        // way, with the listeners last.
        record->take = 1;
        UserScoreInfo::coinInfo() = record;
        if (auto* page = self.get()) {
            // Clearing the flag along with hiding the button makes OnWithdrawClick refuse a second
            // payout from this page.
            page->isCanWithdraw = false;
            page->ShowTaken();
            if (page->withdrawBtn) page->withdrawBtn->gameObject()->SetActive(false);
        }
        UserScoreInfo::UpdateScore(record->coin);
        QzBonusPoolModel::infoSyncListener().Invoke(record);
    });
}

void QzBonusPoolView::OnTipsClick() {
    if (!_adRebateCoinInfo) return;
    const auto& language = LanguageManager::Ins();
    // A bonus already taken gets its own tip, since the least amount no longer matters for it.
    if (_adRebateCoinInfo->take != 0) {
        QzSDK::QzToastView::Show(language.GetTextByKey(kTakenTipKey), false, 2);
        return;
    }
    // The tip text goes through the same filling as the rule page, so it uses {0} for the symbol
    // and {1} for the amount as well.
    QzSDK::QzToastView::Show(
        QzBonusPoolRuleView::RuleText(language.GetTextByKey(kMinTipKey), Symbol(), _adRebateCoinInfo->minAmount), false,
        2);
}

void QzBonusPoolView::OnHelpClick() {
    // The rule page reads the amount from its model when it starts, so it has to be written before
    // Show. The null listener means a refusal goes unheard.
    QzBonusPoolRuleModel::Instance().minAmount = _adRebateCoinInfo ? _adRebateCoinInfo->minAmount : 0;
    QzBonusPoolRuleModel::Instance().Show(nullptr);
}

void QzBonusPoolView::OnRecordClick() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    // Accounts in the card currency get the card page instead of the record list. Only the
    // account's side is put in upper case, so kCardCurrency must itself be upper case to match.
    // Without a login the record list is asked for.
    if (login && Upper(login->accountDto.currency) == QzSDK::QzWithdrawView::kCardCurrency) {
        QzSDK::QzCreditCardView::ShowView();
        return;
    }
    QzBonusPoolRecordModel::Instance().Show(nullptr);
}

void QzBonusPoolView::CloseView() {
    // A locked page neither closes nor reports a quit.
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

void QzBonusPoolView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzBonusPoolView>();
    page->sceneType = ExtendsSceneType::BonusPool;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    // The panel is 1180 high, so positions run from -590 to 590 around its centre. The Today box
    // covers 85 to 415, the Tomorrow box -220 to 40 and the withdraw button -380 to -260, with
    // gaps of 45 and 40 between them.
    GameObject* panel = QzViewLayout::Panel(&root, "Panel", {920, 1180}, {0, 0}, QzViewLayout::kCard, 56)->gameObject();
    QzViewLayout::Title(panel, kTitleKey, 60, QzViewLayout::kInk, {700, 100}, {0, 500});

    // Yesterday's bonus, withdrawable today.
    GameObject* today = QzViewLayout::Panel(panel, "Today", {800, 330}, {0, 250}, QzViewLayout::kCardButton, 40)->gameObject();
    // Moved 30 to the left to make room for the tip button: the label ends at -30 + 330 = 300 and
    // the button starts at 350 - 35 = 315.
    auto* todayLabel = QzViewLayout::Label(today, "Label", "", 34, QzViewLayout::kSoftInk, {660, 60}, {-30, 120});
    todayLabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = kYesterdayKey;
    // The "0" is only there until Start writes the real value.
    page->todayCoin = QzViewLayout::Label(today, "Coin", "0", 80, QzViewLayout::kInk, {700, 130}, {0, 20});
    page->todayCoin->SetFontStyle(engine::ui::FontStyle::Bold);
    page->todayAmount = QzViewLayout::Label(today, "Amount", "", 44, QzViewLayout::kSoftInk, {700, 70}, {0, -90});
    auto* tip = QzViewLayout::Panel(today, "TipButton", {70, 70}, {350, 120}, QzViewLayout::kCard, 35);
    page->tipBtn = tip->gameObject()->AddComponent<engine::ui::Button>();
    auto* mark = QzViewLayout::Label(tip->gameObject(), "Mark", "?", 44, QzViewLayout::kSoftInk, {70, 70});
    mark->SetFontStyle(engine::ui::FontStyle::Bold);
    mark->SetRaycastTarget(false);

    // Today's bonus, withdrawable tomorrow.
    GameObject* tomorrow =
        QzViewLayout::Panel(panel, "Tomorrow", {800, 260}, {0, -90}, QzViewLayout::kCardButton, 40)->gameObject();
    auto* tomorrowLabel = QzViewLayout::Label(tomorrow, "Label", "", 34, QzViewLayout::kSoftInk, {700, 60}, {0, 85});
    tomorrowLabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = kTodayKey;
    page->tomorrowCoin = QzViewLayout::Label(tomorrow, "Coin", "0", 64, QzViewLayout::kInk, {700, 90}, {0, 5});
    page->tomorrowAmount = QzViewLayout::Label(tomorrow, "Amount", "", 40, QzViewLayout::kSoftInk, {700, 60}, {0, -80});

    // Start hides this button when nothing can be withdrawn. All positions are fixed, so the
    // buttons below do not move up.
    page->withdrawBtn = TextButton(panel, "WithdrawButton", kWithdrawKey, {520, 120}, {0, -320}, QzViewLayout::kAccent,
                                   QzViewLayout::kInk, 48);
    // This button and the next are 300 wide at -200 and 200, covering -350 to -50 and 50 to 350,
    // so they sit evenly about the centre.
    page->helpBtn = TextButton(panel, "HelpButton", kRuleKey, {300, 84}, {-200, -480}, QzViewLayout::kCardButton,
                               QzViewLayout::kSoftInk, 36);
    page->recordBtn = TextButton(panel, "RecordButton", kRecordKey, {300, 84}, {200, -480}, QzViewLayout::kCardButton,
                                 QzViewLayout::kSoftInk, 36);

    page->closeBtn = QzViewLayout::CloseButton(panel, "CloseButton", {390, 520});
}

}  // namespace Zorvik::Marlo::QzSDKExtends
