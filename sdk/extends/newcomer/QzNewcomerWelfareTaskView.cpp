/*
 * Builds and runs the task page: a balance with its withdraw button and clock, a strip of day tabs
 * and the rows of the selected day. Start copies the model's kept record, groups its rows by day
 * and fills pooled tab and row objects; a tab tap goes through TaskBtnClick to ShowRows. A claim
 * marks the page's own copies and redraws them, and a failed one fetches the record anew. Progress
 * is read from UserScoreInfo's counters when a row is drawn. Button handlers and replies find the
 * page by a weak reference or Instance(), since it may have closed by then.
 */
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskView.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/newcomer/NewcomerText.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::GameObject;
using QzSDK::QzViewLayout;

// Holds the page that started last. The StaticReset is made once, with the first call, and its
// function empties the reference.
engine::Ref<QzNewcomerWelfareTaskView>& Latest() {
    static engine::Ref<QzNewcomerWelfareTaskView> latest;
    static engine::StaticReset reset([] { latest = {}; });
    return latest;
}

std::string Symbol() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    return login ? login->accountDto.symbol : std::string();
}

std::string Text(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

// Child and ChildGet pass null on, so a missing child ends as a null field, which the tab and row
// methods test before use.
GameObject* Child(GameObject* go, const char* name) { return go ? go->FindChild(name) : nullptr; }

template <typename T>
T* ChildGet(GameObject* go, const char* name) {
    GameObject* child = Child(go, name);
    return child ? child->GetComponent<T>() : nullptr;
}

// The claim report of a row's kind; none for another kind.
const char* ClaimEvent(const std::string& kind) {
    // A null result only skips the report; the claim goes on.
    if (kind == "game_level") return "newcomer_claim_game_level";
    if (kind == "install") return "newcomer_claim_install";
    if (kind == "ad_num") return "newcomer_claim_ad_num";
    if (kind == "invite") return "newcomer_claim_invite";
    return nullptr;
}

constexpr float kPanelWidth = 980, kPanelHeight = 1640;
constexpr float kTabWidth = 150, kTabHeight = 110;
constexpr float kRowWidth = 880, kRowHeight = 170;

// A tab: its own face is the locked look; `Lock` over it is the open look (shown for open days
// and tomorrow), `Select` over both marks the selected day.
void BuildTab(GameObject& tab) {
    engine::ui::UiNode node(&tab);
    node.Size({kTabWidth, kTabHeight}).Sliced(engine::render::SpriteFactory::RoundedRect(64, 64, 24), engine::Color(0, 0, 0, 0.08f))
        .Clickable();
    tab.AddComponent<engine::ui::LayoutElement>()->preferredWidth = kTabWidth;
    // Each of the three looks has a label under the same child name, so Init can write one text
    // through each holder.
    node.Child(NewcomerWelfareTaskItemBtn::kLabelChild).Stretch().Label("", 32, engine::Color(0.6f, 0.6f, 0.65f, 1));
    auto lock = node.Child(NewcomerWelfareTaskItemBtn::kLockChild).Stretch()
                    .Sliced(engine::render::SpriteFactory::RoundedRect(64, 64, 24), QzViewLayout::kCardButton);
    // The looks over the face take no raycasts, so a tap reaches the tab's own button whichever
    // look is on top.
    lock.Get<engine::ui::Image>()->SetRaycastTarget(false);
    lock.Child(NewcomerWelfareTaskItemBtn::kLabelChild).Stretch().Label("", 32, QzViewLayout::kInk);
    auto select = node.Child(NewcomerWelfareTaskItemBtn::kSelectChild).Stretch()
                      .Sliced(engine::render::SpriteFactory::RoundedRect(64, 64, 24), QzViewLayout::kAccent);
    select.Get<engine::ui::Image>()->SetRaycastTarget(false);
    select.Child(NewcomerWelfareTaskItemBtn::kLabelChild).Stretch().Label("", 34, QzViewLayout::kInk)
        .Get<engine::ui::Text>()->SetFontStyle(engine::ui::FontStyle::Bold);
    // Select and the dot start hidden while Lock starts shown. SetState leaves Lock alone on a
    // selected tab, so a new tab that is selected first keeps the open look.
    select.Active(false);
    auto dot = node.Child(NewcomerWelfareTaskItemBtn::kRedPointChild).Anchor({1, 1}).Pos({-12, -12}).Size({22, 22})
                   .Image(engine::render::SpriteFactory::Circle(22), engine::Color::FromRGB(0xFF4D4D));
    dot.Get<engine::ui::Image>()->SetRaycastTarget(false);
    dot.Active(false);
}

// The go button, the get button and the received label share one place, 666 to 856 in a row 880
// wide; InitTask shows at most one of them.
engine::ui::Button* RowButton(engine::ui::UiNode row, const char* name, const char* key, engine::Color fill) {
    auto button = row.Child(name).Anchor({1, 0.5f}).Pivot({1, 0.5f}).Pos({-24, -6}).Size({190, 80})
                      .Sliced(engine::render::SpriteFactory::RoundedRect(80, 80, 40), fill).Clickable();
    auto label = button.Child("Text").Stretch().Label("", 34, QzViewLayout::kInk);
    label.Get<engine::ui::Text>()->SetFontStyle(engine::ui::FontStyle::Bold);
    label.Get<engine::ui::Text>()->SetRaycastTarget(false);
    label.go()->AddComponent<LanguageText>()->LanguageKey = key;
    return button.Get<engine::ui::Button>();
}

void BuildRow(GameObject& row) {
    engine::ui::UiNode node(&row);
    node.Size({kRowWidth, kRowHeight}).Sliced(engine::render::SpriteFactory::RoundedRect(64, 64, 24), QzViewLayout::kCardButton);
    row.GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
    auto* layout = row.AddComponent<engine::ui::LayoutElement>();
    layout->preferredHeight = kRowHeight;
    // The minimum equals the preferred height, so the layout cannot squeeze rows when a day has
    // many; the list scrolls instead.
    layout->minHeight = kRowHeight;
    node.Child(NewcomerWelfareTaskItem::kDesChild).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos({28, 40}).Size({440, 56})
        .Label("", 36, QzViewLayout::kInk, engine::ui::TextAnchor::MiddleLeft);
    node.Child(NewcomerWelfareTaskItem::kRewardChild).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos({480, 40}).Size({160, 56})
        .Label("", 36, engine::Color::FromRGB(0xE67E22), engine::ui::TextAnchor::MiddleLeft);
    // Init finds this node by the name "Track", so both places must change together. It spans 28
    // to 448 and ends before the count label at 460.
    auto track = node.Child("Track").Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos({28, -30}).Size({420, 22})
                     .Sliced(engine::render::SpriteFactory::RoundedRect(22, 22, 11), engine::Color(0, 0, 0, 0.12f));
    auto fill = track.Child(NewcomerWelfareTaskItem::kBarChild).Stretch().Image(engine::render::SpriteFactory::White(),
                                                                               engine::Color::FromRGB(0x5BC06B));
    auto* image = fill.Get<engine::ui::Image>();
    image->SetType(engine::ui::Image::Type::Filled);
    image->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    node.Child(NewcomerWelfareTaskItem::kCountChild).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos({460, -30}).Size({160, 44})
        .Label("", 30, QzViewLayout::kSoftInk, engine::ui::TextAnchor::MiddleLeft);
    RowButton(node, NewcomerWelfareTaskItem::kGoChild, QzNewcomerWelfareTaskView::kGoKey, QzViewLayout::kCard);
    RowButton(node, NewcomerWelfareTaskItem::kGetChild, QzNewcomerWelfareTaskView::kGetKey, QzViewLayout::kAccent);
    auto received = node.Child(NewcomerWelfareTaskItem::kReceivedChild).Anchor({1, 0.5f}).Pivot({1, 0.5f})
                        .Pos({-24, -6}).Size({190, 80}).Label("", 34, QzViewLayout::kSoftInk);
    received.go()->AddComponent<LanguageText>()->LanguageKey = QzNewcomerWelfareTaskView::kReceivedKey;
}

}  // namespace

