/*
 * Builds and runs the old-user invitation page, its rules page and the entrance that leads to
 * them. Each BuildTemplate lays out the objects and stores them in the page's fields; Start later
 * fills the texts and connects the buttons. The page copies the model's commonData into
 * InvitedRebate, and Init and RefreshFriends draw from that copy, so after a change to it Init has
 * to run again. The entrance asks for the configuration itself, then either opens the page with it
 * or lights its hint when there is an amount to withdraw.
 */
#include "sdk/extends/invites/QzOldInvitedView.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/HtmlColor.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzScrollRectControl.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/invites/QzFriendRebateView.h"
#include "sdk/extends/pools/QzBonusPoolRecordModel.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/card/QzCreditCardView.h"
#include "sdk/rewards/guides/QzGuideView_OldInvited.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::Color;
using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::QzViewLayout;
using Money = QzSDK::DoubleExtensions;
using Event = SDKExtendsReportEvent;

constexpr const char* kLog = "[QzOldInvitedView] ";
constexpr float kPanelWidth = 1000;
constexpr float kPanelHeight = 1700;
constexpr float kRowWidth = 900;
constexpr const char* kClaimClick = "OldInvited_Claim_click";

std::string Tr(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

// Replaces each {0} in the text. The search resumes after the inserted value, so a value that
// itself contains {0} can't make the loop run forever. "{0} of {0}" with "5" gives "5 of 5", and a
// text without the mark comes back unchanged.
std::string Fill(std::string text, const std::string& value) {
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

// Without a login the symbol is empty and amounts are shown as bare numbers.
std::string Symbol() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    return login ? login->accountDto.symbol : std::string();
}

// The text object must keep the name "Label" and its Outline: Init finds the withdraw button's
// outline by that name to recolour it. The visible text comes from the LanguageText key, which is
// why the label starts empty.
engine::ui::Button* TextButton(GameObject* parent, const char* name, const char* key, engine::Vector2 size,
                               engine::Vector2 at, Color color, int fontSize) {
    auto* bg = QzViewLayout::Panel(parent, name, size, at, color, size.y / 2);
    auto* label = QzViewLayout::Label(bg->gameObject(), "Label", "", fontSize, Color::white(), size);
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    label->gameObject()->AddComponent<LanguageText>()->LanguageKey = key;
    label->gameObject()->AddComponent<engine::ui::Outline>();
    return bg->gameObject()->AddComponent<engine::ui::Button>();
}

}  // namespace

// ---- the page ----

bool QzOldInvitedView::CanWithdraw(const OldInvitedConfig& config) {
    // With a least amount of 0 an amount of 0 would offer a withdrawal of nothing.
    return config.amount >= config.minAmount && config.amount > 0;
}

void QzOldInvitedView::Start() {
    SDKExtendsReport::Report(Event::OldInvited_page_show);
    // These two marks steer the entrance. HasShown is kept across runs and isShowPage holds for
    // this run, so once the page has been seen, the entrance opens it unasked in a later run, but
    // not again after it has been shown in that run.
    QzOldInvitedModel::SetHasShown(1);
    QzOldInvitedModel::Instance().isShowPage = true;
    engine::Rect safe = engine::Application::safeArea();
    // The block is moved only if the safe area ends at least one whole pixel below the top of the
    // screen. A height of 2400 with yMax 2300 leaves 100 and moves it; a gap of 0.5 is cut to 0
    // and does not.
    if (static_cast<int>(static_cast<float>(engine::Application::screenHeight()) - safe.yMax()) != 0 && topBlock)
        topBlock->rectTransform()->SetOffsetMax({0, -55});
    if (const auto& data = QzOldInvitedModel::Instance().commonData) InvitedRebate = *data;
    engine::Ref<QzOldInvitedView> self(this);
    // Handlers hold a Ref and test it at each click, so a click that arrives when the page is gone
    // does nothing. A button that was not set is skipped.
    auto bind = [self](engine::Ref<engine::ui::Button>& button, void (QzOldInvitedView::*handler)()) {
        if (button) button->onClick().AddListener([self, handler] { if (auto* p = self.get()) (p->*handler)(); });
    };
    bind(RuleBtn, &QzOldInvitedView::RuleBtnOnClick);
    bind(CloseBtn, &QzOldInvitedView::CloseBtnOnClick);
    bind(FriendBtn, &QzOldInvitedView::FriendBtnOnClick);
    bind(InvitedBtn, &QzOldInvitedView::InvitedBtnOnClick);
    bind(RecordBtn, &QzOldInvitedView::RecordBtnOnClick);
    if (auto* control = ScrollRectControl.get()) control->OnBottom = [self] { if (auto* p = self.get()) p->SetNextPage(); };
    if (MyIDTxt) {
        const auto& login = QzSDK::FrameConst::loginInfo;
        MyIDTxt->SetText(Tr(QzFriendRebateView::kIdKey) + QzFriendRebateView::kSeparator +
                         fmt::format("{}", login ? login->accountDto.userId : 0));
    }
    // Init and RefreshFriends need InvitedRebate, so they come after the copy from commonData. The
    // guide follows last and is given the page with its two main buttons already in their final
    // state.
    Init();
    RefreshFriends();
    QzSDK::OldInvitedHost host;
    host.page = gameObject();
    host.InvitedBtn = InvitedBtn;
    host.FriendBtn = FriendBtn;
    QzSDK::QzGuideView_OldInvited::ShowView(host);
}

