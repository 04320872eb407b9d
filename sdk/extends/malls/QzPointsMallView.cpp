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

constexpr float kWidth = 1000;
constexpr float kRowHeight = 330;
constexpr float kCellWidth = 300;
constexpr float kTaskRowHeight = 120;
constexpr float kTaskPanelPad = 60;

std::string Text(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

std::string Symbol() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    return login ? login->accountDto.symbol : std::string();
}

std::string Money(double value) { return QzSDK::DoubleExtensions::ToCurrencyString(value, true); }

void Report(const char* event) { SDKExtendsReport::Report(event); }

QzSDK::AdModel::Actions NoActions() {
    QzSDK::AdModel::Actions none;
    for (auto type : {QzSDK::adCallbackType::loadShow, QzSDK::adCallbackType::loadFail,
                      QzSDK::adCallbackType::willShowFail, QzSDK::adCallbackType::playFinish,
                      QzSDK::adCallbackType::rewardFinish, QzSDK::adCallbackType::close})
        none[type] = [] {};
    return none;
}

void PlayNoviceAdvert() {
    QzSDK::AdModel::Play(QzPointsMallView::kNovicePlacement, QzSDK::AdType::reward, QzSDK::BannerType::size_smart,
                         NoActions());
}

engine::ui::Button* MakeButton(GameObject* parent, const char* name, engine::Vector2 size, engine::Vector2 at,
                               engine::Color color, const std::string& label, int fontSize = 40,
                               engine::Color ink = QzViewLayout::kInk) {
    auto* face = QzViewLayout::Panel(parent, name, size, at, color, std::min(size.x, size.y) / 2);
    auto* button = face->gameObject()->AddComponent<engine::ui::Button>();
    if (!label.empty()) {
        auto* text = QzViewLayout::Label(face->gameObject(), "Text", label, fontSize, ink, size);
        text->SetFontStyle(engine::ui::FontStyle::Bold);
        text->SetRaycastTarget(false);
    }
    return button;
}

void Keyed(engine::ui::Text* text, const char* key) { text->gameObject()->AddComponent<LanguageText>()->LanguageKey = key; }

// One cell of a row: its face (the tap), selection frame and price.
template <typename Cell>
Cell* BuildCell(GameObject* row, int k) {
    GameObject* node = QzViewLayout::Node(row, "Cell" + std::to_string(k), {kCellWidth, kRowHeight - 30},
                                          {(k - 1) * (kCellWidth + 25), 0});
    auto* cell = node->AddComponent<Cell>();
    auto* face = QzViewLayout::Panel(node, "Bg", {kCellWidth, kRowHeight - 30}, {0, 0}, engine::Color::FromRGB(0xEDE4F2), 28);
    cell->bg = face->gameObject()->AddComponent<engine::ui::Button>();
    auto* frame = QzViewLayout::Panel(node, "Select", {kCellWidth + 12, kRowHeight - 18}, {0, 0},
                                      engine::Color(1.0f, 0.70f, 0.0f, 0.35f), 32);
    frame->SetRaycastTarget(false);
    cell->select = frame->gameObject();
    cell->cash = QzViewLayout::Label(node, "Cash", "", 48, QzViewLayout::kInk, {kCellWidth, 70}, {0, -80});
    cell->cash->SetFontStyle(engine::ui::FontStyle::Bold);
    cell->cash->SetRaycastTarget(false);
    return cell;
}

void BuildRowBase(GameObject& row) {
    row.rectTransform()->SetSizeDelta({kWidth, kRowHeight});
    row.AddComponent<engine::ui::LayoutElement>()->preferredHeight = kRowHeight;
}

void BuildMoneyRow(GameObject& row) {
    BuildRowBase(row);
    for (int k = 0; k < 3; ++k) {
        auto* cell = BuildCell<MoneyGroupItem>(&row, k);
        GameObject* node = cell->gameObject();
        cell->bgIcon = cell->bg->gameObject()->GetComponent<engine::ui::Image>();
        cell->des = QzViewLayout::Label(node, "Des", "", 30, QzViewLayout::kSoftInk, {kCellWidth, 50}, {0, 90});
        Keyed(cell->des.get(), "points_mall_times_left");
        cell->des1 = QzViewLayout::Label(node, "Des1", "", 34, engine::Color::FromRGB(0xE65100), {kCellWidth, 50}, {0, 90});
        Keyed(cell->des1.get(), "points_mall_new_user");
        cell->count = QzViewLayout::Label(node, "Count", "", 44, QzViewLayout::kInk, {kCellWidth, 60}, {0, 30});
        for (auto* t : {cell->des.get(), cell->des1.get(), cell->count.get()}) t->SetRaycastTarget(false);
    }
}