// ---- tabs ----

void NewcomerWelfareTaskItemBtn::Init(int i, GameObject* object, std::function<void(int)> clickEvent) {
    // Runs again for a pooled tab whenever the strip is made, so it binds each field anew from the
    // object. The label counts from 1: index 0 reads as day 1.
    index = i;
    go = object;
    lockGo = Child(object, kLockChild);
    selectGo = Child(object, kSelectChild);
    redPoint = Child(object, kRedPointChild);
    std::string label = NewcomerText::Format(Text(QzNewcomerWelfareTaskView::kDayKey), std::to_string(index + 1));
    for (GameObject* holder : {object, lockGo.get(), selectGo.get()})
        if (auto* text = ChildGet<engine::ui::Text>(holder, kLabelChild)) text->SetText(label);
    if (auto* button = object->GetComponent<engine::ui::Button>()) {
        // Without this a reused tab would call its older handlers as well.
        button->onClick().RemoveAllListeners();
        int at = index;
        // The handler keeps the index, not a pointer to the tab: `tabs` grows while the strip is
        // built, and its elements may move.
        button->onClick().AddListener([at, clickEvent] {
            auto* page = QzNewcomerWelfareTaskView::Instance();
            if (!page || at >= static_cast<int>(page->tabs.size())) return;
            // State 2 is a day beyond tomorrow: the tap is answered with the toast and the
            // selection stays.
            if (page->tabs[at].state == 2) {
                page->ShowToast(Text(QzNewcomerWelfareTaskView::kLockedKey));
                return;
            }
            if (clickEvent) clickEvent(at);
        });
    }
}

