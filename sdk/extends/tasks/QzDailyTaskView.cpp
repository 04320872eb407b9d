#include "sdk/extends/tasks/QzDailyTaskView.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "protocol/Tasks.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/tasks/DailyTaskModel.h"
#include "sdk/extends/tasks/InviteTaskModel.h"
#include "sdk/rewards/card/QzCreditCardEntrance.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"
#include "sdk/rewards/signin/SignInModel.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::Color;
using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::QzViewLayout;
using Icon = SpriteFactory::Icon;

constexpr const char* kLog = "[QzDailyTaskView] ";
constexpr float kPanelWidth = 980;
constexpr float kPanelHeight = 1640;
constexpr float kRowWidth = 900;
constexpr float kRowHeight = 150;
const Color kActiveBg = Color::FromRGB(0xFF8A3D);
const Color kClaimedBg = Color::FromRGB(0xC9C1D9);
const Color kBarBg = Color::FromRGB(0xEDE4F2);
const Color kBarFill = Color::FromRGB(0x2BB673);

// What a task's Go button does.
enum class GoAction { None, SignIn, Invite, BackToGame };

struct TaskKind {
    std::string_view code;
    Icon icon;
    GoAction go;
};

// The eleven codes: the sign-in task shares its icon with the online-time task.
constexpr TaskKind kKinds[] = {
    {wire::tasks::kSignIn, Icon::Check, GoAction::SignIn},  {"play_level", Icon::Play, GoAction::BackToGame},
    {"play_scratch", Icon::Star, GoAction::BackToGame},     {"play_slot", Icon::Coin, GoAction::BackToGame},
    {"play_wheel", Icon::Refresh, GoAction::BackToGame},    {"play_box", Icon::Gear, GoAction::BackToGame},
    {"play_video", Icon::Lightning, GoAction::BackToGame},  {wire::tasks::kInvite, Icon::Heart, GoAction::Invite},
    {"online_time", Icon::Check, GoAction::None},           {"watch_ads", Icon::Bomb, GoAction::None},
    {"share_game", Icon::Arrow, GoAction::None},
};

const TaskKind* KindOf(const std::string& code) {
    for (const auto& kind : kKinds)
        if (kind.code == code) return &kind;
    return nullptr;
}

std::string Symbol() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    return login ? login->accountDto.symbol : std::string();
}

std::string Money(double amount) { return Symbol() + QzSDK::DoubleExtensions::ToCurrencyString(amount, true); }

std::string Text(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

void BuildLineItem(GameObject& root) {
    root.rectTransform()->SetSizeDelta({120, 160});
    auto* item = root.AddComponent<LineItem>();
    // The segment back to the previous marker is drawn by the bar; this one runs to the next.
    auto* line = QzViewLayout::Node(&root, "Line", {100, 6}, {50, 40})->AddComponent<engine::ui::Image>();
    line->SetColor(kBarBg);
    line->SetRaycastTarget(false);
    item->Line = line;
    auto* icon = QzViewLayout::Panel(&root, "Icon", {56, 56}, {0, 40}, QzViewLayout::kCardButton, 28);
    auto* lock = QzViewLayout::Node(icon->gameObject(), "Coin", {40, 40})->AddComponent<engine::ui::Image>();
    lock->SetSprite(SpriteFactory::MakeIcon(Icon::Coin, 64));
    lock->SetColor(QzViewLayout::kAccent);
    lock->SetRaycastTarget(false);
    item->icon = icon->gameObject();
    auto* btn = QzViewLayout::Panel(&root, "Btn", {110, 60}, {0, 40}, kBarFill, 30);
    auto* label = QzViewLayout::Label(btn->gameObject(), "Label", "", 26, Color::white(), {110, 60});
    label->SetRaycastTarget(false);
    label->gameObject()->AddComponent<LanguageText>()->LanguageKey = "daily_task_withdraw";
    item->btn = btn->gameObject()->AddComponent<engine::ui::Button>();
    item->moneyText = QzViewLayout::Label(&root, "MoneyText", "", 30, QzViewLayout::kInk, {150, 50}, {0, -30});
}

void BuildTaskItem(GameObject& root) {
    root.rectTransform()->SetSizeDelta({kRowWidth, kRowHeight});
    root.AddComponent<engine::ui::LayoutElement>()->preferredHeight = kRowHeight;
    auto* row = root.AddComponent<TaskItem>();
    auto* bg = QzViewLayout::Panel(&root, "Bg", {kRowWidth, kRowHeight - 16}, {}, Color::white(), 28);
    bg->SetRaycastTarget(false);
    auto* iconBg = QzViewLayout::Panel(&root, "IconBg", {100, 100}, {-380, 0}, QzViewLayout::kCardButton, 50);
    iconBg->SetRaycastTarget(false);
    row->icon = QzViewLayout::Node(iconBg->gameObject(), "Icon", {64, 64})->AddComponent<engine::ui::Image>();
    row->icon->SetColor(QzViewLayout::kInk);
    row->icon->SetRaycastTarget(false);
    row->taskTitle = QzViewLayout::Label(&root, "TaskTitle", "", 36, QzViewLayout::kInk, {460, 60}, {-70, 24},
                                         engine::ui::TextAnchor::MiddleLeft);
    row->moneyText = QzViewLayout::Label(&root, "MoneyText", "", 32, QzViewLayout::kAccent, {460, 50}, {-70, -30},
                                         engine::ui::TextAnchor::MiddleLeft);
    row->moneyText->SetColor(Color::FromRGB(0xE0A100));
    row->claimBtnBg = QzViewLayout::Panel(&root, "ClaimBtn", {200, 84}, {330, 0}, kActiveBg, 42);
    row->claimBtn = row->claimBtnBg->gameObject()->AddComponent<engine::ui::Button>();
    row->taskProgress =
        QzViewLayout::Label(row->claimBtnBg->gameObject(), "TaskProgress", "", 34, Color::white(), {200, 84});
    row->taskProgress->SetRaycastTarget(false);
    row->taskBtnText =
        QzViewLayout::Label(row->claimBtnBg->gameObject(), "TaskBtnText", "", 34, Color::white(), {200, 84});
    row->taskBtnText->SetRaycastTarget(false);
}

}  // namespace