void BuildIconCell(BaseMallTaskGroupItem* cell, engine::Ref<engine::ui::Image>& icon) {
    auto* image = QzViewLayout::Node(cell->gameObject(), "Icon", {120, 120}, {0, 50})->AddComponent<engine::ui::Image>();
    image->SetRaycastTarget(false);
    icon = image;
}

void BuildCardRow(GameObject& row) {
    BuildRowBase(row);
    for (int k = 0; k < 3; ++k) {
        auto* cell = BuildCell<CardGroupItem>(&row, k);
        BuildIconCell(cell, cell->icon);
    }
}

void BuildGoodsRow(GameObject& row) {
    BuildRowBase(row);
    for (int k = 0; k < 3; ++k) {
        auto* cell = BuildCell<GoodsGroupItem>(&row, k);
        BuildIconCell(cell, cell->icon);
        cell->name = QzViewLayout::Label(cell->gameObject(), "Name", "", 30, QzViewLayout::kSoftInk, {kCellWidth, 50}, {0, -25});
        cell->name->SetRaycastTarget(false);
    }
}

void BuildTaskRow(GameObject& row) {
    row.rectTransform()->SetSizeDelta({kWidth - 60, kTaskRowHeight});
    row.AddComponent<engine::ui::LayoutElement>()->preferredHeight = kTaskRowHeight;
    auto* item = row.AddComponent<PointsMallTaskInfoItem>();
    item->taskInfo = QzViewLayout::Label(&row, "TaskInfo", "", 36, QzViewLayout::kInk, {620, kTaskRowHeight}, {-140, 0},
                                         engine::ui::TextAnchor::MiddleLeft);
    item->taskInfo->SetRaycastTarget(false);
    item->taskBtn = MakeButton(&row, "TaskBtn", {220, 86}, {340, 0}, QzViewLayout::kAccent, "");
    GameObject* btn = item->taskBtn->gameObject();
    struct Mark {
        const char* name;
        const char* key;
    };
    for (Mark m : {Mark{PointsMallTaskInfoItem::kGoMark, "points_mall_go"}, Mark{PointsMallTaskInfoItem::kSignMark, "points_mall_sign"},
                   Mark{PointsMallTaskInfoItem::kSignedMark, "points_mall_signed"}}) {
        auto* text = QzViewLayout::Label(btn, m.name, "", 36, QzViewLayout::kInk, {220, 86});
        text->SetFontStyle(engine::ui::FontStyle::Bold);
        text->SetRaycastTarget(false);
        Keyed(text, m.key);
    }
}

}  // namespace

QzWithdrawPage* QzPointsMallView::Record() const {
    auto& data = QzPointsMallModel::Instance().commonData;
    return data ? &*data : nullptr;
}

std::vector<WithdrawItems>* QzPointsMallView::ListOf(PointsMallEnum tab) {
    switch (tab) {
        case PointsMallEnum::Money: return &moneyDatas;
        case PointsMallEnum::GiftCard: return &cardDatas;
        case PointsMallEnum::Goods: return &goodsDatas;
        default: return nullptr;
    }
}