void NewcomerWelfareTaskItemBtn::SetState(int s) {
    state = s;
    // State 2 hides the open look, 0 and 1 show it. A selected tab keeps whatever it had, since
    // Select lies over it.
    if (!isClick && lockGo) lockGo->SetActive(state != 2);
}

void NewcomerWelfareTaskItemBtn::ShowClick(bool on) {
    isClick = on;
    if (selectGo) selectGo->SetActive(on);
}

void NewcomerWelfareTaskItemBtn::RedPoint(bool isShow) {
    if (redPoint) redPoint->SetActive(isShow);
}

// ---- rows ----

float NewcomerWelfareTaskItem::Fill(int32_t progress, int32_t target) {
    // A target of 0 or less counts as reached, which also avoids dividing by zero. 3 of 4 gives
    // 0.75; the ratio is not capped here, so 6 of 4 gives 1.5.
    if (target <= 0) return 1.0f;
    return static_cast<float>(progress) / static_cast<float>(target);
}

// `i` is the day's tab index and `idx` the row's place within that day. The row is copied into
// `data`, so a change made in taskList shows only after the next Init.
void NewcomerWelfareTaskItem::Init(int i, int idx, GameObject* object, const QzNewcomerTaskItem& row, bool open) {
    index = i;
    _index = idx;
    go = object;
    data = row;
    unlock = open;
    desTxt = ChildGet<engine::ui::Text>(object, kDesChild);
    countTxt = ChildGet<engine::ui::Text>(object, kCountChild);
    rewardTxt = ChildGet<engine::ui::Text>(object, kRewardChild);
    goBtn = ChildGet<engine::ui::Button>(object, kGoChild);
    getBtn = ChildGet<engine::ui::Button>(object, kGetChild);
    received = Child(object, kReceivedChild);
    if (GameObject* track = Child(object, "Track")) bar = ChildGet<engine::ui::Image>(track, kBarChild);
    // The row object is reused: its handlers find the row by its place.
    int place = _index;
    if (goBtn) {
        goBtn->onClick().RemoveAllListeners();
        goBtn->onClick().AddListener([place] {
            auto* page = QzNewcomerWelfareTaskView::Instance();
            if (page && place < static_cast<int>(page->rows.size())) page->rows[place].GoBtnClick();
        });
    }
    if (getBtn) {
        getBtn->onClick().RemoveAllListeners();
        getBtn->onClick().AddListener([place] {
            auto* page = QzNewcomerWelfareTaskView::Instance();
            if (!page || place >= static_cast<int>(page->rows.size())) return;
            NewcomerWelfareTaskItem& r = page->rows[place];
            if (const char* event = ClaimEvent(r.data.gameCode)) {
                std::string day = std::to_string(r.index + 1);
                QzSDK::TrackModel::ReportEvent(event, {{QzNewcomerWelfareTaskView::kDayReportKey, day}},
                                               [day] { engine::Log::Info("[Newcomer] claim of day {}", day); });
            }
            r.GetBtnClick();
        });
    }
    InitTask();
}