// ---- LineItem ----

void LineItem::Awake() {
    engine::Ref<LineItem> self(this);
    if (btn) btn->onClick().AddListener([self] { if (self) self->OnBtnClick(); });
}

void LineItem::ShowContent(WithdrawAmount* step, bool showLine, Action action) {
    _withdrawAmount = step;
    _action = std::move(action);
    bool available = step && step->status == WithdrawAmount::kAvailable;
    if (btn) btn->gameObject()->SetActive(available);
    if (icon) icon->SetActive(!available);
    if (Line) Line->SetEnabled(showLine);
    if (moneyText && step) moneyText->SetText(Money(step->amount));
}

void LineItem::OnBtnClick() {
    if (_action && _withdrawAmount) _action(*_withdrawAmount);
}

// ---- TaskItem ----

std::string TaskItem::ClaimBody(const std::string& gameCode) {
    return nlohmann::json{{ReplyEnvelope::kDataKey, {{wire::tasks::kGameCodeKey, gameCode}}}}.dump();
}

void TaskItem::ShowContent(QzDailyTaskView* taskView, TaskInfo* info) {
    _info = info;
    _taskView = taskView;
    if (!info) return;
    if (moneyText) moneyText->SetText(Money(info->amount));
    if (claimBtn) claimBtn->onClick().RemoveAllListeners();
    if (const TaskKind* kind = KindOf(info->gameCode); kind && icon)
        icon->SetSprite(SpriteFactory::MakeIcon(kind->icon, 64));
    engine::Ref<TaskItem> self(this);
    bool showLabel = true;
    if (info->taked == 1) {
        if (taskProgress) taskProgress->SetText("");
        if (taskBtnText) taskBtnText->SetText(Text(QzDailyTaskView::kClaimedKey));
        if (claimBtnBg) claimBtnBg->SetColor(kClaimedBg);
    } else if (info->currentLevel < info->levels) {
        showLabel = false;
        if (claimBtnBg) claimBtnBg->SetColor(kActiveBg);
        if (taskProgress) taskProgress->SetText(Text(QzDailyTaskView::kGoKey));
        if (claimBtn) claimBtn->onClick().AddListener([self] { if (self) self->OnGoClick(); });
    } else {
        if (taskProgress) taskProgress->SetText("");
        if (taskBtnText) taskBtnText->SetText(Text(QzDailyTaskView::kClaimKey));
        if (claimBtnBg) claimBtnBg->SetColor(kActiveBg);
        if (claimBtn) claimBtn->onClick().AddListener([self] { if (self) self->OnClaimClick(); });
    }
    if (taskBtnText) taskBtnText->gameObject()->SetActive(showLabel);
    if (taskTitle) taskTitle->SetText(fmt::format("{} ({}/{})", info->title, info->currentLevel, info->levels));
}

