/*
 * Runs the points mall page: Start prepares the newcomer's envelope block, builds the item list,
 * picks a guide, counts the opening and asks for past withdrawals. Redeeming goes through
 * ConvertBtnClick, whose success callback books the cost on the item, the page data and the shared
 * score. Balance and items live in QzPointsMallModel and are read again through Record() rather
 * than kept; the page itself keeps the advert count and a one-use copy of the withdrawal records.
 * Withdrawal callbacks hold a Ref to the page and test it, since the page may be closed first.
 */
#include "sdk/extends/malls/QzPointsMallView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "protocol/Malls.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsAFReport.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/malls/QzPointsMallPages.h"
#include "sdk/extends/notices/QzAnnounceModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/card/QzCreditCardEntrance.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/rewards/claims/QzNoviceTaskRewardView.h"
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"
#include "sdk/rewards/guides/QzGuideView_PointsMall.h"
#include "sdk/rewards/guides/QzGuideView_PointsMall_NewUser.h"
#include "sdk/rewards/withdraw/QzWithdrawInfo.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::QzViewLayout;
using Event = SDKExtendsReportEvent;
namespace malls = wire::malls;

void Report(const char* event) { SDKExtendsReport::Report(event); }

}  // namespace

void QzPointsMallView::Start() {
    // Comes first because it switches the mask on when the envelope guide appears, and the choice
    // of guide further down depends on the mask.
    NoviceStart();
    GameLevel = UserScoreInfo::GameLevel();
    QzPointsMallModel& model = QzPointsMallModel::Instance();
    // Cleared first, so that opening the page again does not add the same items twice. The list
    // holds copies, not references into the record.
    model.newUserWithdrawItems.clear();
    if (QzWithdrawPage* record = Record())
        for (const WithdrawItems& item : record->withdrawItems)
            if (item.resetType == WithdrawItems::kNewUserResetType && item.IsOpen())
                model.newUserWithdrawItems.push_back(item);
    StartMall();

    // A visible mask means the envelope guide is up, so no second guide is laid over it. Otherwise
    // a balance above 0 picks the newcomer's guide, and anything else, a missing record included,
    // the general one.
    if (!maskObj || !maskObj->activeSelf()) {
        QzWithdrawPage* record = Record();
        if (record && record->coin > 0) {
            QzSDK::PointsMallNewUserHost host;
            host.page = gameObject();
            for (const auto& cell : GroupItemList)
                if (cell && cell->gameObject()->activeSelf()) host.GroupItemList.push_back(cell->gameObject());
            host.firstResetType = GroupItemList.empty() || !GroupItemList.front() ? 0 : GroupItemList.front()->data.resetType;
            host.convertBtn = convertBtn;
            QzSDK::QzGuideView_PointsMall_NewUser::ShowView(host);
        } else {
            QzSDK::PointsMallHost host;
            host.page = gameObject();
            host.groupCount = GroupItemList.size();
            host.cash = cash;
            QzSDK::QzGuideView_PointsMall::ShowView(host);
        }
    }
    // The count is saved before it is tested, and the announcement opens when it reaches exactly
    // 2: a stored 1 becomes 2 and shows it, a stored 2 becomes 3 and does not.
    int32_t starts = QzPointsMallModel::showTime() + 1;
    QzPointsMallModel::SetShowTime(starts);
    if (starts == 2) QzAnnounceModel::Instance().Show(nullptr);
    CheckShowRecordGuide();
}