void NewcomerWelfareTaskItem::InitTask() {
    int32_t p = UserScoreInfo::GetNewcomerWelfareData(data.gameCode);
    int32_t t = data.levels;
    if (desTxt) desTxt->SetText(data.title);
    if (countTxt) countTxt->SetText(NewcomerText::Format(countStr, std::to_string(std::min(p, t)), std::to_string(t)));
    if (bar) bar->SetFillAmount(Fill(p, t));
    if (rewardTxt) rewardTxt->SetText(Symbol() + NewcomerText::Number(data.amount));
    // `taked` picks the control: 1 shows the received label, 0 the go button below the target and
    // the get button from the target on. A counter of 5 against a target of 3 shows the get
    // button, and the count text reads 3 of 3.
    if (received) received->SetActive(data.taked == 1);
    if (goBtn) goBtn->gameObject()->SetActive(data.taked == 0 && p < t);
    if (getBtn) getBtn->gameObject()->SetActive(data.taked == 0 && p >= t);
}

// game_level and ad_num only close the page; install and invite go on to open other scenes, invite
// asking for two in turn. Another kind does nothing and leaves the page open.
void NewcomerWelfareTaskItem::GoBtnClick() {
    auto close = [] {
        if (auto* page = QzNewcomerWelfareTaskView::Instance()) page->CloseView();
    };
    // `kind` refers into a row the page owns, so each branch compares it before close() and reads
    // nothing from the row afterwards.
    const std::string& kind = data.gameCode;
    if (kind == "game_level" || kind == "ad_num") {
        close();
    } else if (kind == "install") {
        close();
        QzExtendsEntrance::Open(ExtendsSceneType::IntegralWall);
    } else if (kind == "invite") {
        close();
        QzExtendsEntrance::Open(ExtendsSceneType::FriendRebate);
        QzExtendsEntrance::Open(ExtendsSceneType::OldInvited);
    }
}

void NewcomerWelfareTaskItem::GetBtnClick() {
    auto* page = QzNewcomerWelfareTaskView::Instance();
    // Tomorrow's tab can be looked at but not claimed from: ShowRows passes index < dayCount, so
    // on day 3 index 2 is open and index 3 is not.
    if (!unlock) {
        if (page) page->ShowToast(Text(QzNewcomerWelfareTaskView::kLockedKey));
        return;
    }
    // The cover goes up before the call, since a claim that cannot start fails at once and takes
    // it down again.
    QzSDKExtends::ShowLoading();
    // The page is held weakly: a reply after it closed only hides the cover.
    engine::Ref<QzNewcomerWelfareTaskView> held(page);
    // Day and place are copied, because the row object may hold other data by the time the reply
    // comes.
    int day = data.day, place = _index;
    QzNewcomerWelfareTaskModel::Instance().TakeNewcomerTask(
        data.id,
        [held, day, place] {
            QzSDKExtends::HideLoading();
            auto* p = held.get();
            if (!p) return;
            auto it = p->taskList.find(day);
            // Both copies are marked, and taskList is the one ShowRows draws from. The lists may
            // have been rebuilt since the tap, hence the bounds tests.
            if (it != p->taskList.end() && place < static_cast<int>(it->second.size())) it->second[place].taked = 1;
            if (place < static_cast<int>(p->rows.size())) p->rows[place].data.taked = 1;
            p->RefreshData(false);
        },
        [held](const std::string&) {
            QzSDKExtends::HideLoading();
            if (auto* p = held.get()) p->RefreshData(true);
        });
}