void TaskItem::OnGoClick() {
    auto* view = _taskView.get();
    if (!_info || !view) return;
    const TaskKind* kind = KindOf(_info->gameCode);
    if (!kind) return;
    auto listener = std::make_shared<DailyTaskListener>(view);
    switch (kind->go) {
        case GoAction::SignIn: QzSDK::SignInModel::Instance().Show(listener); break;
        case GoAction::Invite: InviteTaskModel::Instance().Show(listener); break;
        case GoAction::BackToGame: view->CloseView(); break;
        case GoAction::None: break;
    }
}

void TaskItem::OnClaimClick() {
    if (!_info) return;
    QzSDKExtends::ShowLoading();
    engine::Ref<TaskItem> self(this);
    auto onReply = [self](const std::string& reply) {
        QzSDKExtends::HideLoading();
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("{}claim refused: code {} {}", kLog, envelope.code, envelope.message);
            QzSDK::QzToastView::ShowNetworkError();
            return;
        }
        QzSDK::QzToastView::Show(Text(QzDailyTaskView::kClaimSuccessKey), false, 2);
        auto* row = self.get();
        if (!row || !row->_info) return;
        TaskInfo& info = *row->_info;
        info.taked = 1;
        QzDailyTaskView* view = row->_taskView.get();
        row->ShowContent(view, &info);
        if (view && view->_taskInfo) {
            view->_taskInfo->totalScore += info.amount;
            view->UpdateProgress();
        }
        SDKExtendsReport::Report(SDKExtendsReportEvent::daily_task_click_claim,
                                 SDKExtendsReport::Values{{QzDailyTaskView::kTaskKey, info.gameCode},
                                                          {QzDailyTaskView::kLevelsKey, fmt::format("{}", info.levels)}});
    };
    auto onFail = [](const std::string& error) {
        engine::Log::Info("{}claim failed: {}", kLog, error);
        QzSDK::QzToastView::ShowNetworkError();
        QzSDKExtends::HideLoading();
    };
    std::string url = QzSDK::FrameConst::ServerHost() + wire::kDailyTaskClaimRoute;
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(std::move(url), ClaimBody(_info->gameCode), onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

// ---- QzDailyTaskView ----

float QzDailyTaskView::ProgressFill(double totalScore, const std::vector<WithdrawAmount>& steps) {
    if (steps.empty()) return 0;
    const double share = 1.0 / static_cast<double>(steps.size());
    double fill = 0, previous = 0;
    for (const auto& step : steps) {
        if (totalScore >= step.amount) {
            fill += share;
            previous = step.amount;
            continue;
        }
        fill += (totalScore - previous) / (step.amount - previous) * share;
        break;
    }
    return static_cast<float>(fill);
}

void QzDailyTaskView::Start() {
    auto& data = DailyTaskModel::Instance().commonData;
    _taskInfo = data ? &*data : nullptr;
    engine::Ref<QzDailyTaskView> self(this);
    if (closeBtn) closeBtn->onClick().AddListener([self] { if (self) self->CloseView(); });
    if (btn_credit) btn_credit->onClick().AddListener([self] { if (self) self->OnCreditClick(); });
    UpdateView();
    SDKExtendsReport::Report(SDKExtendsReportEvent::daily_task_page_show);
}

void QzDailyTaskView::UpdateView() {
    if (!_taskInfo) return;
    if (remainDaysText) remainDaysText->SetText(fmt::format("{}", _taskInfo->remainDays));
    UpdateProgress();
    UpdateTasks();
}

void QzDailyTaskView::UpdateProgress() {
    QzViewLayout::ClearRows(lineItemContent.get());
    if (!_taskInfo) return;
    auto& steps = _taskInfo->withdrawAmounts;
    if (progress) progress->SetFillAmount(ProgressFill(_taskInfo->totalScore, steps));
    if (steps.empty() || !lineItemContent || !lineItem) return;
    const size_t n = steps.size();
    bool withdrawn = false;
    engine::Ref<QzDailyTaskView> self(this);
    for (size_t i = 0; i < n; ++i) {
        WithdrawAmount& step = steps[i];
        GameObject* marker = engine::Instantiate(lineItem, lineItemContent->transform(), false, "LineItem");
        marker->SetActive(true);
        auto* rect = marker->rectTransform();
        rect->SetAnchorMin({0, 0.5f});
        rect->SetAnchorMax({0, 0.5f});
        rect->SetAnchoredPosition({kLineWidth / static_cast<float>(n) * static_cast<float>(i + 1), 0});
        if (_taskInfo->totalScore >= step.amount && step.status != 2) step.status = WithdrawAmount::kAvailable;
        withdrawn = withdrawn || step.status == 2;
        auto* item = marker->GetComponent<LineItem>();
        // The segment reaches the next marker.
        if (item && item->Line) {
            const float gap = kLineWidth / static_cast<float>(n);
            item->Line->rectTransform()->SetSizeDelta({gap, 6});
            item->Line->rectTransform()->SetAnchoredPosition({gap / 2, 40});
        }
        if (item)
            item->ShowContent(&step, i + 1 < n, [self](WithdrawAmount& s) { if (self) self->OnWithdrawClick(s); });
    }
    if (withdrawn && QzCreditCardEntrance::IsCardCurrency() && btn_credit) {
        btn_credit->gameObject()->SetActive(true);
        if (engine::Prefs::GetInt(kCreditGuideKey, 0) == 0) {
            engine::Prefs::SetInt(kCreditGuideKey, 1);
            QzSDK::QzGuideView_ButtonClick::ShowView(btn_credit.get(), true);
        }
    }
}

void QzDailyTaskView::OnWithdrawClick(WithdrawAmount& step) {
    if (step.status != WithdrawAmount::kAvailable) {
        engine::Log::Info("{}step {} cannot be withdrawn (status {})", kLog, step.id, step.status);
        return;
    }
    QzSDK::QzWithdrawInfo info;
    info.amount = step.amount;
    info.type = QzSDK::QzWithdrawType::daily_task;
    info.id = step.id;
    info.withdrawType = _taskInfo ? _taskInfo->withdrawType : std::string();
    info.payIcon = _taskInfo ? _taskInfo->withdrawTypeIcon : std::string();
    engine::Ref<QzDailyTaskView> self(this);
    // The step is found again by its id: the record's list may have been rebuilt meanwhile.
    int32_t id = step.id;
    QzSDK::QzWithdrawView::ShowView(info, [self, id] {
        auto* view = self.get();
        if (!view || !view->_taskInfo) return;
        for (auto& s : view->_taskInfo->withdrawAmounts)
            if (s.id == id) s.status = 2;
        view->UpdateProgress();
    });
    SDKExtendsReport::Report(SDKExtendsReportEvent::daily_task_withdraw_click,
                             SDKExtendsReport::Values{{kAmountKey, QzSDK::DoubleExtensions::ToCurrencyString(step.amount, true)},
                                                      {kIdKey, fmt::format("{}", step.id)}});
}

void QzDailyTaskView::UpdateTasks() {
    QzViewLayout::ClearRows(taskItemContent.get());
    if (!_taskInfo || !taskItemContent || !taskItem) return;
    for (auto& task : _taskInfo->tasks) {
        GameObject* row = engine::Instantiate(taskItem, taskItemContent->transform(), false, "TaskItem");
        row->SetActive(true);
        if (auto* item = row->GetComponent<TaskItem>()) item->ShowContent(this, &task);
    }
    engine::Ref<QzDailyTaskView> self(this);
    Invoke([self] { if (self) self->RefreshTaskItemContent(); }, kRefreshSeconds);
}

void QzDailyTaskView::RefreshTaskItemContent() {
    if (taskItemContent) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(taskItemContent->rectTransform());
}

void QzDailyTaskView::OnCreditClick() { QzSDK::QzCreditCardView::ShowView(); }

void QzDailyTaskView::CloseView() {
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

void QzDailyTaskView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzDailyTaskView>();
    page->sceneType = ExtendsSceneType::DailyTask;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel =
        QzViewLayout::Panel(&root, "Panel", {kPanelWidth, kPanelHeight}, {0, -40}, QzViewLayout::kCard, 56)->gameObject();
    QzViewLayout::Title(panel, kTitleKey, 60, QzViewLayout::kInk, {700, 100}, {0, kPanelHeight / 2 - 80});
    page->closeBtn = QzViewLayout::CloseButton(panel, "CloseBtn", {kPanelWidth / 2 - 70, kPanelHeight / 2 - 70});

    // Days left.
    auto* remain = QzViewLayout::Label(panel, "RemainLabel", "", 34, QzViewLayout::kSoftInk, {400, 50},
                                       {-140, kPanelHeight / 2 - 170}, engine::ui::TextAnchor::MiddleRight);
    remain->gameObject()->AddComponent<LanguageText>()->LanguageKey = kRemainKey;
    page->remainDaysText = QzViewLayout::Label(panel, "RemainDaysText", "", 40, QzViewLayout::kInk, {200, 70},
                                               {170, kPanelHeight / 2 - 170}, engine::ui::TextAnchor::MiddleLeft);

    // The progress bar with its step markers above it.
    const float barY = kPanelHeight / 2 - 330;
    auto* bar = QzViewLayout::Panel(panel, "ProgressBg", {kLineWidth + 40, 28}, {0, barY}, kBarBg, 14);
    bar->SetRaycastTarget(false);
    auto* fill = QzViewLayout::Node(panel, "Progress", {kLineWidth, 20}, {0, barY})->AddComponent<engine::ui::Image>();
    fill->SetSprite(SpriteFactory::White());
    fill->SetColor(kBarFill);
    fill->SetType(engine::ui::Image::Type::Filled);
    fill->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    page->progress = fill;
    GameObject* lines = QzViewLayout::Node(panel, "LineItemContent", {kLineWidth, 160}, {-kLineWidth / 2 * 0, barY + 10});
    // The first child stays: the bar's start.
    auto* start = QzViewLayout::Node(lines, "Start", {8, 40}, {-kLineWidth / 2, 40})->AddComponent<engine::ui::Image>();
    start->SetColor(QzViewLayout::kSoftInk);
    start->SetRaycastTarget(false);
    page->lineItemContent = lines;
    page->lineItem = BuildLineItem;

    // The card button, shown once a step was withdrawn.
    auto* credit = QzViewLayout::Panel(panel, "BtnCredit", {200, 80}, {-340, kPanelHeight / 2 - 170},
                                       Color::FromRGB(0x2A3557), 40);
    auto* creditLabel = QzViewLayout::Label(credit->gameObject(), "Label", "", 30, Color::white(), {200, 80});
    creditLabel->SetRaycastTarget(false);
    creditLabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = "daily_task_card";
    page->btn_credit = credit->gameObject()->AddComponent<engine::ui::Button>();
    credit->gameObject()->SetActive(false);

    // The task list.
    const float listTop = barY - 130;
    const float listHeight = listTop + kPanelHeight / 2 - 40;
    const auto list = QzViewLayout::ScrollList(panel, "TaskList", {kRowWidth, listHeight}, {0, listTop - listHeight / 2},
                                               "TaskItemContent");
    GameObject* header = QzViewLayout::Node(list.content, "Top", {kRowWidth, 8});
    header->AddComponent<engine::ui::LayoutElement>()->preferredHeight = 8;
    page->taskItemContent = list.content;
    page->taskItem = BuildTaskItem;
}

// ---- QzDailyTaskGuideView ----

void QzDailyTaskGuideView::Start() {
    engine::Ref<QzDailyTaskGuideView> self(this);
    if (btn)
        btn->onClick().AddListener([self] {
            auto* guide = self.get();
            if (!guide || guide->isLockView) return;
            guide->Destroy();
            guide->ReportEvent_pageQuitClick();
            DailyTaskModel::Instance().Show(nullptr);
        });
}

void QzDailyTaskGuideView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzDailyTaskGuideView>();
    page->sceneType = ExtendsSceneType::DailyTaskGuide;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel = QzViewLayout::Panel(&root, "Panel", {860, 520}, {}, QzViewLayout::kCard, 56)->gameObject();
    auto* text = QzViewLayout::Label(panel, "Text", "", 44, QzViewLayout::kInk, {760, 240}, {0, 80});
    text->gameObject()->AddComponent<LanguageText>()->LanguageKey = kTextKey;
    auto* btn = QzViewLayout::Panel(panel, "Btn", {360, 110}, {0, -160}, kActiveBg, 55);
    auto* label = QzViewLayout::Label(btn->gameObject(), "Label", "", 40, Color::white(), {360, 110});
    label->SetRaycastTarget(false);
    label->gameObject()->AddComponent<LanguageText>()->LanguageKey = QzDailyTaskView::kGoKey;
    page->btn = btn->gameObject()->AddComponent<engine::ui::Button>();
}

}  // namespace Zorvik::Marlo::QzSDKExtends
