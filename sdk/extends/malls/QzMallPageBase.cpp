/*
 * Runs the page that the malls share: tabs of offers, a task panel under the selected offer, the
 * convert button and a message strip. BuildMallTemplate creates the nodes and stores them on the
 * page; StartMall later splits the record's offers into one list per tab, wires the buttons and
 * opens the cash tab. A tap on a cell goes through TaskItemInit, RefreshTaskInfo and
 * RefreshTaskBtnState in that order. infoIndex is a position in the tab's list and showIndex a
 * position among the visible cells; the two differ as soon as a closed offer is skipped.
 */
#include "sdk/extends/malls/QzMallPageBase.h"

#include <algorithm>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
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
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/malls/QzPointsMallPages.h"
#include "sdk/extends/malls/QzQuestionViewModel.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/card/QzCreditCardEntrance.h"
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
// Three cells of 300 with gaps of 25 take 950, which fits the row width of 1000.
constexpr float kCellWidth = 300;
constexpr float kTaskRowHeight = 120;
constexpr float kTaskPanelPad = 60;

void Report(const char* event) { SDKExtendsReport::Report(event); }

// Fills each listed callback with an empty function, so a caller replaces only the ones it cares
// about.
QzSDK::AdModel::Actions NoActions() {
    QzSDK::AdModel::Actions none;
    for (auto type : {QzSDK::adCallbackType::loadShow, QzSDK::adCallbackType::loadFail,
                      QzSDK::adCallbackType::willShowFail, QzSDK::adCallbackType::playFinish,
                      QzSDK::adCallbackType::rewardFinish, QzSDK::adCallbackType::close})
        none[type] = [] {};
    return none;
}

// One cell of a row: its face (the tap), selection frame and price.
template <typename Cell>
Cell* BuildCell(GameObject* row, int k) {
    // Column k is centred on the middle cell: k of 0, 1 and 2 gives x of -325, 0 and 325. The
    // arrows of the task panel use the same formula, so a change here must be made there too.
    GameObject* node = QzViewLayout::Node(row, "Cell" + std::to_string(k), {kCellWidth, kRowHeight - 30},
                                          {(k - 1) * (kCellWidth + 25), 0});
    auto* cell = node->AddComponent<Cell>();
    auto* face = QzViewLayout::Panel(node, "Bg", {kCellWidth, kRowHeight - 30}, {0, 0}, engine::Color::FromRGB(0xEDE4F2), 28);
    cell->bg = face->gameObject()->AddComponent<engine::ui::Button>();
    // The frame is 12 larger than the face each way, so 6 show around each edge. It ignores
    // raycasts, as do the labels, so that a tap reaches the face's button.
    auto* frame = QzViewLayout::Panel(node, "Select", {kCellWidth + 12, kRowHeight - 18}, {0, 0},
                                      engine::Color(1.0f, 0.70f, 0.0f, 0.35f), 32);
    frame->SetRaycastTarget(false);
    cell->select = frame->gameObject();
    cell->cash = QzViewLayout::Label(node, "Cash", "", 48, QzViewLayout::kInk, {kCellWidth, 70}, {0, -80});
    cell->cash->SetFontStyle(engine::ui::FontStyle::Bold);
    cell->cash->SetRaycastTarget(false);
    return cell;
}

// The content's layout group controls child heights, so the height has to be given as a preferred
// height as well as a size.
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
        QzMallPageBase::Keyed(cell->des.get(), "points_mall_times_left");
        // This label sits exactly where the times-left label does, so showing both at once would
        // print one over the other.
        cell->des1 = QzViewLayout::Label(node, "Des1", "", 34, engine::Color::FromRGB(0xE65100), {kCellWidth, 50}, {0, 90});
        QzMallPageBase::Keyed(cell->des1.get(), "points_mall_new_user");
        cell->count = QzViewLayout::Label(node, "Count", "", 44, QzViewLayout::kInk, {kCellWidth, 60}, {0, 30});
        for (auto* t : {cell->des.get(), cell->des1.get(), cell->count.get()}) t->SetRaycastTarget(false);
    }
}

// The icon is passed by reference because the card and goods cells each declare their own icon
// field, while this helper knows only their common base.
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
    item->taskBtn = QzMallPageBase::MakeButton(&row, "TaskBtn", {220, 86}, {340, 0}, QzViewLayout::kAccent, "");
    GameObject* btn = item->taskBtn->gameObject();
    struct Mark {
        const char* name;
        const char* key;
    };
    // The three captions lie on top of each other on the one button, each under the name constant
    // that the row's component defines for it.
    for (Mark m : {Mark{PointsMallTaskInfoItem::kGoMark, "points_mall_go"}, Mark{PointsMallTaskInfoItem::kSignMark, "points_mall_sign"},
                   Mark{PointsMallTaskInfoItem::kSignedMark, "points_mall_signed"}}) {
        auto* text = QzViewLayout::Label(btn, m.name, "", 36, QzViewLayout::kInk, {220, 86});
        text->SetFontStyle(engine::ui::FontStyle::Bold);
        text->SetRaycastTarget(false);
        QzMallPageBase::Keyed(text, m.key);
    }
}

}  // namespace

