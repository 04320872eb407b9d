/*
 * Shows the invite page: the award, the progress towards it, and a scrolling list of invited
 * friends with their games. Start wires the buttons and draws the first page from the record held
 * by InviteTaskModel; if there is no record, the list stays empty. Reaching the bottom of the list
 * requests the next page, whose friends are appended to the page's own list before the grid's cell
 * count is raised. The grid calls back for a cell, and the row shows the friend at that index. A
 * withdrawal changes the model's record, and the page is then redrawn from it.
 */
#include "sdk/extends/tasks/QzInviteTaskView.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "protocol/Tasks.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzScrollGridCell.h"
#include "sdk/core/pages/QzScrollGridVertical.h"
#include "sdk/core/pages/QzScrollRectControl.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/tasks/InviteTaskModel.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/card/QzCreditCardEntrance.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::Color;
using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::QzViewLayout;

constexpr const char* kLog = "[QzInviteTaskView] ";
constexpr float kPanelWidth = 980;
constexpr float kPanelHeight = 1700;
constexpr float kRowWidth = 880;
const Color kGreen = Color::FromRGB(0x2BB673);
const Color kGrey = Color::FromRGB(0xC9C1D9);

// Empty until login data is there, so the reward text then shows the bare amount.
std::string Symbol() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    return login ? login->accountDto.symbol : std::string();
}

// Null when the object, the named child or its Text is absent, so callers test only the result.
engine::ui::Text* Child(GameObject* go, const char* name) {
    GameObject* child = go ? go->FindChild(name) : nullptr;
    return child ? child->GetComponent<engine::ui::Text>() : nullptr;
}

// The line is 880 - 160 = 720 wide, from -360 to 360 around its centre. The title covers -360 to
// 100 and the progress 150 to 350, so a long title has 50 units before it meets the numbers.
// ShowContent finds both labels by their child names.
void BuildGameLine(GameObject& line) {
    line.rectTransform()->SetSizeDelta({kRowWidth - 160, InviteItem::kLineHeight});
    QzViewLayout::Label(&line, InviteItem::kTitleChild, "", 32, QzViewLayout::kInk, {460, InviteItem::kLineHeight},
                        {-130, 0}, engine::ui::TextAnchor::MiddleLeft)
        ->SetRaycastTarget(false);
    QzViewLayout::Label(&line, InviteItem::kProgressChild, "", 32, QzViewLayout::kSoftInk,
                        {200, InviteItem::kLineHeight}, {250, 0}, engine::ui::TextAnchor::MiddleRight)
        ->SetRaycastTarget(false);
}

// Builds a row of any height, with positions counted from its centre. The avatar hangs from the
// top edge, 16 units below it, and covers x -420 to -320. The game lines' area covers -290 to 430,
// so the two stay apart whatever the height.
void BuildInviteItem(GameObject& root, float height) {
    root.rectTransform()->SetSizeDelta({kRowWidth, height});
    auto* item = root.AddComponent<InviteItem>();
    auto* bg = QzViewLayout::Panel(&root, "Bg", {kRowWidth, height - 12}, {}, Color::white(), 28);
    bg->SetRaycastTarget(false);
    auto* avatar = QzViewLayout::Panel(&root, "Avatar", {100, 100}, {-kRowWidth / 2 + 70, height / 2 - 66},
                                       QzViewLayout::kCardButton, 50);
    auto* face = QzViewLayout::Node(avatar->gameObject(), "Icon", {60, 60})->AddComponent<engine::ui::Image>();
    face->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Heart, 64));
    face->SetColor(Color::FromRGB(0xFF7A9C));
    face->SetRaycastTarget(false);
    item->avatar_btn = avatar->gameObject()->AddComponent<engine::ui::Button>();
    GameObject* content = QzViewLayout::Node(&root, "TaskContent", {kRowWidth - 160, height - 20}, {70, 0});
    // The first child stays: the lines go below it.
    QzViewLayout::Node(content, "Top", {0, 0}, {0, (height - 20) / 2});
    item->task_content = content;
    // The row keeps the builder of a line, not a finished line; ShowContent runs it once for each
    // game.
    item->taskItem = BuildGameLine;
}