// Sets the envelope block to one of three states: an envelope ready to withdraw, a withdrawal
// under way, or hidden. It runs in Start and again after an envelope withdrawal, so old listeners
// are removed first; otherwise one tap would fire twice.
void QzPointsMallView::NoviceStart() {
    engine::Ref<QzPointsMallView> self(this);
    if (lockBtn) {
        lockBtn->onClick().RemoveAllListeners();
        lockBtn->onClick().AddListener([self] { if (self) self->OnLockClick(); });
    }
    if (tipsBtn) {
        tipsBtn->onClick().RemoveAllListeners();
        tipsBtn->onClick().AddListener([self] { if (self) self->CloseView(); });
    }
    QzPointsMallModel& model = QzPointsMallModel::Instance();
    // Done outside the branch, so that the button has no action while a withdrawal is under way.
    if (noviceWithdrawBtn) noviceWithdrawBtn->onClick().RemoveAllListeners();
    if (model.newUserAmount && model.newUserAmount->rewardType == 1) {
        if (noviceWithdrawBtn) noviceWithdrawBtn->onClick().AddListener([self] { if (self) self->Withdraw(); });
        bool guide = engine::Prefs::GetInt(kEnvelopeGuideKey, 0) != 1;
        if (guide) {
            engine::Prefs::SetInt(kEnvelopeGuideKey, 1);
            QzSDK::QzGuideView_ButtonClick::ShowView(noviceWithdrawBtn.get(), true);
        }
        if (maskObj) maskObj->SetActive(guide);
        ShowNoviceObj(true);
        if (amountText) amountText->SetText(Symbol() + Money(model.newUserAmount->cash));
        if (noviceWithdrawBtnText) noviceWithdrawBtnText->SetText(Text(kWithdrawKey));
        if (tipsObj) tipsObj->SetActive(false);
        Report(Event::point_novice_show);
        return;
    }
    if (maskObj) maskObj->SetActive(false);
    const auto& row = model.newUserRecord;
    // Codes 2, 3 and 4 are finished, paid or failed, so the block goes. Code 0 stays with the
    // pending text, 1 and 5 with the processing text.
    if (!row || row->transferStatus == 2 || row->transferStatus == 3 || row->transferStatus == 4) {
        ShowNoviceObj(false);
        return;
    }
    if (amountText) amountText->SetText(Symbol() + Money(QzSDK::DoubleExtensions::ParseToDouble(row->amount)));
    bool processing = row->transferStatus == 1 || row->transferStatus == 5;
    if (noviceWithdrawBtnText) noviceWithdrawBtnText->SetText(Text(processing ? kGiftCardProcessingKey : kPendingKey));
    ShowNoviceObj(true);
    if (tipsObj) tipsObj->SetActive(true);
}

// The item area's top edge moves with the block, so its offset has to change in the same call as
// the visibility; toggling noviceObj alone would leave a gap or an overlap.
void QzPointsMallView::ShowNoviceObj(bool isShow) {
    if (noviceObj) noviceObj->SetActive(isShow);
    if (pointMallRect) pointMallRect->SetOffsetMax({0, isShow ? kNoviceShownTop : kNoviceHiddenTop});
}

void QzPointsMallView::Withdraw() {
    QzPointsMallModel& model = QzPointsMallModel::Instance();
    if (!model.newUserAmount) return;
    Report(Event::point_novice_withdraw_click);
    QzSDK::QzWithdrawInfo info;
    info.amount = model.newUserAmount->cash;
    info.type = QzSDK::QzWithdrawType::new_user_envelope;
    info.id = 1;
    engine::Ref<QzPointsMallView> self(this);
    // The model is updated before the page is tested, so a withdrawal that ends after the page has
    // closed is still recorded.
    QzSDK::QzWithdrawView::ShowView(info, [self, cash = info.amount] {
        QzPointsMallModel& m = QzPointsMallModel::Instance();
        // A row made here stands for the new withdrawal: with code 0, NoviceStart shows it as
        // pending without another request.
        QzInvitationAdWithdrawRecord_beanList row;
        row.transferStatus = 0;
        // Invariant decimal text, as the server's rows: the block reads it back.
        row.amount = fmt::format("{}", cash);
        m.newUserRecord = row;
        Report(Event::point_novice_withdraw_success);
        SDKExtendsAFReport::Report(Event::novice_task_withdraw_success);
        // Read before the reset below, which discards the video setting together with the
        // envelope.
        if (m.newUserAmount && m.newUserAmount->video == 1) PlayNoviceAdvert();
        m.newUserAmount.reset();
        if (!self) return;
        // The cached list lacks this withdrawal, so the next click on the records button must
        // fetch.
        self->withdrawRecord.reset();
        self->NoviceStart();
        QzSDK::PointsMallHost host;
        host.page = self->gameObject();
        host.groupCount = self->GroupItemList.size();
        host.cash = self->cash;
        QzSDK::QzGuideView_PointsMall::ShowView(host);
    });
}