void QzOldInvitedView::Init() {
    const OldInvitedConfig& c = InvitedRebate;
    if (InvitationCountTxt) InvitationCountTxt->SetText(Fill(Tr(kInvitationCountKey), fmt::format("x{}", c.rewardInviteNum)));
    if (Get) Get->SetText(Tr(QzFriendRebateView::kGetKey) + QzFriendRebateView::kSeparator);
    if (FriendRewardTxt) FriendRewardTxt->SetText(Symbol() + Money::ToCurrencyString(c.amount, true));
    if (InvitationTipsTxt) InvitationTipsTxt->SetText(Tr(kTipsKey));
    if (InvitationSingleRewardTxt)
        InvitationSingleRewardTxt->SetText(Symbol() + Money::ToCurrencyString(c.singleInviteAmount, true));
    if (FriendCountTxt) FriendCountTxt->SetText(Fill(Tr(kFriendCountKey), fmt::format("{}", c.invitedUserNum)));
    // The amount must be above 0 and reach minAmount. With a minimum of 10, an amount of 10 passes
    // and 9.99 does not; with a minimum of 0, an amount of 0 still fails.
    const bool can = CanWithdraw(c);
    if (auto* button = FriendBtn.get()) {
        button->SetInteractable(can);
        GameObject* label = button->gameObject()->FindChild("Label");
        // The outline follows the button's state, color1 when it can be pressed and color2 when
        // not. A colour string that can't be parsed falls back to black.
        if (auto* outline = label ? label->GetComponent<engine::ui::Outline>() : nullptr)
            outline->SetEffectColor(engine::render::ParseHtmlColor(can ? color1 : color2).value_or(Color::black()));
    }
    // Init also runs after a withdrawal, but the amount is 0 by then, so the claim is not reported
    // as shown a second time.
    if (can) SDKExtendsReport::Report(Event::OldInvited_Claim_show);
}

// Returns null when the list or the row template is not set. The row is filled before it is made
// active.
GameObject* QzOldInvitedView::AddFriendItem(const OldInvitedAdRebates& info) {
    if (!ItemP || !Item) return nullptr;
    GameObject* row = engine::Instantiate(Item, ItemP->transform(), false, "FriendRebateItem");
    if (auto* item = row->GetComponent<FriendRebateItem>()) item->ShowContent(info);
    row->SetActive(true);
    return row;
}

// Old rows are cleared first, so a repeated call does not list the same friends twice.
void QzOldInvitedView::RefreshFriends() {
    if (!ItemP) return;
    QzViewLayout::ClearRows(ItemP.get());
    for (const auto& row : InvitedRebate.invitedAdRebates) AddFriendItem(row);
}

// Runs when the list reaches its bottom. It requests nothing: RefreshFriends has already added
// every row of the configuration.
void QzOldInvitedView::SetNextPage() {
    if (!_hasNextPage) engine::Log::Info("{}no further page", kLog);
}

void QzOldInvitedView::FriendBtnOnClick() {
    QzSDK::QzWithdrawInfo info;
    info.amount = InvitedRebate.amount;
    info.type = QzSDK::QzWithdrawType::old_invited;
    info.id = 1;
    engine::Ref<QzOldInvitedView> self(this);
    // When the withdrawal view calls back, the amount and the rewarded invitations are set to 0 in
    // the page's copy and Init redraws: the count reads x0 and the button is switched off. The
    // friend rows and commonData stay as they were. The page may have been closed meanwhile, hence
    // the test of self.
    QzSDK::QzWithdrawView::ShowView(info, [self] {
        auto* page = self.get();
        if (!page) return;
        page->InvitedRebate.amount = 0;
        page->InvitedRebate.rewardInviteNum = 0;
        page->Init();
    });
    SDKExtendsReport::Report(kClaimClick);
}