// The target text with its {0} replaced; a translation without it stays as it is.
std::string TargetText(std::string text, int target) {
    const std::string number = fmt::format("{}", target);
    // The search goes on behind the inserted number, and 3 is the length of "{0}". With target 5,
    // "{0} friends, {0} rewards" becomes "5 friends, 5 rewards".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

}  // namespace

// ---- InviteItem ----

float InviteItem::HeightFor(size_t games) {
    // Friends with fewer games than kLeastGames still get room for that many lines, so
    // HeightFor(0) is the smallest row height.
    return kBaseHeight + kLineHeight * static_cast<float>(std::max<size_t>(games, kLeastGames));
}

// The click looks up info_ when it happens instead of capturing a friend, because a recycled row
// shows different friends over time. avatar_btn must be set before this runs, as the listener is
// attached nowhere else.
void InviteItem::Awake() {
    engine::Ref<InviteItem> self(this);
    if (avatar_btn)
        avatar_btn->onClick().AddListener([self] {
            auto* item = self.get();
            if (!item || !item->info_) return;
            if (auto* page = item->page_.get()) page->ShowUserId(item->info_->userId);
        });
}

// Fills the row for one friend and may be called again on the same row. The friend is kept as a
// pointer, not a copy, and the avatar click reads it later, so the record has to stay in place
// while the row shows it.
void InviteItem::ShowContent(QzInviteTaskView* page, const InviteFriendInfo* info) {
    page_ = page;
    info_ = info;
    GameObject* content = task_content.get();
    if (!content) return;
    engine::Transform* t = content->transform();
    // Clearing comes before the null check so that a reused row without a friend ends up blank
    // instead of keeping the previous friend's games.
    QzViewLayout::ClearRows(content);
    if (!info || !taskItem) return;
    float top = content->rectTransform()->sizeDelta().y / 2;
    for (size_t i = 0; i < info->games.size(); ++i) {
        const TaskInfo& game = info->games[i];
        GameObject* line = engine::Instantiate(taskItem, t, false, "GameLine");
        line->SetActive(true);
        // Lines are placed by their centres, counted down from the area's top edge with a margin
        // of 10: the first lies half a line height below that margin, the third two and a half.
        line->rectTransform()->SetAnchoredPosition(
            {0, top - kLineHeight * (static_cast<float>(i) + 0.5f) - 10});
        if (auto* title = Child(line, kTitleChild)) title->SetText(game.title);
        if (auto* progress = Child(line, kProgressChild))
            progress->SetText(fmt::format("{}/{}", game.currentLevel, game.levels));
    }
}

// ---- QzInviteTaskView ----

using FriendRow = InviteItem;

// Progress towards the next award, after taking off the invitations already spent on earlier ones.
// With target 5, completed 7 and taked 0 it is 7 / 5 = 1.4, so an award is due; with taked 1 it is
// (7 - 5) / 5 = 0.4.
float QzInviteTaskView::Progress(const VyData_Invite& record) {
    // A target below 1 would divide by zero and offer the award: it counts as 1.
    const int target = std::max(1, record.inviteTarget);
    return static_cast<float>(record.inviteCompleted - record.taked * target) / static_cast<float>(target);
}

void QzInviteTaskView::Awake() {
    // The id dialog is hidden by a zero scale while its object stays active; ShowUserId and
    // CloseUserIdBg switch the scale together with the background's active state.
    if (userIdContent) userIdContent->transform()->SetLocalScale({0, 0, 0});
    engine::Ref<QzInviteTaskView> self(this);
    if (userId_btn_ok) userId_btn_ok->onClick().AddListener([self] { if (self) self->CloseUserIdBg(); });
}