// The callbacks are all empty, so nothing on the page waits for this advert or depends on how it
// ends.
void QzMallPageBase::PlayNoviceAdvert() {
    QzSDK::AdModel::Play(kNovicePlacement, QzSDK::AdType::reward, QzSDK::BannerType::size_smart, NoActions());
}

engine::ui::Button* QzMallPageBase::MakeButton(GameObject* parent, const char* name, engine::Vector2 size,
                                               engine::Vector2 at, engine::Color color, const std::string& label,
                                               int fontSize, engine::Color ink) {
    // Half the shorter side as corner radius gives round ends: a 220 by 86 button gets 43, and an
    // 84 by 84 one becomes a circle.
    auto* face = QzViewLayout::Panel(parent, name, size, at, color, std::min(size.x, size.y) / 2);
    auto* button = face->gameObject()->AddComponent<engine::ui::Button>();
    // With an empty label no text child is made. Callers that need a translated caption pass an
    // empty label and add their own keyed one.
    if (!label.empty()) {
        auto* text = QzViewLayout::Label(face->gameObject(), "Text", label, fontSize, ink, size);
        text->SetFontStyle(engine::ui::FontStyle::Bold);
        text->SetRaycastTarget(false);
    }
    return button;
}

// Stores the key on a LanguageText component beside the text, instead of writing a fixed string
// into the template.
void QzMallPageBase::Keyed(engine::ui::Text* text, const char* key) {
    text->gameObject()->AddComponent<LanguageText>()->LanguageKey = key;
}

std::string QzMallPageBase::Text(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

// Without login info the symbol is empty, so amounts are shown as bare numbers.
std::string QzMallPageBase::Symbol() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    return login ? login->accountDto.symbol : std::string();
}

std::string QzMallPageBase::Money(double value) { return QzSDK::DoubleExtensions::ToCurrencyString(value, true); }

// Returns a pointer into the tab's own list, or null when no tab or offer is selected. The pointer
// is good only while that list is neither resized nor replaced.
WithdrawItems* QzMallPageBase::SelectedItem() {
    std::vector<WithdrawItems>* list = ListOf(pointsMallEnum);
    if (!list || infoIndex < 0 || infoIndex >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(infoIndex)];
}

// Returns true when redemption must stop, after showing the reason. A low balance is reported
// ahead of a used-up limit, and only one of them per call.
bool QzMallPageBase::CannotRedeem(const WithdrawItems& item, const char* lowBalanceKey, const char* limitKey) {
    if (LowBalance(item)) {
        ShowToast(Text(lowBalanceKey));
        return true;
    }
    if (!item.IsOpen()) {
        ShowToast(Text(limitKey));
        return true;
    }
    return false;
}

// Level tasks are measured against the page's GameLevel, the others against their stored progress.
// A level task that needs 10 stops a player at level 7, whatever its currentLevel says. An offer
// without tasks passes.
bool QzMallPageBase::TasksUnfinished(const WithdrawItems& item, const char* taskKey) {
    for (const Tasks& task : item.tasks) {
        int32_t progress = task.gameCode == malls::kGameLevelTask ? GameLevel : task.currentLevel;
        if (progress < task.levels) {
            ShowToast(Text(taskKey));
            return true;
        }
    }
    return false;
}

// The amount and id come from the offer, the payment method and its icon from the record. Without
// a record those two stay empty.
QzSDK::QzWithdrawInfo QzMallPageBase::WithdrawInfoFor(const WithdrawItems& item, QzSDK::QzWithdrawType type) const {
    QzWithdrawPage* record = Record();
    QzSDK::QzWithdrawInfo info;
    info.amount = item.amount;
    info.type = type;
    info.id = item.id;
    info.withdrawType = record ? record->withdrawType : std::string();
    info.payIcon = record ? record->withdrawTypeIcon : std::string();
    return info;
}

// A tab value without a list yields null, which callers use as their check that a real tab is
// open.
std::vector<WithdrawItems>* QzMallPageBase::ListOf(PointsMallEnum tab) {
    switch (tab) {
        case PointsMallEnum::Money: return &moneyDatas;
        case PointsMallEnum::GiftCard: return &cardDatas;
        case PointsMallEnum::Goods: return &goodsDatas;
        default: return nullptr;
    }
}