// ---- page ----

QzNewcomerWelfareTaskView* QzNewcomerWelfareTaskView::Instance() { return Latest().get(); }

void QzNewcomerWelfareTaskView::Start() {
    // Set before Init, because the tab and row handlers made there look the page up through
    // Instance().
    Latest() = engine::Ref<QzNewcomerWelfareTaskView>(this);
    engine::Ref<QzNewcomerWelfareTaskView> self(this);
    if (closeBtn) closeBtn->onClick().AddListener([self] {
        if (auto* p = self.get()) p->CloseView();
    });
    if (withDrawBtn) withDrawBtn->onClick().AddListener([self] {
        if (auto* p = self.get()) p->WithdrawClick();
    });
    Init();
}

void QzNewcomerWelfareTaskView::OnDestroy() {
    // A later page may already be registered, and its entry must stay.
    if (Latest().get() == this) Latest() = {};
    QzExtendsView::OnDestroy();
}

void QzNewcomerWelfareTaskView::Init() {
    // InitData comes first: the tabs need dayCount and taskList, and the red points need the tabs.
    InitData();
    InitItemBtns();
    CheckRedPoint();
}

void QzNewcomerWelfareTaskView::InitData() {
    const auto& record = QzNewcomerWelfareTaskModel::Instance().commonData;
    // With no kept record the page works on an empty one, so `task` holds a value from here on.
    task = record ? *record : QznewcomerTask{};
    updateTime = static_cast<float>(task->LeftNow());
    TimingEvent(updateTime);
    taskList.clear();
    // Rows keep the record's order within a day; the position in that list is the place by which a
    // claim finds its row again.
    for (const auto& row : task->taskList) taskList[row.day].push_back(row);
    const std::string symbol = Symbol();
    if (moneyTxt) moneyTxt->SetText(NewcomerText::Format(moneyStr, symbol, task->amount));
    if (TitileMoneyTxt) TitileMoneyTxt->SetText(symbol + NewcomerText::Number(task->withdrawAmount));
    // A withdrawal amount of 0 is reached: a full bar, not NaN.
    if (bar)
        bar->SetFillAmount(task->withdrawAmount > 0 ? static_cast<float>(task->amount / task->withdrawAmount) : 1.0f);
    // The programme day counted from 1, unlike the entrance's dayCount, which is the days left.
    dayCount = static_cast<int>(task->DayOf(static_cast<double>(task->LeftSeconds())));
    if (withDrawBtn) withDrawBtn->SetInteractable(task->withdraw == 0);
}

void QzNewcomerWelfareTaskView::InitItemBtns() {
    for (auto& tab : _ItemBtns)
        if (tab) tab->SetActive(false);
    _ItemBtns.clear();
    engine::Transform* parent = itemBtnsContent ? itemBtnsContent->transform() : nullptr;
    engine::Ref<QzNewcomerWelfareTaskView> self(this);
    for (int i = 0; i < kTabs; ++i) {
        if (i >= static_cast<int>(_ItemBtnPools.size())) {
            if (!itemBtn || !parent) break;
            GameObject* made = engine::Instantiate(itemBtn, parent, false, "ItemBtn");
            // The pool and `tabs` grow together, so tabs[i] belongs to _ItemBtnPools[i]; adding to
            // one alone would mix up the days.
            _ItemBtnPools.emplace_back(made);
            tabs.emplace_back();
        }
        GameObject* go = _ItemBtnPools[i].get();
        if (!go) continue;
        _ItemBtns.emplace_back(go);
        go->SetActive(true);
        go->transform()->SetAsLastSibling();
        tabs[i].Init(i, go, [self](int index) {
            if (auto* p = self.get()) p->TaskBtnClick(index);
        });
    }
    // Opens the current day: day 3 selects index 2, and a day past kTabs selects the last tab.
    TaskBtnClick(std::min(kTabs, dayCount) - 1);
    // Whole-number division: the strip stays at 0, its start, until dayCount reaches kTabs, which
    // gives 1, its end.
    if (itemBtnSR) itemBtnSR->SetHorizontalNormalizedPosition(static_cast<float>(dayCount / kTabs));
    CheckDay(dayCount);
}