void QzOldInvitedView::InvitedBtnOnClick() {
    QzSDKExtends::ShowLoading();
    // The loading stays up until the platform calls back, and the click is reported only then. The
    // callback uses nothing of the page, so it may run after the page is closed.
    Platform::PlatformUtil::GetInstance().Invite([](const std::string&) {
        SDKExtendsReport::Report(Event::OldInvited_invite_click);
        QzSDKExtends::HideLoading();
    });
}

void QzOldInvitedView::RecordBtnOnClick() {
    SDKExtendsReport::Report(Event::OldInvited_record_click);
    // The account's currency decides where the records are: kCardCurrency leads to the credit card
    // view, any other to the bonus pool records, narrowed by the old_invited type.
    if (QzSDK::QzWithdrawView::AccountCurrency() == kCardCurrency)
        QzSDK::QzCreditCardView::ShowView();
    else
        QzBonusPoolRecordModel::Instance().Show(QzSDK::QzWithdrawType::old_invited);
}

void QzOldInvitedView::RuleBtnOnClick() {
    SDKExtendsReport::Report(Event::OldInvited_rule_click);
    QzOldInvitedRuleModel::Instance().Show(nullptr);
}

void QzOldInvitedView::CloseBtnOnClick() {
    Destroy();
    ReportEvent_pageQuitClick();
}

void QzOldInvitedView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzOldInvitedView>();
    page->sceneType = ExtendsSceneType::OldInvited;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel =
        QzViewLayout::Panel(&root, "Panel", {kPanelWidth, kPanelHeight}, {0, -20}, QzViewLayout::kCard, 56)->gameObject();
    // Positions count from the panel's centre with y upwards, so top is 850. TopBlock is 200 high
    // and centred at 750, which puts its upper edge on the panel's edge; the cash card spans 630
    // to 210 below it.
    const float top = kPanelHeight / 2;
    GameObject* block = QzViewLayout::Node(panel, "TopBlock", {kPanelWidth, 200}, {0, top - 100});
    page->topBlock = block;
    QzViewLayout::Title(block, kTitleKey, 58, QzViewLayout::kInk, {700, 90}, {0, 40});
    page->CloseBtn = QzViewLayout::CloseButton(block, "CloseBtn", {kPanelWidth / 2 - 70, 40});
    page->MyIDTxt = QzViewLayout::Label(block, "MyIDTxt", "", 30, QzViewLayout::kSoftInk, {800, 50}, {0, -40});

    // The cash and its withdrawal.
    GameObject* card = QzViewLayout::Panel(panel, "Cash", {900, 420}, {0, top - 430}, Color::white(), 40)->gameObject();
    page->Get = QzViewLayout::Label(card, "Get", "", 34, QzViewLayout::kSoftInk, {800, 50}, {0, 160});
    page->FriendRewardTxt = QzViewLayout::Label(card, "FriendRewardTxt", "", 96, Color::FromRGB(0xE0A100), {800, 150}, {0, 70});
    page->FriendRewardTxt->SetFontStyle(engine::ui::FontStyle::Bold);
    page->InvitationCountTxt = QzViewLayout::Label(card, "InvitationCountTxt", "", 32, QzViewLayout::kSoftInk, {800, 50}, {0, -30});
    page->FriendBtn = TextButton(card, "FriendBtn", "old_invited_withdraw", {420, 100}, {0, -130}, Color::FromRGB(0x2BB673), 42);

    // What one invitation is worth, and the invite button.
    page->InvitationTipsTxt = QzViewLayout::Label(panel, "InvitationTipsTxt", "", 34, QzViewLayout::kInk, {560, 60},
                                                  {-150, top - 720}, engine::ui::TextAnchor::MiddleLeft);
    page->InvitationSingleRewardTxt = QzViewLayout::Label(panel, "InvitationSingleRewardTxt", "", 52,
                                                          Color::FromRGB(0xE0A100), {300, 90}, {300, top - 720},
                                                          engine::ui::TextAnchor::MiddleRight);
    page->InvitationSingleRewardTxt->SetFontStyle(engine::ui::FontStyle::Bold);
    page->InvitedBtn = TextButton(panel, "InvitedBtn", "friend_rebate_invite_btn", {560, 110}, {0, top - 840},
                                  Color::FromRGB(0xFF8A3D), 44);
    // The count and the two buttons share one line without overlapping: the count spans x -440 to
    // -20, RecordBtn 10 to 210 and RuleBtn 230 to 430. Widening one means moving the others.
    page->FriendCountTxt = QzViewLayout::Label(panel, "FriendCountTxt", "", 34, QzViewLayout::kInk, {420, 60},
                                               {-230, top - 960}, engine::ui::TextAnchor::MiddleLeft);
    page->RecordBtn = TextButton(panel, "RecordBtn", "friend_rebate_record", {200, 70}, {110, top - 960},
                                 Color::FromRGB(0x7A6E9C), 28);
    page->RuleBtn = TextButton(panel, "RuleBtn", "friend_rebate_rule", {200, 70}, {330, top - 960},
                               Color::FromRGB(0x7A6E9C), 28);

    // The friends.
    const float listTop = top - 1010;
    // The list takes what is left of the panel less a margin of 40. listTop is 850 - 1010 = -160,
    // the height -160 + 850 - 40 = 650 and the centre -485, so the list ends at -810, 40 above the
    // panel's edge at -850.
    const float listHeight = listTop + kPanelHeight / 2 - 40;
    const auto list = QzViewLayout::ScrollList(panel, "FriendList", {kRowWidth, listHeight}, {0, listTop - listHeight / 2},
                                               "ItemP");
    page->ScrollRectControl = list.view->AddComponent<QzSDK::QzScrollRectControl>();
    GameObject* head = QzViewLayout::Node(list.content, "Top", {kRowWidth, 4});
    head->AddComponent<engine::ui::LayoutElement>()->preferredHeight = 4;
    page->ItemP = list.content;
    // The builder function itself is stored, and AddFriendItem instantiates a row from it. Rows
    // are those of the friend rebate page, so AddFriendItem looks for a FriendRebateItem on them.
    page->Item = FriendRebateItem::BuildTemplate;
}