void QzMallPageBase::StartMall() {
    // Below a notch the head moves down clear of it.
    if (static_cast<int>(engine::Application::screenHeight() - engine::Application::safeArea().yMax()) != 0)
        if (engine::Transform* header = transform()->Find("Panel/Header")) {
            auto* rect = header->gameObject()->rectTransform();
            rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0, kNotchOffset});
        }
    // Each list receives copies, so a later change to an offer has to be written to both the
    // record and its list. The lists are appended to and not cleared first, so a second run on the
    // same page would double the offers. An offer of another type gets no tab.
    if (QzWithdrawPage* record = Record())
        for (const WithdrawItems& item : record->withdrawItems) {
            if (item.type == WithdrawItems::kGoods) goodsDatas.push_back(item);
            else if (item.type == WithdrawItems::kGiftCard) cardDatas.push_back(item);
            else if (item.type == WithdrawItems::kMoney) moneyDatas.push_back(item);
        }
    engine::Ref<QzMallPageBase> self(this);
    // The callbacks hold a Ref and test it, because a click may arrive after the page has been
    // destroyed. Calling through a member pointer still reaches the derived page's override.
    auto wire = [self](engine::ui::Button* button, void (QzMallPageBase::*fn)()) {
        if (button) button->onClick().AddListener([self, fn] { if (self) (self.get()->*fn)(); });
    };
    wire(close.get(), &QzMallPageBase::CloseView);
    wire(recordBtn.get(), &QzMallPageBase::CatatanBtnClick);
    wire(convertBtn.get(), &QzMallPageBase::ConvertBtnClick);
    wire(question.get(), &QzMallPageBase::QuestionClick);
    wire(creditCardBtn.get(), &QzMallPageBase::OnCreditClick);
    wire(sendEmailBtn.get(), &QzMallPageBase::OnSendEmail);
    struct Tab {
        engine::ui::Button* button;
        const char* event;
        PointsMallEnum tab;
        bool shown;
    };
    // The gift card and goods tabs are hidden when they have no offers. The cash tab is shown even
    // when empty, since it is the one opened at the end.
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
    // Finds the highlight by the child name that BuildMallTemplate gives it. A missing button or
    // child yields null, which TapsBtnClick tolerates.
    auto mark = [](engine::ui::Button* b) -> GameObject* {
        engine::Transform* t = b ? b->transform()->Find(kSelectMark) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    MoneyBtnSelect = mark(MoneyBtn.get());
    GiftBtnSelect = mark(GiftBtn.get());
    GoodsBtnSelect = mark(GoodsBtn.get());
    ShowCreditCard();
    RefreshHead();
    // TapsBtnClick ignores the tab that is already current, so pointsMallEnum must not be Money
    // yet at this point, or no rows would be built.
    TapsBtnClick(PointsMallEnum::Money);
}

// The card button takes the place of the records button, but only on the cash tab and only for a
// card currency. That is why it runs again after each change of tab.
void QzMallPageBase::ShowCreditCard() {
    bool card = QzCreditCardEntrance::IsCardCurrency() && pointsMallEnum == PointsMallEnum::Money;
    if (creditCardBtn) creditCardBtn->gameObject()->SetActive(card);
    if (recordBtn) recordBtn->gameObject()->SetActive(!card);
}

void QzMallPageBase::TapsBtnClick(PointsMallEnum tab) {
    // A tap on the open tab changes nothing, so the selected offer stays selected.
    if (tab == pointsMallEnum) return;
    // Indexes belong to one tab's list, so the selection is cleared. Otherwise an offer at the
    // same position in the new tab could be taken for a second tap and be closed.
    infoIndex = -1;
    isShowInfo = false;
    if (MoneyBtnSelect) MoneyBtnSelect->SetActive(tab == PointsMallEnum::Money);
    if (GiftBtnSelect) GiftBtnSelect->SetActive(tab == PointsMallEnum::GiftCard);
    if (GoodsBtnSelect) GoodsBtnSelect->SetActive(tab == PointsMallEnum::Goods);
    RefreshPointsMallContent(tab);
    bool any = false;
    // Cells are filled from the front, so if one is active the first one is. Its clickAction then
    // selects the first open offer; a tab without any hides the task panel instead. An empty list
    // leaves the flag false, which keeps front() from being called on it.
    for (const auto& cell : GroupItemList) any = any || (cell && cell->gameObject()->activeSelf());
    if (any && GroupItemList.front() && GroupItemList.front()->clickAction) GroupItemList.front()->clickAction();
    else if (taskInfo) taskInfo->SetActive(false);
    if (body) body->SetVerticalNormalizedPosition(1);
    ShowCreditCard();
}

void QzMallPageBase::RefreshPointsMallContent(PointsMallEnum tab) {
    // The current tab must change before a cell is selected, because RefreshTaskInfo looks up the
    // offer through pointsMallEnum.
    pointsMallEnum = tab;
    InitPointsMallContent(tab);
}