void QzPointsMallView::Start() {
    NoviceStart();
    // Below a notch the head moves down clear of it.
    if (static_cast<int>(engine::Application::screenHeight() - engine::Application::safeArea().yMax()) != 0)
        if (engine::Transform* header = transform()->Find("Panel/Header")) {
            auto* rect = header->gameObject()->rectTransform();
            rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0, kNotchOffset});
        }
    GameLevel = UserScoreInfo::GameLevel();
    QzPointsMallModel& model = QzPointsMallModel::Instance();
    model.newUserWithdrawItems.clear();
    if (QzWithdrawPage* record = Record())
        for (const WithdrawItems& item : record->withdrawItems) {
            if (item.resetType == WithdrawItems::kNewUserResetType && item.IsOpen())
                model.newUserWithdrawItems.push_back(item);
            if (item.type == WithdrawItems::kGoods) goodsDatas.push_back(item);
            else if (item.type == WithdrawItems::kGiftCard) cardDatas.push_back(item);
            else if (item.type == WithdrawItems::kMoney) moneyDatas.push_back(item);
        }
    engine::Ref<QzPointsMallView> self(this);
    auto wire = [self](engine::ui::Button* button, void (QzPointsMallView::*fn)()) {
        if (button) button->onClick().AddListener([self, fn] { if (self) (self.get()->*fn)(); });
    };
    wire(close.get(), &QzPointsMallView::CloseView);
    wire(recordBtn.get(), &QzPointsMallView::CatatanBtnClick);
    wire(convertBtn.get(), &QzPointsMallView::ConvertBtnClick);
    wire(question.get(), &QzPointsMallView::QuestionClick);
    wire(creditCardBtn.get(), &QzPointsMallView::OnCreditClick);
    wire(sendEmailBtn.get(), &QzPointsMallView::OnSendEmail);
    struct Tab {
        engine::ui::Button* button;
        const char* event;
        PointsMallEnum tab;
        bool shown;
    };
    for (Tab t : {Tab{MoneyBtn.get(), Event::Points_Mall_money_click, PointsMallEnum::Money, true},
                  Tab{GiftBtn.get(), Event::Points_Mall_giftcard_click, PointsMallEnum::GiftCard, !cardDatas.empty()},
                  Tab{GoodsBtn.get(), Event::Points_Mall_goods_click, PointsMallEnum::Goods, !goodsDatas.empty()}}) {
        if (!t.button) continue;
        t.button->gameObject()->SetActive(t.shown);
        t.button->onClick().AddListener([self, t] {
            if (!self) return;
            Report(t.event);
            self->TapsBtnClick(t.tab);
        });
    }
    auto mark = [](engine::ui::Button* b) -> GameObject* {
        engine::Transform* t = b ? b->transform()->Find(kSelectMark) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    MoneyBtnSelect = mark(MoneyBtn.get());
    GiftBtnSelect = mark(GiftBtn.get());
    GoodsBtnSelect = mark(GoodsBtn.get());
    ShowCreditCard();
    RefreshHead();
    TapsBtnClick(PointsMallEnum::Money);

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
    int32_t starts = QzPointsMallModel::showTime() + 1;
    QzPointsMallModel::SetShowTime(starts);
    if (starts == 2) QzAnnounceModel::Instance().Show(nullptr);
    CheckShowRecordGuide();
}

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
    QzSDK::QzWithdrawView::ShowView(info, [self, cash = info.amount] {
        QzPointsMallModel& m = QzPointsMallModel::Instance();
        QzInvitationAdWithdrawRecord_beanList row;
        row.transferStatus = 0;
        // Invariant decimal text, as the server's rows: the block reads it back.
        row.amount = fmt::format("{}", cash);
        m.newUserRecord = row;
        Report(Event::point_novice_withdraw_success);
        SDKExtendsAFReport::Report(Event::novice_task_withdraw_success);
        if (m.newUserAmount && m.newUserAmount->video == 1) PlayNoviceAdvert();
        m.newUserAmount.reset();
        if (!self) return;
        self->withdrawRecord.reset();
        self->NoviceStart();
        QzSDK::PointsMallHost host;
        host.page = self->gameObject();
        host.groupCount = self->GroupItemList.size();
        host.cash = self->cash;
        QzSDK::QzGuideView_PointsMall::ShowView(host);
    });
}

void QzPointsMallView::RefreshHead() {
    QzWithdrawPage* record = Record();
    if (!record) return;
    if (money) money->SetText(std::string(kMoneyPrefix) + Money(record->coin));
    if (cash) cash->SetText(Symbol() + Money(record->amount));
}

void QzPointsMallView::ShowCreditCard() {
    bool card = QzCreditCardEntrance::IsCardCurrency() && pointsMallEnum == PointsMallEnum::Money;
    if (creditCardBtn) creditCardBtn->gameObject()->SetActive(card);
    if (recordBtn) recordBtn->gameObject()->SetActive(!card);
}

void QzPointsMallView::TapsBtnClick(PointsMallEnum tab) {
    if (tab == pointsMallEnum) return;
    infoIndex = -1;
    isShowInfo = false;
    if (MoneyBtnSelect) MoneyBtnSelect->SetActive(tab == PointsMallEnum::Money);
    if (GiftBtnSelect) GiftBtnSelect->SetActive(tab == PointsMallEnum::GiftCard);
    if (GoodsBtnSelect) GoodsBtnSelect->SetActive(tab == PointsMallEnum::Goods);
    RefreshPointsMallContent(tab);
    bool any = false;
    for (const auto& cell : GroupItemList) any = any || (cell && cell->gameObject()->activeSelf());
    if (any && GroupItemList.front() && GroupItemList.front()->clickAction) GroupItemList.front()->clickAction();
    else if (taskInfo) taskInfo->SetActive(false);
    if (body) body->SetVerticalNormalizedPosition(1);
    ShowCreditCard();
}

void QzPointsMallView::RefreshPointsMallContent(PointsMallEnum tab) {
    pointsMallEnum = tab;
    InitPointsMallContent(tab);
}

GameObject* QzPointsMallView::TakeRow(PointsMallEnum tab, size_t r) {
    std::vector<engine::Ref<GameObject>>* rows = tab == PointsMallEnum::Money      ? &moneyGroupList
                                                 : tab == PointsMallEnum::GiftCard ? &cardGroupList
                                                                                   : &goodsGroupList;
    const engine::TemplateBuilder& build = tab == PointsMallEnum::Money      ? moneyGroup
                                           : tab == PointsMallEnum::GiftCard ? cardGroup
                                                                             : goodsGroup;
    if (r < rows->size() && (*rows)[r]) return (*rows)[r].get();
    GameObject* row = build && Content ? engine::Instantiate(build, Content->transform(), false, "Group") : nullptr;
    if (!row) return nullptr;
    if (r < rows->size()) (*rows)[r] = row;
    else rows->push_back(row);
    return row;
}