void QzNewcomerWelfareTaskView::CheckDay(int day) {
    // `day` counts from 1 and `i` from 0, so i == day is tomorrow: on day 3 tabs 0 to 2 get state
    // 0, tab 3 gets 1 and the rest get 2.
    for (int i = 0; i < static_cast<int>(tabs.size()) && i < static_cast<int>(_ItemBtns.size()); ++i)
        tabs[i].SetState(i > day ? 2 : i == day ? 1 : 0);
}

void QzNewcomerWelfareTaskView::ClickOneItemBtn(int index) {
    for (int i = 0; i < static_cast<int>(tabs.size()) && i < static_cast<int>(_ItemBtns.size()); ++i)
        tabs[i].ShowClick(i == index);
}

void QzNewcomerWelfareTaskView::TaskBtnClick(int index) {
    // A tap on the selected tab does nothing. RefreshData sets nowIndex to -1 to get past this
    // test and draw the same day again.
    if (index == nowIndex) return;
    nowIndex = index;
    ClickOneItemBtn(index);
    ShowRows(index);
}

// Fills the list for one tab from taskList, whose keys are days counted from 1. Row objects are
// pooled like the tabs, with rows[p] bound to _ItemPools[p]. A day without rows leaves _Items
// empty.
void QzNewcomerWelfareTaskView::ShowRows(int index) {
    for (auto& row : _Items)
        if (row) row->SetActive(false);
    _Items.clear();
    engine::Transform* parent = itemContent ? itemContent->transform() : nullptr;
    auto it = taskList.find(index + 1);
    if (it != taskList.end()) {
        for (int p = 0; p < static_cast<int>(it->second.size()); ++p) {
            if (p >= static_cast<int>(_ItemPools.size())) {
                if (!item || !parent) break;
                _ItemPools.emplace_back(engine::Instantiate(item, parent, false, "Item"));
                rows.emplace_back();
            }
            GameObject* go = _ItemPools[p].get();
            if (!go) continue;
            _Items.emplace_back(go);
            go->SetActive(true);
            go->transform()->SetAsLastSibling();
            rows[p].Init(index, p, go, it->second[p], index < dayCount);
        }
    }
    if (itemSR) itemSR->SetVerticalNormalizedPosition(1);
}

// A dot needs one row that is unclaimed and whose kind's counter has reached its target; a day
// without rows gets none.
void QzNewcomerWelfareTaskView::CheckRedPoint() {
    for (int i = 0; i < kTabs && i < static_cast<int>(tabs.size()); ++i) {
        bool show = false;
        if (i <= dayCount)
            if (auto it = taskList.find(i + 1); it != taskList.end())
                for (const auto& row : it->second)
                    show = show || (row.taked == 0 && UserScoreInfo::GetNewcomerWelfareData(row.gameCode) >= row.levels);
        tabs[i].SetRedPoint(show);
    }
}

std::string QzNewcomerWelfareTaskView::TimeText(double seconds, bool) {
    // Zero, negative time and NaN read as 0. 93784 seconds read "1d 02:03:04"; hours are taken
    // modulo 24 because the days are printed apart.
    int64_t s = seconds > 0 ? static_cast<int64_t>(seconds) : 0;
    return fmt::format("{}d {:02}:{:02}:{:02}", s / 86400, s / 3600 % 24, s / 60 % 60, s % 60);
}

void QzNewcomerWelfareTaskView::TimingEvent(float seconds) {
    if (timeTxt) timeTxt->SetText(Text(kTimeLeftKey) + TimeText(seconds));
}