// Rows are pooled per tab: slot r is reused while its row is alive, and a row that has been
// destroyed is replaced in the same slot. Null means the template or the content node is missing,
// and the caller stops filling.
GameObject* QzMallPageBase::TakeRow(PointsMallEnum tab, size_t r) {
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

// Hides the rows of all three tabs, then lays the open offers of one tab into cells from the
// front. Here p counts cells and index counts list entries. With five offers of which entry 1 is
// closed, entries 0, 2, 3 and 4 go to cells 0 to 3, and the last of them starts a second row.
void QzMallPageBase::InitPointsMallContent(PointsMallEnum tab) {
    for (auto* rows : {&moneyGroupList, &cardGroupList, &goodsGroupList})
        for (auto& row : *rows)
            if (row) row->SetActive(false);
    GroupItemList.clear();
    std::vector<WithdrawItems>* list = ListOf(tab);
    if (!list) return;
    size_t rowsTaken = 0;
    int p = 0;
    engine::Ref<QzMallPageBase> self(this);
    for (size_t index = 0; index < list->size(); ++index) {
        const WithdrawItems& item = (*list)[index];
        if (!item.IsOpen()) continue;
        // A row is taken only when the cells so far are used up. Each row template must bring at
        // least one cell component, because the lookup below relies on the list having grown past
        // p.
        if (static_cast<size_t>(p) >= GroupItemList.size()) {
            GameObject* row = TakeRow(tab, rowsTaken);
            if (!row) return;
            row->SetActive(true);
            // Rows move to the front of the content in order, which pushes the task panel behind
            // them until a selection places it again.
            row->transform()->SetSiblingIndex(static_cast<int>(rowsTaken));
            ++rowsTaken;
            for (int k = 0; k < row->transform()->childCount(); ++k) {
                auto* cell = row->transform()->GetChild(k)->gameObject()->GetComponent<BaseMallTaskGroupItem>();
                if (!cell) continue;
                // Cells start hidden and are switched on one at a time as offers arrive. Four
                // offers therefore leave the last two cells of the second row out of sight, even
                // if an earlier fill had used them.
                cell->gameObject()->SetActive(false);
                GroupItemList.push_back(cell);
            }
        }
        BaseMallTaskGroupItem* cell = GroupItemList[static_cast<size_t>(p)].get();
        cell->gameObject()->SetActive(true);
        cell->data = item;
        // The list position is kept beside the offer because the cell's own position does not
        // reveal it once closed offers are skipped.
        cell->itemIndex = static_cast<int32_t>(index);
        int at = p, position = static_cast<int>(index);
        cell->Init([self, at, position] {
            if (!self) return;
            // This comes before TaskItemInit, which sets showIndex back to -1 when the tap closes
            // the open cell. RefreshTaskInfo must follow TaskItemInit, since it reads the
            // infoIndex chosen there.
            self->showIndex = at;
            self->TaskItemInit(at, position);
            self->RefreshTaskInfo(at);
            self->RefreshTaskBtnState(at);
        });
        cell->ButtonState(false);
        ++p;
    }
}

// Selects cell p, which shows list entry index, or closes it when that entry is already open. A
// position outside the visible cells, such as -1, changes nothing.
void QzMallPageBase::TaskItemInit(int p, int index) {
    if (p < 0 || p >= static_cast<int>(GroupItemList.size())) return;
    BaseMallTaskGroupItem* cell = GroupItemList[static_cast<size_t>(p)].get();
    if (index == infoIndex && isShowInfo) {
        // Closing leaves infoIndex as it was, so SelectedItem would still find the offer. The
        // disabled convert button is what keeps it from being redeemed.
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
    // Only the arrow of the tapped column stays on: cell 4 is in column 1, as 4 % 3 is 1.
    for (int k = 0; k < 3; ++k)
        if (arrows[k]) arrows[k]->SetActive(p % 3 == k);
    // This rounds (p + 1) / 3 up, which puts the panel right after the tapped cell's row. Cells 0
    // to 2 give 1, behind the first row, and cells 3 to 5 give 2, behind the second.
    int position = (p + 1 + 2) / 3;
    if (taskInfo && taskInfo->transform()->GetSiblingIndex() != position) taskInfo->transform()->SetSiblingIndex(position);
}

// Clears the mark on the other cells and leaves cell p as TaskItemInit set it, so at most one is
// marked.
void QzMallPageBase::RefreshTaskBtnState(int p) {
    for (size_t i = 0; i < GroupItemList.size(); ++i)
        if (static_cast<int>(i) != p && GroupItemList[i]) GroupItemList[i]->ButtonState(false);
}

void QzMallPageBase::ShowTaskInfo() {
    if (taskInfo) taskInfo->SetActive(true);
}

// An unCheck of 1 exempts the offer from the comparison, and without a record nothing counts as
// low. Otherwise a record amount of 3.5 is low for an offer of 5, while an equal amount is enough.
bool QzMallPageBase::LowBalance(const WithdrawItems& item) const {
    QzWithdrawPage* record = Record();
    return item.unCheck != 1 && record && record->amount < item.amount;
}

// Builds what the task's button does, chosen by the task's gameCode. It also updates the progress
// of a level task, so it has to run before the row is drawn and before the task's completion is
// tested.
std::function<void()> QzMallPageBase::TaskAction(Tasks& task, int p) {
    engine::Ref<QzMallPageBase> self(this);
    const Events& events = ReportEvents();
    if (task.gameCode == malls::kSignTask)
        return [self, p] {
            if (!self) return;
            self->SignClick([self, p](int32_t index, bool accepted) {
                if (!self || !accepted) return;
                // Clearing the flag makes TaskItemInit open the offer again. Left set, the same
                // index would count as a second tap and close the panel.
                self->isShowInfo = false;
                // RefreshTaskInfo reads this flag from the record and passes it to each row, so it
                // is set before the refresh below.
                if (QzWithdrawPage* r = self->Record()) r->sign = true;
                self->TaskItemInit(p, index);
                self->RefreshTaskInfo(p);
            });
        };
    if (task.gameCode == malls::kInviteTask)
        return [self, event = events.invite] {
            Report(event);
            if (self) self->CloseView();
            QzExtendsEntrance::Open(ExtendsSceneType::FriendRebate);
            QzExtendsEntrance::Open(ExtendsSceneType::OldInvited);
        };
    const char* event = events.other;
    if (task.gameCode == malls::kGameLevelTask) {
        // The page's level replaces the stored progress, so the row and the completion test both
        // work with the current value.
        task.currentLevel = GameLevel;
        event = events.go;
    }
    return [self, event] {
        Report(event);
        if (self) self->CloseView();
    };
}

// Shows the selected offer's tasks in pooled rows and then has the panel fitted. It can hide the
// panel but never shows it; that is left to TaskItemInit, so a refresh after closing does not
// bring the panel back.
void QzMallPageBase::RefreshTaskInfo(int p) {
    std::vector<WithdrawItems>* list = ListOf(pointsMallEnum);
    WithdrawItems* item = list && infoIndex >= 0 && infoIndex < static_cast<int>(list->size())
                              ? &(*list)[static_cast<size_t>(infoIndex)]
                              : nullptr;
    bool none = !item || item->tasks.empty();
    // With the flag set, an offer without tasks hides only the panel and leaves the old rows
    // active inside it. Without the flag the rows are switched off first.
    if (none && panelBeforeRows_) {
        if (taskInfo) taskInfo->SetActive(false);
        return;
    }
    for (auto& row : taskInfoItemList)
        if (row && row->gameObject()->activeSelf()) row->gameObject()->SetActive(false);
    if (none) {
        if (taskInfo) taskInfo->SetActive(false);
        return;
    }
    QzWithdrawPage* record = Record();
    bool sign = record && record->sign;
    for (size_t i = 0; i < item->tasks.size(); ++i) {
        Tasks& task = item->tasks[i];
        // The pool grows by one row when the offer has more tasks than any before it. If a row
        // cannot be made, the loop ends with the rows it has.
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
        // The action is made first because TaskAction may change the task's currentLevel, which
        // Init and the test below then use.
        std::function<void()> action = TaskAction(task, p);
        row->Init(task, sign, std::move(action));
        // Tasks are revealed one after another, up to and including the first unfinished one. If
        // the first stands at 5 of 5 and the second at 2 of 5, two rows appear and a third stays
        // hidden. With a low balance just the first row is shown.
        if (LowBalance(*item) || task.currentLevel < task.levels) break;
    }
    LayoutTaskPanel();
}

// Sizes the task group and the panel from the number of active rows. Two rows give a group of 240
// and a panel of 300, the extra 60 being padding.
void QzMallPageBase::Layout() {
    if (!taskInfo || !taskGroupContent) return;
    int shown = 0;
    for (auto& row : taskInfoItemList) shown += row && row->gameObject()->activeSelf();
    float h = shown * kTaskRowHeight;
    taskGroupContent->rectTransform()->SetSizeDelta({kWidth - 60, h});
    taskGroupContent->rectTransform()->SetAnchoredPosition({0, -kTaskPanelPad / 4});
    taskInfo->rectTransform()->SetSizeDelta({kWidth, h + kTaskPanelPad});
    // The content's layout group takes the panel's height from this element, so setting the size
    // alone would not hold.
    if (auto* element = taskInfo->GetComponent<engine::ui::LayoutElement>()) element->preferredHeight = h + kTaskPanelPad;
    // The inner group is rebuilt before the content around it, so the rows below are placed
    // against the panel's final contents.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(taskGroupContent->rectTransform());
    if (Content) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(Content->rectTransform());
}

// Signing in costs a rewarded advert. The request goes out when the advert closes, and only if it
// was reported as finished or rewarded; closing it early sends nothing.
void QzMallPageBase::SignClick(std::function<void(int32_t, bool)> success) {
    Report(ReportEvents().clockin);
    // The flag is shared because several separate callbacks need to see the same value, and they
    // outlive this call.
    auto watched = std::make_shared<bool>(false);
    engine::Ref<QzMallPageBase> self(this);
    QzSDK::AdModel::Actions actions = NoActions();
    actions[QzSDK::adCallbackType::playFinish] = [watched] { *watched = true; };
    actions[QzSDK::adCallbackType::rewardFinish] = [watched] { *watched = true; };
    actions[QzSDK::adCallbackType::close] = [watched, self, success] {
        if (!*watched || !self) return;
        self->SendSign([self, success](int32_t day, bool signResult) {
            if (!self) return;
            // The day goes into the record's offers and into the tab copies, so that both show the
            // same progress. It is written whatever signResult says; the callback below receives
            // that result and decides whether to refresh.
            if (QzWithdrawPage* record = self->Record())
                for (auto& item : record->withdrawItems)
                    for (auto& task : item.tasks)
                        if (task.gameCode == malls::kSignTask) task.currentLevel = day;
            for (auto* list : {&self->moneyDatas, &self->cardDatas, &self->goodsDatas})
                for (auto& item : *list)
                    for (auto& task : item.tasks)
                        if (task.gameCode == malls::kSignTask) task.currentLevel = day;
            // The selection is read at this moment, not when the advert started.
            if (success) success(self->infoIndex, signResult);
        });
    };
    QzSDK::AdModel::Play(kAdPlacement, QzSDK::AdType::reward, QzSDK::BannerType::size_smart, std::move(actions));
}

// Shows the text on the page's strip and starts a wait of kToastSeconds that hides it again. The
// Ref covers a page destroyed in the meantime.
void QzMallPageBase::ShowToast(const std::string& text) {
    if (toastText) toastText->SetText(text);
    if (toast) toast->SetActive(true);
    engine::Ref<QzMallPageBase> self(this);
    StartCoroutine(WaitToDo([self] { if (self && self->toast) self->toast->SetActive(false); }, kToastSeconds));
}

// The action is taken by value so that the coroutine owns it during the wait; a reference could
// outlive the caller's function object.
engine::Task QzMallPageBase::WaitToDo(std::function<void()> action, double seconds) {
    co_await engine::Seconds(seconds);
    if (action) action();
}

// Cash goes straight to the withdraw view, while gift cards and goods first pass through the
// information page. Both routes carry the same onSuccess.
void QzMallPageBase::StartWithdraw(const QzSDK::QzWithdrawInfo& info, PointsMallEnum tab, std::function<void()> onSuccess) {
    if (tab == PointsMallEnum::Money) {
        QzSDK::QzWithdrawView::ShowView(info, std::move(onSuccess));
        return;
    }
    Report(Event::Points_Mall_information_click);
    // The tab, offer and callback are handed to the model before its page is asked to open.
    QzConfirmInformationModel::Instance().SetShowType(tab, info, std::move(onSuccess));
    QzConfirmInformationModel::Instance().Show(nullptr);
}

// Redraws the tab after a redemption and selects an offer again. If the redeemed offer is still
// open, both indexes are kept, since no cell has moved.
void QzMallPageBase::RefreshConvert(const WithdrawItems& item, std::vector<WithdrawItems>& list) {
    // Without this, TaskItemInit below would see the same index on an open panel and close it.
    isShowInfo = false;
    InitPointsMallContent(pointsMallEnum);
    if (!item.IsOpen()) {
        // The redeemed offer has used up its limit and lost its cell, so the first open entry is
        // selected instead. If entry 0 of three closes, infoIndex becomes 1.
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].IsOpen()) {
                infoIndex = static_cast<int32_t>(i);
                break;
            }
        // The chosen entry's cell is found by id, because its list position no longer matches:
        // entry 1 now stands in cell 0.
        for (size_t i = 0; i < GroupItemList.size(); ++i)
            if (GroupItemList[i] && infoIndex >= 0 && GroupItemList[i]->data.id == list[static_cast<size_t>(infoIndex)].id) {
                showIndex = static_cast<int32_t>(i);
                break;
            }
    }
    TaskItemInit(showIndex, infoIndex);
    RefreshTaskInfo(showIndex);
    RefreshTaskBtnState(showIndex);
    // The head comes last and picks up the balance and cash value that the redemption left behind.
    RefreshHead();
}