// ---- the rules ----

void QzOldInvitedRuleView::Start() {
    if (des0) des0->SetText(Tr("old_invited_rule0"));
    if (des1) des1->SetText(Tr("old_invited_rule1"));
    engine::Ref<QzOldInvitedRuleView> self(this);
    if (close)
        close->onClick().AddListener([self] {
            // While isLockView is set the close button does nothing and the page stays open.
            if (auto* page = self.get(); page && !page->isLockView) page->Destroy();
        });
}

void QzOldInvitedRuleView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzOldInvitedRuleView>();
    page->sceneType = ExtendsSceneType::OldInvitedRule;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel = QzViewLayout::Panel(&root, "Panel", {900, 900}, {}, QzViewLayout::kCard, 56)->gameObject();
    QzViewLayout::Title(panel, "friend_rebate_rule", 56, QzViewLayout::kInk, {700, 90}, {0, 360});
    // Both texts stay empty until Start fills them. Each box is 260 high, des0 from 270 down to 10
    // and des1 from -30 to -290, which leaves 40 between them.
    page->des0 = QzViewLayout::Label(panel, "Des0", "", 38, QzViewLayout::kSoftInk, {780, 260}, {0, 140},
                                     engine::ui::TextAnchor::UpperLeft);
    page->des1 = QzViewLayout::Label(panel, "Des1", "", 38, QzViewLayout::kSoftInk, {780, 260}, {0, -160},
                                     engine::ui::TextAnchor::UpperLeft);
    page->close = QzViewLayout::CloseButton(panel, "CloseBtn", {380, 380});
}

// ---- the entrance ----

void QzOldInvitedEntrance::Awake() { FlushUI(); }

// Returns whether the entrance is shown, not whether the configuration arrived: the reply is
// handled separately. A closed gate hides the object and sends no request.
bool QzOldInvitedEntrance::FlushUI() {
    const bool shown = QzSDKExtends::SceneEntrance(ExtendsSceneType::OldInvited);
    gameObject()->SetActive(shown);
    if (!shown) return false;
    SDKExtendsReport::Report(Event::OldInvited_entrance_show);
    engine::Ref<QzOldInvitedEntrance> self(this);
    QzOldInvitedModel::ReqConfig(
        [self](const OldInvitedConfig& config) {
            auto& model = QzOldInvitedModel::Instance();
            // The page opens with the configuration just received, so no second request is made.
            // This comes before the test of self because opening the page does not need the
            // entrance to exist any more.
            if (!model.isShowPage && QzOldInvitedModel::HasShown() == 1) {
                model.Show(config, nullptr);
                return;
            }
            auto* entrance = self.get();
            if (!entrance || !QzOldInvitedView::CanWithdraw(config)) return;
            if (entrance->light) entrance->light->SetActive(true);
            if (entrance->tips) entrance->tips->SetActive(true);
        },
        nullptr);
    // No failure handler is passed, so a failed request leaves the light and the tips as they
    // were.
    return true;
}

void QzOldInvitedEntrance::OpenView() {
    SDKExtendsReport::Report(Event::OldInvited_entrance_click);
    // This way a fresh configuration is requested before the page opens. The light and the tips go
    // out at once, without waiting for the reply.
    QzOldInvitedModel::Instance().Show(nullptr);
    if (light) light->SetActive(false);
    if (tips) tips->SetActive(false);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