void QzPointsMallView::InitPointsMallContent(PointsMallEnum tab) {
    for (auto* rows : {&moneyGroupList, &cardGroupList, &goodsGroupList})
        for (auto& row : *rows)
            if (row) row->SetActive(false);
    GroupItemList.clear();
    std::vector<WithdrawItems>* list = ListOf(tab);
    if (!list) return;
    size_t rowsTaken = 0;
    int p = 0;
    engine::Ref<QzPointsMallView> self(this);
    for (size_t index = 0; index < list->size(); ++index) {
        const WithdrawItems& item = (*list)[index];
        if (!item.IsOpen()) continue;
        if (static_cast<size_t>(p) >= GroupItemList.size()) {
            GameObject* row = TakeRow(tab, rowsTaken);
            if (!row) return;
            row->SetActive(true);
            row->transform()->SetSiblingIndex(static_cast<int>(rowsTaken));
            ++rowsTaken;
            for (int k = 0; k < row->transform()->childCount(); ++k) {
                auto* cell = row->transform()->GetChild(k)->gameObject()->GetComponent<BaseMallTaskGroupItem>();
                if (!cell) continue;
                cell->gameObject()->SetActive(false);
                GroupItemList.push_back(cell);
            }
        }
        BaseMallTaskGroupItem* cell = GroupItemList[static_cast<size_t>(p)].get();
        cell->gameObject()->SetActive(true);
        cell->data = item;
        cell->itemIndex = static_cast<int32_t>(index);
        int at = p, position = static_cast<int>(index);
        cell->Init([self, at, position] {
            if (!self) return;
            self->showIndex = at;
            self->TaskItemInit(at, position);
            self->RefreshTaskInfo(at);
            self->RefreshTaskBtnState(at);
        });
        cell->ButtonState(false);
        ++p;
    }
}

void QzPointsMallView::TaskItemInit(int p, int index) {
    if (p < 0 || p >= static_cast<int>(GroupItemList.size())) return;
    BaseMallTaskGroupItem* cell = GroupItemList[static_cast<size_t>(p)].get();
    if (index == infoIndex && isShowInfo) {
        isShowInfo = false;
        showIndex = -1;
        if (convertBtn) convertBtn->SetInteractable(false);
        if (taskInfo) taskInfo->SetActive(false);
        if (cell) cell->ButtonState(false);
        return;
    }
    isShowInfo = true;
    if (convertBtn) convertBtn->SetInteractable(true);
    if (cell) cell->ButtonState(true);
    infoIndex = index;
    ShowTaskInfo();
    for (int k = 0; k < 3; ++k)
        if (arrows[k]) arrows[k]->SetActive(p % 3 == k);
    int position = (p + 1 + 2) / 3;
    if (taskInfo && taskInfo->transform()->GetSiblingIndex() != position) taskInfo->transform()->SetSiblingIndex(position);
}

void QzPointsMallView::RefreshTaskBtnState(int p) {
    for (size_t i = 0; i < GroupItemList.size(); ++i)
        if (static_cast<int>(i) != p && GroupItemList[i]) GroupItemList[i]->ButtonState(false);
}

void QzPointsMallView::ShowTaskInfo() {
    if (taskInfo) taskInfo->SetActive(true);
}

bool QzPointsMallView::LowBalance(const WithdrawItems& item) const {
    QzWithdrawPage* record = Record();
    return item.unCheck != 1 && record && record->amount < item.amount;
}