// Points into the model's data, and is null while there is none. The success callback of a
// withdrawal asks again instead of keeping the pointer, as the data may have been replaced
// meanwhile.
QzWithdrawPage* QzPointsMallView::Record() const {
    auto& data = QzPointsMallModel::Instance().commonData;
    return data ? &*data : nullptr;
}

void QzPointsMallView::RefreshHead() {
    QzWithdrawPage* record = Record();
    if (!record) return;
    if (money) money->SetText(std::string(kMoneyPrefix) + Money(record->coin));
    if (cash) cash->SetText(Symbol() + Money(record->amount));
}

const QzMallPageBase::Events& QzPointsMallView::ReportEvents() const {
    static const Events events{Event::Points_Mall_clockin_click, Event::Points_Mall_invite_click, Event::Points_Mall_GO_click,
                               Event::Points_Mall_other_click};
    return events;
}

// Advert-count tasks are handled here, the rest by the base class. With adNumDaily at -1, a first
// task at 7 sets it to 7, and a later task that says 3 is changed to 7. The returned action closes
// the page if it is still there.
std::function<void()> QzPointsMallView::TaskAction(Tasks& task, int p) {
    if (task.gameCode != malls::kAdNumTask) return QzMallPageBase::TaskAction(task, p);
    // The page's advert count, once known, is every advert-count task's progress.
    if (adNumDaily == -1) adNumDaily = task.currentLevel;
    else task.currentLevel = adNumDaily;
    engine::Ref<QzPointsMallView> self(this);
    return [self] {
        Report(Event::Points_Mall_GO_click);
        if (self) self->CloseView();
    };
}

void QzPointsMallView::SendSign(std::function<void(int32_t day, bool signResult)> success) {
    QzPointsMallModel::Instance().Sign(std::move(success));
}