void QzInviteTaskView::Start() {
    engine::Ref<QzInviteTaskView> self(this);
    // The buttons are wired before the check for data, so the page can be closed even when the
    // model has no record.
    if (closeBtn) {
        closeBtn->onClick().AddListener([self] { if (self) self->CloseView(); });
        // The close button starts at zero size and grows to full size in half a second, once
        // kCloseDelaySeconds have passed.
        closeBtn->transform()->SetLocalScale({0, 0, 0});
        engine::tween::DOScale(closeBtn->transform(), 1.0f, 0.5f).SetDelay(kCloseDelaySeconds);
    }
    if (inviteBtn) inviteBtn->onClick().AddListener([self] { if (self) self->Invite(); });
    if (withdraw) withdraw->onClick().AddListener([self] { if (self) self->OnWithDraw(); });
    if (creditCardBtn) creditCardBtn->onClick().AddListener([self] { if (self) self->OnCreditClick(); });
    if (auto* content = InviteItemContent.get()) {
        scrollGridVertical = content->GetComponent<QzSDK::QzScrollGridVertical>();
        // The listener has to be in place before the first SetCellCount, since it is what puts
        // friends into the cells.
        if (auto* grid = scrollGridVertical.get())
            grid->AddCellListener([self](QzSDK::QzScrollGridCell& cell) { if (self) self->OnCellUpdate(cell); });
        if (auto* control = content->GetComponent<QzSDK::QzScrollRectControl>())
            control->OnBottom = [self] { if (self) self->SetNextPage(); };
    }
    auto& data = InviteTaskModel::Instance().commonData;
    if (!data) return;
    // A copy of the list: pages loaded later are appended here and leave the model's record as it
    // was.
    inviteds = data->friendInviteds;
    UpdateView(*data);
    // The model's record supplied the first page, so the next request asks for page 2.
    _invitePage = 2;
    // More than nine friends is taken as a sign that another page may follow: ten allows a
    // request, nine ends the paging.
    _hasNextPage = data->friendInviteds.size() > 9;
    SDKExtendsReport::TrackInvitePageShow();

    auto* grid = scrollGridVertical.get();
    if (inviteds.empty() || !grid) return;
    const auto& first = inviteds.front();
    // The first friend's game count decides the cell height for the whole list. Below
    // kMeasureGames the smallest row is enough and the grid is filled at once. tempCell is set
    // before the cell count because the grid builds its cells from it.
    if (static_cast<int>(first.games.size()) < kMeasureGames) {
        grid->tempCell = [](GameObject& root) { BuildInviteItem(root, FriendRow::HeightFor(0)); };
        UpdateScrollGridVertical();
        return;
    }
    // A friend with many games: an off-screen row of that friend sets the cells' height.
    const float height = FriendRow::HeightFor(first.games.size());
    GameObject* row = engine::Instantiate([height](GameObject& root) { BuildInviteItem(root, height); },
                                          InviteItemContent->transform(), false, "MeasureRow");
    if (auto* item = row->GetComponent<FriendRow>()) item->ShowContent(this, &inviteds.front());
    row->rectTransform()->SetAnchoredPosition({10000, 10000});
    row->SetActive(true);
    measureRow = row;
    // The height is captured by value because the grid runs this builder after Start has returned.
    grid->tempCell = [height](GameObject& root) { BuildInviteItem(root, height); };
    // The grid is filled after two waits of kMeasureSeconds, this one and the one in
    // UpdateInviteInfo. Both go through a Ref, so nothing happens if the page is gone by then.
    Invoke([self] { if (self) self->UpdateInviteInfo(); }, kMeasureSeconds);
}

void QzInviteTaskView::UpdateInviteInfo() {
    // The measured height is final now; the grid is filled a moment later.
    engine::Ref<QzInviteTaskView> self(this);
    Invoke([self] { if (self) self->UpdateScrollGridVertical(); }, kMeasureSeconds);
}