void QzPointsMallView::RefreshTaskInfo(int p) {
    std::vector<WithdrawItems>* list = ListOf(pointsMallEnum);
    WithdrawItems* item = list && infoIndex >= 0 && infoIndex < static_cast<int>(list->size())
                              ? &(*list)[static_cast<size_t>(infoIndex)]
                              : nullptr;
    for (auto& row : taskInfoItemList)
        if (row && row->gameObject()->activeSelf()) row->gameObject()->SetActive(false);
    if (!item || item->tasks.empty()) {
        if (taskInfo) taskInfo->SetActive(false);
        return;
    }
    QzWithdrawPage* record = Record();
    bool sign = record && record->sign;
    engine::Ref<QzPointsMallView> self(this);
    for (size_t i = 0; i < item->tasks.size(); ++i) {
        Tasks& task = item->tasks[i];
        if (i >= taskInfoItemList.size()) {
            GameObject* go = taskInfoItem && taskGroupContent
                                 ? engine::Instantiate(taskInfoItem, taskGroupContent->transform(), false, "TaskInfoItem")
                                 : nullptr;
            if (!go) break;
            taskInfoItemList.push_back(go->GetComponent<PointsMallTaskInfoItem>());
        }
        PointsMallTaskInfoItem* row = taskInfoItemList[i].get();
        if (!row) break;
        row->gameObject()->SetActive(true);
        std::function<void()> action;
        if (task.gameCode == malls::kSignTask) {
            action = [self, p] {
                if (!self) return;
                self->SignClick([self, p](int32_t index, bool accepted) {
                    if (!self || !accepted) return;
                    self->isShowInfo = false;
                    if (QzWithdrawPage* r = self->Record()) r->sign = true;
                    self->TaskItemInit(p, index);
                    self->RefreshTaskInfo(p);
                });
            };
        } else if (task.gameCode == malls::kInviteTask) {
            action = [self] {
                Report(Event::Points_Mall_invite_click);
                if (self) self->CloseView();
                QzExtendsEntrance::Open(ExtendsSceneType::FriendRebate);
                QzExtendsEntrance::Open(ExtendsSceneType::OldInvited);
            };
        } else if (task.gameCode == malls::kGameLevelTask || task.gameCode == malls::kAdNumTask) {
            if (task.gameCode == malls::kGameLevelTask) task.currentLevel = GameLevel;
            else if (adNumDaily == -1) adNumDaily = task.currentLevel;
            else task.currentLevel = adNumDaily;
            action = [self] {
                Report(Event::Points_Mall_GO_click);
                if (self) self->CloseView();
            };
        } else {
            action = [self] {
                Report(Event::Points_Mall_other_click);
                if (self) self->CloseView();
            };
        }
        row->Init(task, sign, std::move(action));
        if (LowBalance(*item) || task.currentLevel < task.levels) break;
    }
    Layout();
}

void QzPointsMallView::Layout() {
    if (!taskInfo || !taskGroupContent) return;
    int shown = 0;
    for (auto& row : taskInfoItemList) shown += row && row->gameObject()->activeSelf();
    float h = shown * kTaskRowHeight;
    taskGroupContent->rectTransform()->SetSizeDelta({kWidth - 60, h});
    taskGroupContent->rectTransform()->SetAnchoredPosition({0, -kTaskPanelPad / 4});
    taskInfo->rectTransform()->SetSizeDelta({kWidth, h + kTaskPanelPad});
    if (auto* element = taskInfo->GetComponent<engine::ui::LayoutElement>()) element->preferredHeight = h + kTaskPanelPad;
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(taskGroupContent->rectTransform());
    if (Content) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(Content->rectTransform());
}

void QzPointsMallView::SignClick(std::function<void(int32_t, bool)> success) {
    Report(Event::Points_Mall_clockin_click);
    auto watched = std::make_shared<bool>(false);
    engine::Ref<QzPointsMallView> self(this);
    QzSDK::AdModel::Actions actions = NoActions();
    actions[QzSDK::adCallbackType::playFinish] = [watched] { *watched = true; };
    actions[QzSDK::adCallbackType::rewardFinish] = [watched] { *watched = true; };
    actions[QzSDK::adCallbackType::close] = [watched, self, success] {
        if (!*watched) return;
        QzPointsMallModel::Instance().Sign([self, success](int32_t day, bool signResult) {
            if (!self) return;
            if (QzWithdrawPage* record = self->Record())
                for (auto& item : record->withdrawItems)
                    for (auto& task : item.tasks)
                        if (task.gameCode == malls::kSignTask) task.currentLevel = day;
            for (auto* list : {&self->moneyDatas, &self->cardDatas, &self->goodsDatas})
                for (auto& item : *list)
                    for (auto& task : item.tasks)
                        if (task.gameCode == malls::kSignTask) task.currentLevel = day;
            if (success) success(self->infoIndex, signResult);
        });
    };
    QzSDK::AdModel::Play(kAdPlacement, QzSDK::AdType::reward, QzSDK::BannerType::size_smart, std::move(actions));
}

void QzPointsMallView::ShowToast(const std::string& text) {
    if (toastText) toastText->SetText(text);
    if (toast) toast->SetActive(true);
    engine::Ref<QzPointsMallView> self(this);
    StartCoroutine(WaitToDo([self] { if (self && self->toast) self->toast->SetActive(false); }, kToastSeconds));
}

engine::Task QzPointsMallView::WaitToDo(std::function<void()> action, double seconds) {
    co_await engine::Seconds(seconds);
    if (action) action();
}