// Tests run from balance and limit to advert count to other tasks, and the first that fails ends
// the click. Nothing is booked here; the costs are taken in onSuccess.
void QzPointsMallView::ConvertBtnClick() {
    Report(Event::Points_Mall_claim_click);
    WithdrawItems* selected = SelectedItem();
    // Nothing selected (a tab without cells): nothing to convert.
    if (!selected) return;
    WithdrawItems& item = *selected;
    if (CannotRedeem(item, kLowBalanceKey, kLimitKey)) return;
    int adTask = -1;
    for (size_t i = 0; i < item.tasks.size(); ++i) {
        const Tasks& task = item.tasks[i];
        if (task.gameCode != malls::kAdNumTask) continue;
        // Tells how many adverts are missing: with levels 10 and currentLevel 7, {0} becomes 3. A
        // translation without {0} is shown as it is.
        if (task.currentLevel < task.levels) {
            std::string format = Text(kAdvertKey);
            std::string left = std::to_string(task.levels - task.currentLevel);
            size_t at = format.find("{0}");
            if (at != std::string::npos) format.replace(at, 3, left);
            ShowToast(format);
            return;
        }
        adTask = static_cast<int>(i);
    }
    if (TasksUnfinished(item, kTaskKey)) return;
    QzSDK::QzWithdrawInfo info = WithdrawInfoFor(item, QzSDK::QzWithdrawType::ad_rebate);
    engine::Ref<QzPointsMallView> self(this);
    // Tab and index are taken now, since the selection may change before the withdrawal ends. The
    // callback finds the item again from them and gives up if the list is gone or has become too
    // short.
    PointsMallEnum tab = pointsMallEnum;
    int index = infoIndex;
    auto onSuccess = [self, tab, index, adTask] {
        if (!self) return;
        std::vector<WithdrawItems>* items = self->ListOf(tab);
        if (!items || index >= static_cast<int>(items->size())) return;
        WithdrawItems& it = (*items)[static_cast<size_t>(index)];
        if (adTask >= 0) {
            // Spends the adverts: 12 counted with 10 needed leaves 2. adNumDaily takes the same
            // value, which TaskAction then passes on to the other advert tasks.
            Tasks& task = it.tasks[static_cast<size_t>(adTask)];
            task.currentLevel -= task.levels;
            self->adNumDaily = task.currentLevel;
        }
        QzWithdrawPage* r = self->Record();
        SDKExtendsReport::Report(Event::Points_Mall_claim_success,
                                 SDKExtendsReport::Values{{"type", std::to_string(it.type)},
                                                          {"amount", fmt::format("{}", it.amount)},
                                                          {"id", std::to_string(it.id)},
                                                          {"withdrawType", r ? r->withdrawType : std::string()}});
        it.withdrawTimes += 1;
        if (r) {
            // The tab's list can hold copies, as newUserWithdrawItems does, so entries with the
            // same id in the page data get the new count too.
            for (auto& shared : r->withdrawItems)
                if (shared.id == it.id) shared.withdrawTimes = it.withdrawTimes;
            // Cash falls by the amount and coins by amount times rate: amount 5 at rate 1000 takes
            // 5000 coins. The shared score is updated after the subtraction because it gets the
            // new balance.
            r->amount -= it.amount;
            r->coin -= it.amount * r->rate;
            UserScoreInfo::UpdateScore(r->coin);
        }
        self->isShowInfo = true;
        if (it.resetType == WithdrawItems::kNewUserResetType) {
            Report(Event::novice_task_withdraw_success);
            SDKExtendsAFReport::Report(Event::novice_task_withdraw_success);
            const auto& amount = QzSDK::QzNoviceTaskRewardView::withdrawAmount;
            if (amount && amount->video == 1) PlayNoviceAdvert();
        }
        self->withdrawRecord.reset();
        // `it` refers into the list that is passed along, so a copy keeps the item steady if the
        // list is rearranged during the refresh.
        WithdrawItems copy = it;
        self->RefreshConvert(copy, *items);
    };
    StartWithdraw(info, tab, std::move(onSuccess));
}

void QzPointsMallView::CheckShowRecordGuide() {
    // Without the key the list is fetched on each opening. It is kept even when nothing was paid,
    // so that the records button can use it; the hands appear only if some row has code 2.
    if (engine::Prefs::HasKey(kRecordGuideKey)) return;
    engine::Ref<QzPointsMallView> self(this);
    QzSDK::QzWithdrawUtils::GetWithdrawRecords(
        {QzSDK::QzWithdrawType::new_user_envelope, QzSDK::QzWithdrawType::ad_rebate},
        [self](const QzInvitationAdWithdrawRecord& record) {
            if (!self) return;
            self->withdrawRecord = record;
            bool paid = std::any_of(record.beanList.begin(), record.beanList.end(),
                                    [](const auto& row) { return row.transferStatus == 2; });
            if (!paid) return;
            if (self->withdrawRecordGuideHand) self->withdrawRecordGuideHand->SetActive(true);
            if (self->withdrawRecordGuideHand_creditcard) self->withdrawRecordGuideHand_creditcard->SetActive(true);
        },
        nullptr, false);
}

void QzPointsMallView::CatatanBtnClick() {
    Report(Event::Points_Mall_record_click);
    // The guide counts as seen only if the hand was showing, so clicks before the first paid row
    // do not use it up.
    if (withdrawRecordGuideHand && withdrawRecordGuideHand->activeSelf()) {
        engine::Prefs::SetInt(kRecordGuideKey, 1);
        withdrawRecordGuideHand->SetActive(false);
    }
    // Used once: the list is dropped after it is handed over, so the next click fetches a new one.
    if (withdrawRecord) {
        QzPointsMallRecordModel::Instance().Show(*withdrawRecord, nullptr);
        withdrawRecord.reset();
    } else {
        QzPointsMallRecordModel::Instance().Show(nullptr);
    }
}

