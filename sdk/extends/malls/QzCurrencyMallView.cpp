/*
 * Fills the shared mall page with the currency mall's balance, reports and redemption rules. Start
 * sets the page's options and hands over to StartMall, which builds the tabs and selects an offer.
 * A tap on convert checks the selected offer, starts the withdrawal and, on success, comes back
 * through Redeemed, which counts it, lowers the balance and redraws. The model's page record is
 * shared state: the base reads it through Record, and Redeemed writes the new figures into it
 * before the redraw.
 */
#include "sdk/extends/malls/QzCurrencyMallView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/LanguageManager.h"
#include "protocol/Malls.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/SDKExtendsAFReport.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/malls/QzCurrencyMallModel.h"
#include "sdk/extends/malls/QzCurrencyMallRecordModel.h"
#include "sdk/extends/malls/QzPointsMallPages.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/claims/QzNoviceTaskRewardView.h"
#include "sdk/rewards/withdraw/QzWithdrawInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using Event = SDKExtendsReportEvent;
namespace malls = wire::malls;

// Zero, negative, NaN and infinite exchanges count as unpriced, the same test CashOf applies.
bool Priced(double exchange) { return exchange > 0 && std::isfinite(exchange); }

}  // namespace

QzWithdrawPage* QzCurrencyMallView::Record() const {
    auto& data = QzCurrencyMallModel::Instance().commonData;
    return data ? &*data : nullptr;
}

const QzMallPageBase::Events& QzCurrencyMallView::ReportEvents() const {
    static const Events events{Event::Current_Mall_clockin_click, Event::Current_Mall_invite_click, Event::Current_Mall_GO_click,
                               Event::Current_Mall_other_click};
    return events;
}

void QzCurrencyMallView::Start() {
    // Both fields must be set before StartMall, because it ends by selecting the first offer, and
    // that already reads them in RefreshTaskInfo and TaskAction.
    panelBeforeRows_ = true;
    GameLevel = QzCurrencyMallModel::GameLevel();
    StartMall();
}

void QzCurrencyMallView::RefreshHead() {
    if (money)
        money->SetText(Text(kMoneyKey) +
                       Money(QzCurrencyMallModel::GameCoin() * QzCurrencyMallModel::GameCoinShowRate()));
    if (QzWithdrawPage* record = Record())
        if (cash) cash->SetText(Symbol() + Money(record->amount));
}

// An unpriced record makes an offer low even if its unCheck flag would skip the base's comparison.
// With no record at all the base decides, and it answers false.
bool QzCurrencyMallView::LowBalance(const WithdrawItems& item) const {
    QzWithdrawPage* record = Record();
    if (record && !Priced(record->exchange)) return true;
    return QzMallPageBase::LowBalance(item);
}

void QzCurrencyMallView::SendSign(std::function<void(int32_t day, bool signResult)> success) {
    QzCurrencyMallModel::Instance().Sign(std::move(success));
}

void QzCurrencyMallView::LayoutTaskPanel() {
    // A run still waiting from an earlier selection is dropped, so two runs cannot switch the
    // layout group on and off against each other. If it is stopped while the group is off, the new
    // run turns the group on again at its end.
    if (layout_) StopCoroutine(layout_);
    layout_ = StartCoroutine(De());
}

// The first wait lets the row changes of this frame take effect before Layout measures them. The
// group is then off for one frame and on again for the next.
engine::Task QzCurrencyMallView::De() {
    co_await engine::NextFrame();
    Layout();
    if (taskGroupContentVL) taskGroupContentVL->SetEnabled(false);
    co_await engine::NextFrame();
    if (taskGroupContentVL) taskGroupContentVL->SetEnabled(true);
}