void QzPointsMallView::ConvertBtnClick() {
    Report(Event::Points_Mall_claim_click);
    std::vector<WithdrawItems>* list = ListOf(pointsMallEnum);
    // Nothing selected (a tab without cells): nothing to convert.
    if (!list || infoIndex < 0 || infoIndex >= static_cast<int>(list->size())) return;
    WithdrawItems& item = (*list)[static_cast<size_t>(infoIndex)];
    if (LowBalance(item)) {
        ShowToast(Text(kLowBalanceKey));
        return;
    }
    if (!item.IsOpen()) {
        ShowToast(Text(kLimitKey));
        return;
    }
    int adTask = -1;
    for (size_t i = 0; i < item.tasks.size(); ++i) {
        const Tasks& task = item.tasks[i];
        if (task.gameCode != malls::kAdNumTask) continue;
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
    for (const Tasks& task : item.tasks) {
        int32_t progress = task.gameCode == malls::kGameLevelTask ? GameLevel : task.currentLevel;
        if (progress < task.levels) {
            ShowToast(Text(kTaskKey));
            return;
        }
    }
    QzWithdrawPage* record = Record();
    QzSDK::QzWithdrawInfo info;
    info.amount = item.amount;
    info.type = QzSDK::QzWithdrawType::ad_rebate;
    info.id = item.id;
    info.withdrawType = record ? record->withdrawType : std::string();
    info.payIcon = record ? record->withdrawTypeIcon : std::string();
    engine::Ref<QzPointsMallView> self(this);
    PointsMallEnum tab = pointsMallEnum;
    int index = infoIndex;
    auto onSuccess = [self, tab, index, adTask] {
        if (!self) return;
        std::vector<WithdrawItems>* items = self->ListOf(tab);
        if (!items || index >= static_cast<int>(items->size())) return;
        WithdrawItems& it = (*items)[static_cast<size_t>(index)];
        if (adTask >= 0) {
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
            for (auto& shared : r->withdrawItems)
                if (shared.id == it.id) shared.withdrawTimes = it.withdrawTimes;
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
        WithdrawItems copy = it;
        self->RefreshConvert(copy, *items);
    };
    if (tab == PointsMallEnum::Money) {
        QzSDK::QzWithdrawView::ShowView(info, onSuccess);
        return;
    }
    Report(Event::Points_Mall_information_click);
    QzConfirmInformationModel::Instance().SetShowType(tab, info, onSuccess);
    QzConfirmInformationModel::Instance().Show(nullptr);
}

void QzPointsMallView::RefreshConvert(const WithdrawItems& item, std::vector<WithdrawItems>& list) {
    isShowInfo = false;
    InitPointsMallContent(pointsMallEnum);
    if (!item.IsOpen()) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].IsOpen()) {
                infoIndex = static_cast<int32_t>(i);
                break;
            }
        for (size_t i = 0; i < GroupItemList.size(); ++i)
            if (GroupItemList[i] && infoIndex >= 0 && GroupItemList[i]->data.id == list[static_cast<size_t>(infoIndex)].id) {
                showIndex = static_cast<int32_t>(i);
                break;
            }
    }
    TaskItemInit(showIndex, infoIndex);
    RefreshTaskInfo(showIndex);
    RefreshTaskBtnState(showIndex);
    RefreshHead();
}

void QzPointsMallView::CheckShowRecordGuide() {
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
    if (withdrawRecordGuideHand && withdrawRecordGuideHand->activeSelf()) {
        engine::Prefs::SetInt(kRecordGuideKey, 1);
        withdrawRecordGuideHand->SetActive(false);
    }
    if (withdrawRecord) {
        QzPointsMallRecordModel::Instance().Show(*withdrawRecord, nullptr);
        withdrawRecord.reset();
    } else {
        QzPointsMallRecordModel::Instance().Show(nullptr);
    }
}