void QzMallPageBase::OnSendEmail() { QzQuestionViewModel::Instance().Show(nullptr); }

void QzMallPageBase::CloseView() {
    // While the view is locked a close request is dropped, and the quit event is not reported
    // either.
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

// Builds the whole page under root and stores the nodes on the page component, where StartMall and
// the refresh methods find them. No clicks are wired and no offers are read here. Child names such
// as Panel/Header and the select mark are looked up later, so they have to stay in step with
// StartMall.
void QzMallPageBase::BuildMallTemplate(GameObject& root, QzMallPageBase& page, const TemplateParts& parts) {
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    auto* panelImage = QzViewLayout::Panel(&root, "Panel", {1060, 1880}, {0, 0}, QzViewLayout::kCard, 48);
    GameObject* panel = panelImage->gameObject();

    // The head: title, close, records / card, rules, support.
    GameObject* header = QzViewLayout::Node(panel, "Header", {1060, 100}, {0, 890});
    auto* title = QzViewLayout::Label(header, "Title", "", parts.titleFont, QzViewLayout::kInk, parts.titleSize, parts.titleAt);
    title->SetFontStyle(engine::ui::FontStyle::Bold);
    QzMallPageBase::Keyed(title, parts.titleKey);
    page.close = QzMallPageBase::MakeButton(header, "Close", {84, 84}, {470, 0}, QzViewLayout::kCardButton, "");
    auto* cross = QzViewLayout::Node(page.close->gameObject(), "Icon", {44, 44})->AddComponent<engine::ui::Image>();
    cross->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
    cross->SetColor(QzViewLayout::kSoftInk);
    cross->SetRaycastTarget(false);
    page.recordBtn = QzMallPageBase::MakeButton(header, "RecordBtn", {180, 76}, {40, 0}, QzViewLayout::kCardButton, "", 30);
    QzMallPageBase::Keyed(QzViewLayout::Label(page.recordBtn->gameObject(), "Label", "", 32, QzViewLayout::kInk, {200, 80}), "points_mall_records");
    // It lies exactly on the records button; ShowCreditCard keeps one of the two active.
    page.creditCardBtn = QzMallPageBase::MakeButton(header, "CreditCardBtn", {180, 76}, {40, 0}, QzViewLayout::kCardButton, "", 30);
    QzMallPageBase::Keyed(QzViewLayout::Label(page.creditCardBtn->gameObject(), "Label", "", 32, QzViewLayout::kInk, {200, 80}), "points_mall_card");
    page.question = QzMallPageBase::MakeButton(header, "Question", {76, 76}, {180, 0}, QzViewLayout::kCardButton, "?", 44);
    page.sendEmailBtn = QzMallPageBase::MakeButton(header, "SendEmailBtn", {180, 76}, {320, 0}, QzViewLayout::kCardButton, "", 28);
    QzMallPageBase::Keyed(QzViewLayout::Label(page.sendEmailBtn->gameObject(), "Label", "", 28, QzViewLayout::kInk, {200, 70}), "points_mall_support");
    // Optional hook for a page that adds its own parts to the head. The currency mall leaves it
    // unset.
    if (parts.head) parts.head(*header);

    // The item area: the balance, the tabs, then the scrolled rows.
    engine::ui::UiNode area(QzViewLayout::Node(panel, "PointMallRect", {0, 0}));
    area.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0.5f});
    // The 200 at the bottom is kept for the convert button. On a panel 1880 high, a button of 130
    // centred at -840 reaches from 35 to 165 above the lower edge.
    area.rect()->SetOffsetMin({0, 200});
    area.rect()->SetOffsetMax({0, kAreaTop});
    GameObject* areaGo = area.go();
    if (parts.overArea) parts.overArea(*panel, *areaGo);

    auto* cashBox = QzViewLayout::Panel(areaGo, "CashBox", {1000, 150}, {0, 0}, engine::Color::FromRGB(0xFFE7A8), 40);
    page.cash = QzViewLayout::Label(cashBox->gameObject(), "Cash", "", 64, QzViewLayout::kInk, {900, 100}, {0, 18});
    page.cash->SetFontStyle(engine::ui::FontStyle::Bold);
    page.money = QzViewLayout::Label(cashBox->gameObject(), "Money", "", 34, QzViewLayout::kSoftInk, {900, 50}, {0, -45});
    // Hung from the top edge, the box covers 10 to 160 below it.
    engine::ui::UiNode(cashBox->gameObject()).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos({0, -10});
    GameObject* tabs = QzViewLayout::Node(areaGo, "Tabs", {1000, 110});
    // The tabs follow from 175 to 285, still above the body, which begins at 300.
    engine::ui::UiNode(tabs).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos({0, -175});
    struct TabButton {
        engine::Ref<engine::ui::Button>* slot;
        const char* name;
        const char* key;
        float x;
    };
    // Each entry carries the address of a field on the page, so one loop can fill three different
    // button members.
    for (TabButton t : {TabButton{&page.MoneyBtn, "MoneyBtn", "points_mall_tab_cash", -330},
                        TabButton{&page.GiftBtn, "GiftBtn", "points_mall_tab_giftcard", 0},
                        TabButton{&page.GoodsBtn, "GoodsBtn", "points_mall_tab_goods", 330}}) {
        auto* face = QzViewLayout::Panel(tabs, t.name, {310, 96}, {t.x, 0}, QzViewLayout::kCardButton, 48);
        *t.slot = face->gameObject()->AddComponent<engine::ui::Button>();
        // StartMall finds this highlight by its name, and TapsBtnClick turns it on for the open
        // tab only.
        auto* select = QzViewLayout::Panel(face->gameObject(), kSelectMark, {310, 96}, {0, 0}, QzViewLayout::kAccent, 48);
        select->SetRaycastTarget(false);
        auto* label = QzViewLayout::Label(face->gameObject(), "Label", "", 38, QzViewLayout::kInk, {300, 96});
        label->SetFontStyle(engine::ui::FontStyle::Bold);
        label->SetRaycastTarget(false);
        QzMallPageBase::Keyed(label, t.key);
    }

    engine::ui::UiNode view(QzViewLayout::Node(areaGo, "Body", {0, 0}));
    view.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0.5f});
    view.rect()->SetOffsetMin({20, 0});
    // 300 below the top clears the cash box and the tabs; change it together with their positions.
    view.rect()->SetOffsetMax({-20, -300});
    view.go()->AddComponent<engine::ui::RectMask2D>();
    auto* scroll = view.go()->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    auto content = view.Child("Content");
    content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos({0, 0}).Size({0, 0});
    auto* layout = content.go()->AddComponent<engine::ui::VerticalLayoutGroup>();
    // Rows keep the width they set themselves, while their heights come from their preferred
    // heights. That is how the task panel can grow between two rows.
    layout->childControlWidth = false;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
    // The content grows with its rows, which gives the scroll view its range; its own height
    // starts at 0.
    content.go()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content.rect();
    scroll->viewport = view.rect();
    page.body = scroll;
    page.Content = content.go();

    // The task panel: the marks pointing at the selected cell's column, then its task rows.
    auto* panelFace = QzViewLayout::Panel(content.go(), "TaskInfo", {kWidth, 200}, {0, 0}, engine::Color::FromRGB(0xF3ECF7), 32);
    GameObject* info = panelFace->gameObject();
    // Layout later looks up this element and overwrites the 200 with the fitted height.
    info->AddComponent<engine::ui::LayoutElement>()->preferredHeight = 200;
    page.taskInfo = info;
    for (int k = 0; k < 3; ++k) {
        auto* arrow = QzViewLayout::Node(info, "Arrow" + std::to_string(k), {60, 40}, {(k - 1) * (kCellWidth + 25), 0})
                          ->AddComponent<engine::ui::Image>();
        arrow->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Arrow, 64));
        arrow->SetColor(engine::Color::FromRGB(0xF3ECF7));
        arrow->transform()->SetLocalEulerAngles({0, 0, 90});
        arrow->SetRaycastTarget(false);
        // The arrow is anchored to the panel's upper edge and lifted by 10, so it keeps to that
        // edge however tall the panel becomes.
        engine::ui::UiNode(arrow->gameObject()).Anchors({0.5f, 1}, {0.5f, 1}).Pos({(k - 1) * (kCellWidth + 25), 10});
        page.arrows[k] = arrow->gameObject();
    }
    // The height starts at 0 because Layout sets it from the number of visible tasks.
    engine::ui::UiNode group(QzViewLayout::Node(info, "TaskGroup", {kWidth - 60, 0}));
    group.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    auto* rows = group.go()->AddComponent<engine::ui::VerticalLayoutGroup>();
    rows->childControlWidth = false;
    rows->childControlHeight = true;
    rows->childForceExpandHeight = false;
    rows->childAlignment = engine::ui::TextAnchor::UpperCenter;
    page.taskGroupContent = group.go();
    page.taskGroupContentVL = rows;
    // The panel stays hidden until TaskItemInit selects an offer.
    info->SetActive(false);

    // These are builders, not rows: TakeRow and RefreshTaskInfo instantiate them when an offer or
    // task needs one.
    page.moneyGroup = BuildMoneyRow;
    page.cardGroup = BuildCardRow;
    page.goodsGroup = BuildGoodsRow;
    page.taskInfoItem = BuildTaskRow;

    // The convert button and the page's own message strip.
    page.convertBtn = QzMallPageBase::MakeButton(panel, "ConvertBtn", {700, 130}, {0, -840}, QzViewLayout::kAccent, "", 48);
    auto* convertLabel = QzViewLayout::Label(page.convertBtn->gameObject(), "Label", "", 48, QzViewLayout::kInk, {680, 130});
    convertLabel->SetFontStyle(engine::ui::FontStyle::Bold);
    convertLabel->SetRaycastTarget(false);
    QzMallPageBase::Keyed(convertLabel, "points_mall_convert");
    auto* strip = QzViewLayout::Panel(panel, "Toast", {900, 110}, {0, -680}, QzViewLayout::kToast, 55);
    // The strip lies over the lower end of the item area, so it must let taps through to the cells
    // beneath.
    strip->SetRaycastTarget(false);
    page.toastText = QzViewLayout::Label(strip->gameObject(), "Text", "", 36, QzViewLayout::kText, {860, 100});
    page.toast = strip->gameObject();
    page.toast->SetActive(false);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