void QzInviteTaskView::UpdateScrollGridVertical() {
    // The count is the total number of friends loaded so far, not the number just added.
    if (auto* grid = scrollGridVertical.get()) grid->SetCellCount(static_cast<int>(inviteds.size()));
}

void QzInviteTaskView::OnCellUpdate(QzSDK::QzScrollGridCell& cell) {
    int index = cell.index();
    // An index outside the loaded friends leaves the cell untouched.
    if (index < 0 || index >= static_cast<int>(inviteds.size())) return;
    if (auto* item = cell.gameObject()->GetComponent<FriendRow>())
        item->ShowContent(this, &inviteds[static_cast<size_t>(index)]);
}

// Redraws the upper part of the page from the record. It runs at the start and again after each
// withdrawal, so it must give the right result when repeated.
void QzInviteTaskView::UpdateView(VyData_Invite& record) {
    if (inviteTargetText)
        inviteTargetText->SetText(TargetText(LanguageManager::Ins().GetTextByKey(kTargetKey), record.inviteTarget));
    if (inviteReward) inviteReward->SetText(Symbol() + QzSDK::DoubleExtensions::ToCurrencyString(record.award.amount, true));
    float progress = Progress(record);
    if (slider) slider->SetFillAmount(progress);
    // OnWithDraw relies on this flag alone; the grey colour does not disable the button.
    isCanWithDraw = progress >= 1;
    if (withdrawImg) withdrawImg->SetColor(isCanWithDraw ? sprite_withdraw : sprite_withdraw_grey);
    // The card button stays hidden until at least one award has been taken and the currency is one
    // that has cards.
    if (record.taked > 0 && QzCreditCardEntrance::IsCardCurrency() && creditCardBtn) {
        creditCardBtn->gameObject()->SetActive(true);
        if (engine::Prefs::GetInt(kCreditGuideKey, 0) == 0) {
            // The flag is stored before the guide opens, so the guide is shown once and not again
            // on later redraws or visits.
            engine::Prefs::SetInt(kCreditGuideKey, 1);
            QzSDK::QzGuideView_ButtonClick::ShowView(creditCardBtn.get(), true);
        }
    }
}

void QzInviteTaskView::OnWithDraw() {
    if (!isCanWithDraw) return;
    auto& data = InviteTaskModel::Instance().commonData;
    if (!data) return;
    QzSDK::QzWithdrawInfo info;
    info.amount = 0;
    info.type = QzSDK::QzWithdrawType::invitation;
    info.id = -1;
    info.withdrawType = data->award.coinRuleName;
    info.payIcon = data->award.sysIcon;
    engine::Ref<QzInviteTaskView> self(this);
    // The record is fetched again inside the callback because the model may have changed while the
    // withdraw view was open. The counts are updated even if this page has been closed; only the
    // redraw needs the page.
    QzSDK::QzWithdrawView::ShowView(info, [self] {
        auto& record = InviteTaskModel::Instance().commonData;
        if (!record) return;
        // One more taken award lowers Progress by exactly 1, for example from 1.4 to 0.4, which
        // turns the withdraw button grey in the redraw that follows.
        record->taked += 1;
        record->canTakeNum -= 1;
        if (auto* view = self.get()) view->UpdateView(*record);
    });
}

void QzInviteTaskView::Invite() {
    if (isGuideing) NextGuide();
    QzSDKExtends::ShowLoading();
    // The callback captures nothing from the page, so the loading display is taken down even if
    // the page closes in the meantime.
    Platform::PlatformUtil::GetInstance().Invite([](const std::string&) {
        SDKExtendsReport::TrackInviteClick();
        QzSDKExtends::HideLoading();
    });
}