void QzNewcomerWelfareTaskView::WithdrawClick() {
    if (!task || task->withdraw != 0) return;
    QzSDK::TrackModel::ReportEvent(kWithdrawEvent, {});
    if (task->amount < task->withdrawAmount) {
        ShowToast(Text(kLowBalanceKey));
        return;
    }
    QzSDK::QzWithdrawInfo info;
    // The record's fixed withdrawal amount is passed on, even when the balance is higher.
    info.amount = task->withdrawAmount;
    info.type = QzSDK::QzWithdrawType::newcomer_task;
    info.id = 1;
    engine::Ref<QzNewcomerWelfareTaskView> self(this);
    QzSDK::QzWithdrawView::ShowView(info, [self] {
        auto* p = self.get();
        if (!p) return;
        // Marks the page's own copy, which makes further taps return at the top of WithdrawClick;
        // commonData is not touched.
        if (p->task) p->task->withdraw = 1;
        if (p->withDrawBtn) p->withDrawBtn->SetInteractable(false);
    });
}

void QzNewcomerWelfareTaskView::ShowToast(const std::string& text) {
    if (toast) toast->SetActive(true);
    if (toastTxt) toastTxt->SetText(text);
    engine::Ref<GameObject> shown = toast;
    // The toast is passed as a parameter, not captured: the coroutine's frame keeps its
    // parameters, while the lambda object is gone once this statement ends. The reference is
    // tested after the wait, as the page may have closed meanwhile.
    StartCoroutine([](engine::Ref<GameObject> t) -> engine::Task {
        co_await engine::Seconds(2);
        if (t) t->SetActive(false);
    }(shown));
}

void QzNewcomerWelfareTaskView::RefreshData(bool netRequest) {
    auto again = [](QzNewcomerWelfareTaskView& page) {
        // Made again as a tab tap makes them: the new record's day may hold fewer rows.
        int keep = page.nowIndex;
        page.nowIndex = -1;
        page.TaskBtnClick(keep);
    };
    // Without a request the rows are drawn again from taskList, which is enough after a claim
    // marked there. If no rows are shown there is nothing to redraw, so the record is requested
    // even then.
    if (netRequest || _Items.empty()) {
        QzSDKExtends::ShowLoading();
        engine::Ref<QzNewcomerWelfareTaskView> self(this);
        QzNewcomerWelfareTaskModel::Instance().ReqConfig(
            [self, again](const QznewcomerTask&) {
                QzSDKExtends::HideLoading();
                auto* p = self.get();
                if (!p) return;
                // ReqConfig has stored the record in commonData by now, and InitData reads it from
                // there. The rows follow, because they need the new taskList and dayCount.
                p->InitData();
                again(*p);
                p->CheckRedPoint();
            },
            [](const std::string&) { QzSDKExtends::HideLoading(); });
        return;
    }
    again(*this);
}

void QzNewcomerWelfareTaskView::CloseView() {
    // While isLockView is set the page stays open, also when a row's go button asks to close it.
    if (isLockView) return;
    Destroy();
    ReportEvent_buttomClickCancel();
}

void QzNewcomerWelfareTaskView::Update() {
    if (!QzNewcomerWelfareModel::Instance().isStar) return;
    if (_time < tragetTime) {
        _time += engine::Time::deltaTime();
        return;
    }
    _time = 0;
    // Takes tragetTime off once that much frame time has gathered. Only the clock text changes
    // here; the end of the programme is stored by the entrance's Update.
    updateTime -= tragetTime;
    TimingEvent(static_cast<float>(static_cast<int64_t>(updateTime)));
}