void QzPointsMallView::OnCreditClick() {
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

void QzPointsMallView::OnSendEmail() { QzQuestionViewModel::Instance().Show(nullptr); }

void QzPointsMallView::OnLockClick() { QzSDK::QzToastView::Show(Text(kLockKey), false, 2); }

void QzPointsMallView::CloseView() {
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

}  // namespace Zorvik::Marlo::QzSDKExtends

namespace Zorvik::Marlo::QzSDKExtends {

void QzPointsMallView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzPointsMallView>();
    page->sceneType = ExtendsSceneType::PointsMall;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    auto* panelImage = QzViewLayout::Panel(&root, "Panel", {1060, 1880}, {0, 0}, QzViewLayout::kCard, 48);
    GameObject* panel = panelImage->gameObject();

    // The head: title, close, the coins and their cash value, records / card, rules, support.
    GameObject* header = QzViewLayout::Node(panel, "Header", {1060, 100}, {0, 890});
    auto* title = QzViewLayout::Label(header, "Title", "", 50, QzViewLayout::kInk, {380, 100}, {-320, 0});
    title->SetFontStyle(engine::ui::FontStyle::Bold);
    Keyed(title, "points_mall_title");
    page->close = MakeButton(header, "Close", {84, 84}, {470, 0}, QzViewLayout::kCardButton, "");
    auto* cross = QzViewLayout::Node(page->close->gameObject(), "Icon", {44, 44})->AddComponent<engine::ui::Image>();
    cross->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
    cross->SetColor(QzViewLayout::kSoftInk);
    cross->SetRaycastTarget(false);
    page->recordBtn = MakeButton(header, "RecordBtn", {180, 76}, {40, 0}, QzViewLayout::kCardButton, "", 30);
    Keyed(QzViewLayout::Label(page->recordBtn->gameObject(), "Label", "", 32, QzViewLayout::kInk, {200, 80}), "points_mall_records");
    page->creditCardBtn = MakeButton(header, "CreditCardBtn", {180, 76}, {40, 0}, QzViewLayout::kCardButton, "", 30);
    Keyed(QzViewLayout::Label(page->creditCardBtn->gameObject(), "Label", "", 32, QzViewLayout::kInk, {200, 80}), "points_mall_card");
    page->question = MakeButton(header, "Question", {76, 76}, {180, 0}, QzViewLayout::kCardButton, "?", 44);
    page->sendEmailBtn = MakeButton(header, "SendEmailBtn", {180, 76}, {320, 0}, QzViewLayout::kCardButton, "", 28);
    Keyed(QzViewLayout::Label(page->sendEmailBtn->gameObject(), "Label", "", 28, QzViewLayout::kInk, {200, 70}), "points_mall_support");
    for (auto* hand : {&page->withdrawRecordGuideHand, &page->withdrawRecordGuideHand_creditcard}) {
        auto* image = QzViewLayout::Node(header, "GuideHand", {70, 70}, {90, -50})->AddComponent<engine::ui::Image>();
        image->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Hand, 96));
        image->SetRaycastTarget(false);
        *hand = image->gameObject();
        image->gameObject()->SetActive(false);
    }

    // The item area: tabs, then the scrolled rows; its top edge moves with the envelope block.
    engine::ui::UiNode area(QzViewLayout::Node(panel, "PointMallRect", {0, 0}));
    area.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0.5f});
    area.rect()->SetOffsetMin({0, 200});
    area.rect()->SetOffsetMax({0, kNoviceHiddenTop});
    page->pointMallRect = area.rect();

    // The envelope block, over the top of the item area.
    auto* novice = QzViewLayout::Panel(panel, "Novice", {1000, 320}, {0, 667}, engine::Color::FromRGB(0xFF7043), 40);
    page->noviceObj = novice->gameObject();
    auto* noviceTitle = QzViewLayout::Label(novice->gameObject(), "Title", "", 38, engine::Color::white(), {900, 60}, {0, 110});
    Keyed(noviceTitle, "points_mall_novice_title");
    page->amountText = QzViewLayout::Label(novice->gameObject(), "Amount", "", 80, engine::Color::white(), {900, 130}, {0, 15});
    page->amountText->SetFontStyle(engine::ui::FontStyle::Bold);
    page->noviceWithdrawBtn = MakeButton(novice->gameObject(), "NoviceWithdrawBtn", {420, 90}, {0, -100}, QzViewLayout::kAccent, "");
    page->noviceWithdrawBtnText =
        QzViewLayout::Label(page->noviceWithdrawBtn->gameObject(), "Text", "", 40, QzViewLayout::kInk, {400, 90});
    page->noviceWithdrawBtnText->SetRaycastTarget(false);
    auto* tips = QzViewLayout::Panel(novice->gameObject(), "Tips", {900, 56}, {0, -160}, engine::Color(0, 0, 0, 0.25f), 28);
    Keyed(QzViewLayout::Label(tips->gameObject(), "Text", "", 28, engine::Color::white(), {880, 56}), "points_mall_novice_tips");
    page->tipsObj = tips->gameObject();
    page->tipsBtn = tips->gameObject()->AddComponent<engine::ui::Button>();
    page->lockBtn = MakeButton(novice->gameObject(), "LockBtn", {70, 70}, {440, 110}, engine::Color(1, 1, 1, 0.3f), "");
    auto* mask = QzViewLayout::Cover(&root, "Mask", engine::Color(0, 0, 0, 0.35f), false);
    mask->SetRaycastTarget(false);
    page->maskObj = mask->gameObject();
    page->maskObj->SetActive(false);

    GameObject* areaGo = area.go();
    auto* cashBox = QzViewLayout::Panel(areaGo, "CashBox", {1000, 150}, {0, 0}, engine::Color::FromRGB(0xFFE7A8), 40);
    page->cash = QzViewLayout::Label(cashBox->gameObject(), "Cash", "", 64, QzViewLayout::kInk, {900, 100}, {0, 18});
    page->cash->SetFontStyle(engine::ui::FontStyle::Bold);
    page->money = QzViewLayout::Label(cashBox->gameObject(), "Money", "", 34, QzViewLayout::kSoftInk, {900, 50}, {0, -45});
    engine::ui::UiNode(cashBox->gameObject()).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos({0, -10});
    GameObject* tabs = QzViewLayout::Node(areaGo, "Tabs", {1000, 110});
    engine::ui::UiNode(tabs).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos({0, -175});
    struct TabButton {
        engine::Ref<engine::ui::Button>* slot;
        const char* name;
        const char* key;
        float x;
    };
    for (TabButton t : {TabButton{&page->MoneyBtn, "MoneyBtn", "points_mall_tab_cash", -330},
                        TabButton{&page->GiftBtn, "GiftBtn", "points_mall_tab_giftcard", 0},
                        TabButton{&page->GoodsBtn, "GoodsBtn", "points_mall_tab_goods", 330}}) {
        auto* face = QzViewLayout::Panel(tabs, t.name, {310, 96}, {t.x, 0}, QzViewLayout::kCardButton, 48);
        *t.slot = face->gameObject()->AddComponent<engine::ui::Button>();
        auto* select = QzViewLayout::Panel(face->gameObject(), kSelectMark, {310, 96}, {0, 0}, QzViewLayout::kAccent, 48);
        select->SetRaycastTarget(false);
        auto* label = QzViewLayout::Label(face->gameObject(), "Label", "", 38, QzViewLayout::kInk, {300, 96});
        label->SetFontStyle(engine::ui::FontStyle::Bold);
        label->SetRaycastTarget(false);
        Keyed(label, t.key);
    }

    engine::ui::UiNode view(QzViewLayout::Node(areaGo, "Body", {0, 0}));
    view.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0.5f});
    view.rect()->SetOffsetMin({20, 0});
    view.rect()->SetOffsetMax({-20, -300});
    view.go()->AddComponent<engine::ui::RectMask2D>();
    auto* scroll = view.go()->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    auto content = view.Child("Content");
    content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos({0, 0}).Size({0, 0});
    auto* layout = content.go()->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->childControlWidth = false;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
    content.go()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content.rect();
    scroll->viewport = view.rect();
    page->body = scroll;
    page->Content = content.go();

    // The task panel: the marks pointing at the selected cell's column, then its task rows.
    auto* panelFace = QzViewLayout::Panel(content.go(), "TaskInfo", {kWidth, 200}, {0, 0}, engine::Color::FromRGB(0xF3ECF7), 32);
    GameObject* info = panelFace->gameObject();
    info->AddComponent<engine::ui::LayoutElement>()->preferredHeight = 200;
    page->taskInfo = info;
    for (int k = 0; k < 3; ++k) {
        auto* arrow = QzViewLayout::Node(info, "Arrow" + std::to_string(k), {60, 40}, {(k - 1) * (kCellWidth + 25), 0})
                          ->AddComponent<engine::ui::Image>();
        arrow->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Arrow, 64));
        arrow->SetColor(engine::Color::FromRGB(0xF3ECF7));
        arrow->transform()->SetLocalEulerAngles({0, 0, 90});
        arrow->SetRaycastTarget(false);
        engine::ui::UiNode(arrow->gameObject()).Anchors({0.5f, 1}, {0.5f, 1}).Pos({(k - 1) * (kCellWidth + 25), 10});
        page->arrows[k] = arrow->gameObject();
    }
    engine::ui::UiNode group(QzViewLayout::Node(info, "TaskGroup", {kWidth - 60, 0}));
    group.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    auto* rows = group.go()->AddComponent<engine::ui::VerticalLayoutGroup>();
    rows->childControlWidth = false;
    rows->childControlHeight = true;
    rows->childForceExpandHeight = false;
    rows->childAlignment = engine::ui::TextAnchor::UpperCenter;
    page->taskGroupContent = group.go();
    info->SetActive(false);

    page->moneyGroup = BuildMoneyRow;
    page->cardGroup = BuildCardRow;
    page->goodsGroup = BuildGoodsRow;
    page->taskInfoItem = BuildTaskRow;

    // The convert button and the page's own message strip.
    page->convertBtn = MakeButton(panel, "ConvertBtn", {700, 130}, {0, -840}, QzViewLayout::kAccent, "", 48);
    auto* convertLabel = QzViewLayout::Label(page->convertBtn->gameObject(), "Label", "", 48, QzViewLayout::kInk, {680, 130});
    convertLabel->SetFontStyle(engine::ui::FontStyle::Bold);
    convertLabel->SetRaycastTarget(false);
    Keyed(convertLabel, "points_mall_convert");
    auto* strip = QzViewLayout::Panel(panel, "Toast", {900, 110}, {0, -680}, QzViewLayout::kToast, 55);
    strip->SetRaycastTarget(false);
    page->toastText = QzViewLayout::Label(strip->gameObject(), "Text", "", 36, QzViewLayout::kText, {860, 100});
    page->toast = strip->gameObject();
    page->toast->SetActive(false);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