void QzCurrencyMallView::ConvertBtnClick() {
    SDKExtendsReport::Report(Event::Current_Mall_claim_click);
    WithdrawItems* selected = SelectedItem();
    if (!selected) return;
    WithdrawItems& item = *selected;
    // The checks stop at the first failure, so one tap shows one message: unfinished tasks come
    // before a low balance, and that before a used-up limit.
    if (TasksUnfinished(item, kTaskKey) || CannotRedeem(item, kLowBalanceKey, kLimitKey)) return;
    QzSDK::QzWithdrawInfo info = WithdrawInfoFor(item, QzSDK::QzWithdrawType::custom_withdraw);
    engine::Ref<QzCurrencyMallView> self(this);
    // The tab and index are copied now because the player may select something else before the
    // withdrawal succeeds, and Redeemed must count the offer that was paid.
    PointsMallEnum tab = pointsMallEnum;
    int index = infoIndex;
    auto onSuccess = [self, tab, index] {
        if (self) self->Redeemed(tab, index);
    };
    StartWithdraw(info, tab, std::move(onSuccess));
}

void QzCurrencyMallView::Redeemed(PointsMallEnum tab, int32_t index) {
    std::vector<WithdrawItems>* items = ListOf(tab);
    // The callback arrives later, so the position is checked against the list again. The none tab
    // has no list and ends here too.
    if (!items || index < 0 || index >= static_cast<int>(items->size())) return;
    WithdrawItems& it = (*items)[static_cast<size_t>(index)];
    QzWithdrawPage* r = Record();
    SDKExtendsReport::Report(Event::Current_Mall_claim_success,
                             SDKExtendsReport::Values{{"type", std::to_string(it.type)},
                                                      {"amount", fmt::format("{}", it.amount)},
                                                      {"id", std::to_string(it.id)},
                                                      {"withdrawType", r ? r->withdrawType : std::string()}});
    // The tab lists hold copies of the record's offers. The new count is therefore written to this
    // copy and, by matching id, to the record's entry, or the two would disagree.
    it.withdrawTimes += 1;
    double exchange = r ? r->exchange : 0;
    double rate = QzCurrencyMallModel::GameCoinRate();
    if (r)
        for (auto& shared : r->withdrawItems)
            if (shared.id == it.id) shared.withdrawTimes = it.withdrawTimes;
    // The payout has been made: its coins are spent, down to none when the balance no
    // longer covered it (an offer that skips the balance check).
    double spent = Priced(exchange) ? it.amount / exchange * rate : 0;
    QzCurrencyMallModel::SetGameCoin(std::max(0.0, QzCurrencyMallModel::GameCoin() - spent));
    // The record follows the new balance before RefreshConvert runs, since the head's cash text
    // and the base's LowBalance both read record->amount.
    if (r) {
        r->coin = QzCurrencyMallModel::GameCoin() / rate;
        r->amount = QzCurrencyMallModel::CashOf(r->coin, exchange);
    }
    isShowInfo = true;
    if (it.resetType == WithdrawItems::kNewUserResetType) {
        SDKExtendsReport::Report(Event::novice_task_withdraw_success);
        SDKExtendsAFReport::Report(Event::novice_task_withdraw_success);
        // The new-user offer plays its extra advert only when a novice withdraw amount is held and
        // its video field is 1.
        const auto& amount = QzSDK::QzNoviceTaskRewardView::withdrawAmount;
        if (amount && amount->video == 1) PlayNoviceAdvert();
    }
    WithdrawItems copy = it;
    RefreshConvert(copy, *items);
}

void QzCurrencyMallView::CatatanBtnClick() {
    SDKExtendsReport::Report(Event::Current_Mall_record_click);
    QzCurrencyMallRecordModel::Instance().Show(static_cast<int32_t>(QzSDK::QzWithdrawType::custom_withdraw));
}

void QzCurrencyMallView::QuestionClick() {
    // The malls share the rules page and its event.
    SDKExtendsReport::Report(Event::Points_Mall_rule_click);
    QzPointsMallRuleViewModel::Instance().Show(nullptr);
}

void QzCurrencyMallView::OnCreditClick() { QzSDK::QzCreditCardView::ShowView(); }

void QzCurrencyMallView::BuildTemplate(engine::GameObject& root) {
    QzSDK::QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzCurrencyMallView>();
    page->sceneType = ExtendsSceneType::CurrencyMall;
    TemplateParts parts;
    parts.titleKey = kTitleKey;
    // Room for the title's longer translations, up to the records button.
    parts.titleFont = 44;
    parts.titleSize = {440, 100};
    parts.titleAt = {-290, 0};
    BuildMallTemplate(root, *page, parts);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