// Builds the page's nodes under `root` and keeps the ones used later in the component's fields. No
// handlers are attached here: Start and the Init methods do that on the running page.
void QzNewcomerWelfareTaskView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzNewcomerWelfareTaskView>();
    page->sceneType = ExtendsSceneType::NewcomerWelfareTask;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel =
        QzViewLayout::Panel(&root, "Panel", {kPanelWidth, kPanelHeight}, {0, -20}, QzViewLayout::kCard, 56)->gameObject();
    QzViewLayout::Title(panel, kTitleKey, 56, QzViewLayout::kInk, {760, 90}, {0, 740});
    page->closeBtn = QzViewLayout::CloseButton(panel, "CloseButton", {420, 740});

    // The balance against the withdrawal amount.
    GameObject* head = QzViewLayout::Panel(panel, "Balance", {880, 360}, {0, 480}, QzViewLayout::kCardButton, 40)->gameObject();
    page->moneyTxt = QzViewLayout::Label(head, "Money", "", 84, QzViewLayout::kInk, {600, 120}, {-100, 90});
    page->moneyTxt->SetFontStyle(engine::ui::FontStyle::Bold);
    page->TitileMoneyTxt = QzViewLayout::Label(head, "Target", "", 40, QzViewLayout::kSoftInk, {240, 60}, {300, 90});
    auto track = engine::ui::UiNode(QzViewLayout::Node(head, "Track", {800, 30}, {0, -10}))
                     .Sliced(engine::render::SpriteFactory::RoundedRect(30, 30, 15), engine::Color(0, 0, 0, 0.12f));
    auto fill = track.Child("Bar").Stretch().Image(engine::render::SpriteFactory::White(), QzViewLayout::kAccent);
    page->bar = fill.Get<engine::ui::Image>();
    page->bar->SetType(engine::ui::Image::Type::Filled);
    page->bar->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    page->timeTxt = QzViewLayout::Label(head, "Time", "", 34, QzViewLayout::kSoftInk, {500, 56}, {-150, -110});
    auto* withdraw = QzViewLayout::Panel(head, "WithdrawButton", {260, 90}, {290, -110}, QzViewLayout::kAccent, 45);
    auto* wlabel = QzViewLayout::Label(withdraw->gameObject(), "Text", "", 38, QzViewLayout::kInk, {260, 90});
    wlabel->SetFontStyle(engine::ui::FontStyle::Bold);
    // The panel below is the button, so its label must let taps through.
    wlabel->SetRaycastTarget(false);
    wlabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = kWithdrawKey;
    page->withDrawBtn = withdraw->gameObject()->AddComponent<engine::ui::Button>();
    page->tipsTxt = QzViewLayout::Label(head, "Tips", "", 28, QzViewLayout::kSoftInk, {800, 40}, {0, -165});

    // The day tabs: a strip that scrolls sideways.
    engine::ui::UiNode strip(QzViewLayout::Node(panel, "Tabs", {880, kTabHeight + 20}, {0, 220}));
    strip.go()->AddComponent<engine::ui::RectMask2D>();
    auto* tabScroll = strip.go()->AddComponent<engine::ui::ScrollRect>();
    tabScroll->vertical = false;
    tabScroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    auto tabContent = strip.Child("ItemBtnsContent");
    // The width starts at 0 and the ContentSizeFitter sets it from the tabs: five take 5 x 150 + 4
    // x 12 = 798 and fit the strip's 880, six take 960 and scroll.
    tabContent.Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos({0, 0}).Size({0, kTabHeight});
    auto* hl = tabContent.go()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    hl->spacing = 12;
    hl->childControlWidth = true;
    hl->childControlHeight = true;
    hl->childForceExpandWidth = false;
    hl->childForceExpandHeight = true;
    tabContent.go()->AddComponent<engine::ui::ContentSizeFitter>()->horizontalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    tabScroll->content = tabContent.rect();
    tabScroll->viewport = strip.rect();
    page->itemBtnSR = tabScroll;
    page->itemBtnsContent = tabContent.go();
    // Only the builder function is stored; InitItemBtns instantiates it when the pool is short of
    // a tab, as ShowRows does with `item`.
    page->itemBtn = BuildTab;

    // The rows of the selected day.
    const auto list = QzViewLayout::ScrollList(panel, "List", {kRowWidth, 900}, {0, -300}, "ItemContent", 16);
    page->itemSR = list.scroll;
    page->itemContent = list.content;
    page->item = BuildRow;

    // The page's own toast.
    auto* toastPanel = QzViewLayout::Panel(panel, "Toast", {760, 110}, {0, 0}, QzViewLayout::kToast, 30);
    page->toast = toastPanel->gameObject();
    page->toastTxt = QzViewLayout::Label(page->toast.get(), "Text", "", 36, QzViewLayout::kText, {720, 100});
    page->toast->SetActive(false);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