void QzInviteTaskView::SetNextPage() {
    if (!_hasNextPage) {
        engine::Log::Info("{}no further page", kLog);
        return;
    }
    // One page at a time: a second bottom-reached scroll waits for the answer.
    if (pageRequestRunning_) return;
    engine::Ref<QzInviteTaskView> self(this);
    // The page number moves on only after a reply that brought friends. A refused, unreadable or
    // failed request leaves it unchanged, so the next scroll to the bottom asks for the same page
    // again.
    GetInviteTaskInfo(_invitePage, [self](const VyData_Invite& record) {
        auto* view = self.get();
        if (!view) return;
        if (record.friendInviteds.empty()) {
            view->_hasNextPage = false;
            return;
        }
        view->_hasNextPage = record.friendInviteds.size() > 9;
        view->_invitePage += 1;
        // New friends go to the end, so the indexes of cells already in use still mean the same
        // friends.
        view->inviteds.insert(view->inviteds.end(), record.friendInviteds.begin(), record.friendInviteds.end());
        view->UpdateScrollGridVertical();
    });
}

// Requests one page and calls finish only with a readable record; other outcomes are just logged.
// The loading display and pageRequestRunning_ are set here and must be undone on every path, or
// the list would never ask for another page.
void QzInviteTaskView::GetInviteTaskInfo(int page, std::function<void(const VyData_Invite&)> finish) {
    QzSDK::QzSDKCommon::ShowLoading();
    pageRequestRunning_ = true;
    engine::Ref<QzInviteTaskView> self(this);
    // Shared by the reply and the failure path, and run first in both. The loading display is
    // hidden even when the page no longer exists.
    auto done = [self] {
        QzSDK::QzSDKCommon::HideLoading();
        if (auto* view = self.get()) view->pageRequestRunning_ = false;
    };
    auto onReply = [done, finish](const std::string& reply) {
        done();
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("{}page refused: code {} {}", kLog, envelope.code, envelope.message);
            return;
        }
        auto record = VyData_Invite::FromJson(envelope.data);
        if (!record) {
            engine::Log::Info("{}page unreadable", kLog);
            return;
        }
        if (finish) finish(*record);
    };
    auto onFail = [done](const std::string& error) {
        done();
        engine::Log::Info("{}page failed: {}", kLog, error);
    };
    // The nested pairs become JSON objects: the page number and the page size sit together under
    // the data key.
    nlohmann::json body = {
        {ReplyEnvelope::kDataKey, {{wire::tasks::kPageKey, page}, {wire::tasks::kSizeKey, wire::tasks::kInvitePageSize}}}};
    std::string url = QzSDK::FrameConst::ServerHost() + wire::kInviteTaskRoute;
    // When the request cannot be started, the failure handler is called by hand so that the
    // loading display and the running flag are still reset.
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(std::move(url), body.dump(), onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

void QzInviteTaskView::StartGuide() {
    isGuideing = true;
    if (auto* g = guideView.get()) g->SetActive(true);
    if (auto* hand = guideHand.get()) {
        // The button sits at the centre of its holder, so its own position is zero; the holder's
        // position is the one that tells where the button is on the panel.
        if (inviteBtn && inviteBtn->transform()->parent())
            hand->rectTransform()->SetAnchoredPosition(inviteBtn->transform()->parent()->rectTransform()->anchoredPosition());
        // The hand shrinks to three quarters and grows back without end, 0.8 seconds each way.
        engine::tween::DOScale(hand->transform(), 0.75f, 0.8f)
            .SetLoops(-1, engine::tween::LoopType::Yoyo)
            .SetEase(engine::tween::Ease::Linear);
    }
}

void QzInviteTaskView::NextGuide() {
    isGuideing = false;
    if (auto* g = guideView.get()) g->SetActive(false);
}

void QzInviteTaskView::ShowUserId(const std::string& userId) {
    if (userIdText) userIdText->SetText(userId);
    if (userIdBg) userIdBg->SetActive(true);
    if (userIdContent) userIdContent->transform()->SetLocalScale({1, 1, 1});
}

void QzInviteTaskView::CloseUserIdBg() {
    if (userIdBg) userIdBg->SetActive(false);
    if (userIdContent) userIdContent->transform()->SetLocalScale({0, 0, 0});
}

void QzInviteTaskView::OnCreditClick() { QzSDK::QzCreditCardView::ShowView(); }

void QzInviteTaskView::CloseView() {
    // While the page is locked, the close button does nothing.
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

// Builds the page's objects and hands them to the component's fields; the listeners are added
// later, in Awake and Start. Positions on the panel count from its centre, so its top edge is at
// 1700 / 2 = 850.
void QzInviteTaskView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzInviteTaskView>();
    page->sceneType = ExtendsSceneType::InviteTask;
    // Despite their names these two fields hold colours, which UpdateView applies as the button's
    // tint.
    page->sprite_withdraw = kGreen;
    page->sprite_withdraw_grey = kGrey;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel =
        QzViewLayout::Panel(&root, "Panel", {kPanelWidth, kPanelHeight}, {0, -20}, QzViewLayout::kCard, 56)->gameObject();
    QzViewLayout::Title(panel, kTitleKey, 60, QzViewLayout::kInk, {700, 100}, {0, kPanelHeight / 2 - 80});
    page->closeBtn = QzViewLayout::CloseButton(panel, "CloseBtn", {kPanelWidth / 2 - 70, kPanelHeight / 2 - 70});

    // The award and the progress towards it.
    const float top = kPanelHeight / 2;
    page->inviteReward = QzViewLayout::Label(panel, "InviteReward", "", 80, Color::FromRGB(0xE0A100), {700, 110},
                                             {0, top - 210});
    page->inviteReward->SetFontStyle(engine::ui::FontStyle::Bold);
    page->inviteTargetText =
        QzViewLayout::Label(panel, "InviteTargetText", "", 36, QzViewLayout::kSoftInk, {860, 60}, {0, top - 300});
    // The bar's background covers x -430 to 270 and the withdraw button 280 to 460, which leaves
    // 10 units between them. The fill is 690 by 22 inside 700 by 30, so a thin border shows around
    // it.
    auto* barBg = QzViewLayout::Panel(panel, "SliderBg", {700, 30}, {-80, top - 380}, QzViewLayout::kCardButton, 15);
    barBg->SetRaycastTarget(false);
    auto* bar = QzViewLayout::Node(panel, "Slider", {690, 22}, {-80, top - 380})->AddComponent<engine::ui::Image>();
    bar->SetSprite(SpriteFactory::White());
    bar->SetColor(kGreen);
    bar->SetType(engine::ui::Image::Type::Filled);
    bar->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0);
    bar->SetRaycastTarget(false);
    page->slider = bar;
    auto* withdrawBtn = QzViewLayout::Panel(panel, "Withdraw", {180, 80}, {370, top - 380}, kGrey, 40);
    auto* withdrawLabel = QzViewLayout::Label(withdrawBtn->gameObject(), "Label", "", 30, Color::white(), {180, 80});
    withdrawLabel->SetRaycastTarget(false);
    withdrawLabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = kWithdrawKey;
    page->withdraw = withdrawBtn->gameObject()->AddComponent<engine::ui::Button>();
    page->withdrawImg = withdrawBtn;

    // The holder carries the position and the button lies at its centre; StartGuide depends on
    // this arrangement to place the hand.
    GameObject* inviteHolder = QzViewLayout::Node(panel, "InviteHolder", {520, 120}, {0, top - 500});
    auto* invite = QzViewLayout::Panel(inviteHolder, "InviteBtn", {520, 120}, {}, Color::FromRGB(0xFF8A3D), 60);
    auto* inviteLabel = QzViewLayout::Label(invite->gameObject(), "Label", "", 46, Color::white(), {520, 120});
    inviteLabel->SetFontStyle(engine::ui::FontStyle::Bold);
    inviteLabel->SetRaycastTarget(false);
    inviteLabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = kInviteKey;
    page->inviteBtn = invite->gameObject()->AddComponent<engine::ui::Button>();

    auto* credit = QzViewLayout::Panel(panel, "CreditCardBtn", {160, 70}, {-380, top - 500}, Color::FromRGB(0x2A3557), 35);
    auto* creditLabel = QzViewLayout::Label(credit->gameObject(), "Label", "", 26, Color::white(), {160, 70});
    creditLabel->SetRaycastTarget(false);
    creditLabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = "daily_task_card";
    page->creditCardBtn = credit->gameObject()->AddComponent<engine::ui::Button>();
    // Hidden from the start; UpdateView shows it when its conditions are met.
    credit->gameObject()->SetActive(false);

    // The friends: a recycling grid in a scroll view that asks for more at the bottom.
    const float listTop = top - 600;
    // With top at 850 the list starts at 250 and is 250 + 850 - 40 = 1060 high. Its centre is then
    // at 250 - 530 = -280 and its lower edge at -810, 40 above the panel's bottom.
    const float listHeight = listTop + kPanelHeight / 2 - 40;
    GameObject* list = QzViewLayout::Node(panel, "InviteItemContent", {kRowWidth, listHeight}, {0, listTop - listHeight / 2});
    list->AddComponent<engine::ui::ScrollRect>();
    // The grid and the scroll control must sit on this same object, because Start looks for both
    // on InviteItemContent.
    auto* grid = list->AddComponent<QzSDK::QzScrollGridVertical>();
    grid->spacing = 12;
    list->AddComponent<QzSDK::QzScrollRectControl>();
    page->InviteItemContent = list;
    // The page's member InviteItem hides the class of that name inside the page's methods, which
    // is why they call the row type FriendRow.
    page->InviteItem = [](GameObject& row) { BuildInviteItem(row, FriendRow::HeightFor(0)); };

    // The friend's id, over everything.
    auto* idBg = QzViewLayout::Cover(&root, "UserIdBg", QzViewLayout::kDim, true);
    page->userIdBg = idBg->gameObject();
    idBg->gameObject()->SetActive(false);
    // Created after the background so that it lies above it. Unlike the background it stays active
    // here, and Awake hides it by scale.
    GameObject* idContent = QzViewLayout::Panel(&root, "UserIdContent", {700, 420}, {}, QzViewLayout::kCard, 48)->gameObject();
    auto* idTitle = QzViewLayout::Label(idContent, "Title", "", 40, QzViewLayout::kSoftInk, {600, 70}, {0, 130});
    idTitle->gameObject()->AddComponent<LanguageText>()->LanguageKey = kUserIdKey;
    page->userIdText = QzViewLayout::Label(idContent, "UserIdText", "", 56, QzViewLayout::kInk, {600, 90}, {0, 30});
    auto* ok = QzViewLayout::Panel(idContent, "Ok", {260, 90}, {0, -120}, kGreen, 45);
    QzViewLayout::Label(ok->gameObject(), "Label", "OK", 40, Color::white(), {260, 90})->SetRaycastTarget(false);
    page->userId_btn_ok = ok->gameObject()->AddComponent<engine::ui::Button>();
    page->userIdContent = idContent;

    // The invite button's guide (nothing starts it).
    GameObject* guide = QzViewLayout::Node(&root, "GuideView", {1080, 1920});
    QzViewLayout::Cover(guide, "GuideDim", QzViewLayout::kDim, false);
    auto* hand = QzViewLayout::Node(guide, "Hand", {150, 150})->AddComponent<engine::ui::Image>();
    hand->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Hand, 160));
    hand->SetRaycastTarget(false);
    page->guideHand = hand->gameObject();
    page->guideView = guide;
    guide->SetActive(false);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