void QzPointsMallView::OnCreditClick() {
    // Shares the key with the records button, so following either hand ends the guide for both on
    // later openings.
    if (withdrawRecordGuideHand_creditcard && withdrawRecordGuideHand_creditcard->activeSelf()) {
        engine::Prefs::SetInt(kRecordGuideKey, 1);
        withdrawRecordGuideHand_creditcard->SetActive(false);
    }
    QzSDK::QzCreditCardView::ShowView();
}

void QzPointsMallView::QuestionClick() {
    Report(Event::Points_Mall_rule_click);
    QzPointsMallRuleViewModel::Instance().Show(nullptr);
}

void QzPointsMallView::OnLockClick() { QzSDK::QzToastView::Show(Text(kLockKey), false, 2); }

void QzPointsMallView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzPointsMallView>();
    page->sceneType = ExtendsSceneType::PointsMall;
    TemplateParts parts;
    parts.titleKey = "points_mall_title";
    parts.head = [page](GameObject& header) {
        for (auto* hand : {&page->withdrawRecordGuideHand, &page->withdrawRecordGuideHand_creditcard}) {
            auto* image = QzViewLayout::Node(&header, "GuideHand", {70, 70}, {90, -50})->AddComponent<engine::ui::Image>();
            image->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Hand, 96));
            image->SetRaycastTarget(false);
            *hand = image->gameObject();
            image->gameObject()->SetActive(false);
        }
    };
    // The envelope block, over the top of the item area, whose top edge moves with it.
    parts.overArea = [page, &root](GameObject& panel, GameObject& area) {
        page->pointMallRect = area.rectTransform();
        auto* novice = QzViewLayout::Panel(&panel, "Novice", {1000, 320}, {0, 667}, engine::Color::FromRGB(0xFF7043), 40);
        page->noviceObj = novice->gameObject();
        auto* noviceTitle = QzViewLayout::Label(novice->gameObject(), "Title", "", 38, engine::Color::white(), {900, 60}, {0, 110});
        Keyed(noviceTitle, "points_mall_novice_title");
        page->amountText = QzViewLayout::Label(novice->gameObject(), "Amount", "", 80, engine::Color::white(), {900, 130}, {0, 15});
        page->amountText->SetFontStyle(engine::ui::FontStyle::Bold);
        // Built without a label key, because NoviceStart changes the text with the state; hence
        // the separate Text label.
        page->noviceWithdrawBtn =
            MakeButton(novice->gameObject(), "NoviceWithdrawBtn", {420, 90}, {0, -100}, QzViewLayout::kAccent, "");
        page->noviceWithdrawBtnText =
            QzViewLayout::Label(page->noviceWithdrawBtn->gameObject(), "Text", "", 40, QzViewLayout::kInk, {400, 90});
        page->noviceWithdrawBtnText->SetRaycastTarget(false);
        auto* tips = QzViewLayout::Panel(novice->gameObject(), "Tips", {900, 56}, {0, -160}, engine::Color(0, 0, 0, 0.25f), 28);
        Keyed(QzViewLayout::Label(tips->gameObject(), "Text", "", 28, engine::Color::white(), {880, 56}), "points_mall_novice_tips");
        page->tipsObj = tips->gameObject();
        page->tipsBtn = tips->gameObject()->AddComponent<engine::ui::Button>();
        page->lockBtn = MakeButton(novice->gameObject(), "LockBtn", {70, 70}, {440, 110}, engine::Color(1, 1, 1, 0.3f), "");
        // Dims the page without taking taps, and starts hidden; NoviceStart switches it on
        // together with the envelope guide.
        auto* mask = QzViewLayout::Cover(&root, "Mask", engine::Color(0, 0, 0, 0.35f), false);
        mask->SetRaycastTarget(false);
        page->maskObj = mask->gameObject();
        page->maskObj->SetActive(false);
    };
    BuildMallTemplate(root, *page, parts);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
