/*
 * Runs the friend rebate page: it builds the layout, shows two claimable coin amounts and the
 * invited friends, counts down to a reload and sends the claims. Start copies the model's
 * commonData into _FriendRebate, and Init, RefreshFriends and RefreshLeftTime draw from that copy.
 * Update ticks the countdown and, at zero, requests the first page and runs the same three again,
 * while SetNextPage appends later pages. Callbacks that touch the page hold a Ref and check it
 * first, since an answer can come after the page has closed. BuildTemplate fills the widget fields
 * that Start binds.
 */
#include "sdk/extends/invites/QzFriendRebateView.h"
#include "sdk/extends/invites/QzFriendRebateSidePages.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/HtmlColor.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "protocol/Invites.h"
#include "sdk/core/pages/QzScrollRectControl.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "sdk/rewards/guides/QzGuideView_FriendRebate.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::Color;
using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::QzViewLayout;
using Money = QzSDK::DoubleExtensions;

constexpr const char* kLog = "[QzFriendRebateView] ";
constexpr float kPanelWidth = 1000;
constexpr float kPanelHeight = 1780;
constexpr float kRowWidth = 900;
constexpr float kRowHeight = 120;
const Color kClaim = Color::FromRGB(0xFFB020);

std::string Tr(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }
// Pads to at least two digits and cuts nothing: 7 gives 07, 123 stays 123.
std::string Two(int64_t n) { return fmt::format("{:02}", n); }

// Replaces each {0} in a translated text with value. The search resumes after the inserted value,
// so a value that itself contains {0} is not expanded again and the loop ends. A text without {0}
// comes back unchanged.
std::string Fill(std::string text, const std::string& value) {
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

engine::ui::Button* TextButton(GameObject* parent, const char* name, const char* key, engine::Vector2 size,
                               engine::Vector2 at, Color color, int fontSize = 34) {
    auto* bg = QzViewLayout::Panel(parent, name, size, at, color, size.y / 2);
    // The child's name matters: SetClaimable finds it as "Label" to recolour its outline. Its text
    // starts empty because the LanguageText component below carries the key.
    auto* label = QzViewLayout::Label(bg->gameObject(), "Label", "", fontSize, Color::white(), size);
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    label->gameObject()->AddComponent<LanguageText>()->LanguageKey = key;
    label->gameObject()->AddComponent<engine::ui::Outline>();
    return bg->gameObject()->AddComponent<engine::ui::Button>();
}

}  // namespace

// ---- FriendRebateItem ----

void FriendRebateItem::ShowContent(const InvitedAdRebates& info) {
    if (Id) Id->SetText(Tr(QzFriendRebateView::kIdKey) + QzFriendRebateView::kSeparator + info.userId);
    if (Number) Number->SetText(Tr(QzFriendRebateView::kNumberKey) + ": " + fmt::format("{}", info.num) + " ads");
    if (CountTxt) CountTxt->SetText(Money::ToCurrencyString(info.coin, true));
    gameObject()->SetActive(true);
}

// This kind of row shows no coins. The amount is cleared rather than skipped, so a row that showed
// one before does not keep it.
void FriendRebateItem::ShowContent(const OldInvitedAdRebates& info) {
    if (Id) Id->SetText(Tr(QzFriendRebateView::kIdKey) + QzFriendRebateView::kSeparator + info.userId);
    if (Number) Number->SetText(Tr(QzFriendRebateView::kNumberKey) + ": " + fmt::format("{}", info.num));
    if (CountTxt) CountTxt->SetText("");
    gameObject()->SetActive(true);
}

void FriendRebateItem::BuildTemplate(GameObject& root) {
    root.rectTransform()->SetSizeDelta({kRowWidth, kRowHeight});
    // The layout of the list takes the row's height from here. The background is 12 shorter, 108
    // against 120, which leaves a gap between neighbouring rows.
    root.AddComponent<engine::ui::LayoutElement>()->preferredHeight = kRowHeight;
    auto* item = root.AddComponent<FriendRebateItem>();
    QzViewLayout::Panel(&root, "Bg", {kRowWidth, kRowHeight - 12}, {}, Color::white(), 26)->SetRaycastTarget(false);
    item->Id = QzViewLayout::Label(&root, "Id", "", 34, QzViewLayout::kInk, {520, 50}, {-160, 22},
                                   engine::ui::TextAnchor::MiddleLeft);
    item->Number = QzViewLayout::Label(&root, "Number", "", 28, QzViewLayout::kSoftInk, {520, 44}, {-160, -24},
                                       engine::ui::TextAnchor::MiddleLeft);
    item->CountTxt = QzViewLayout::Label(&root, "CountTxt", "", 40, Color::FromRGB(0xE0A100), {260, 60}, {300, 0},
                                         engine::ui::TextAnchor::MiddleRight);
}

// ---- QzFriendRebateView ----

std::string QzFriendRebateView::TimeText(int32_t time, bool flag) {
    // Hours are not wrapped: 60 hours show as 60.
    const int64_t t = time;
    // The short form drops the hours: 3725 seconds give 02 and 05 here, but 01, 02 and 05 in the
    // long form below.
    if (flag) return Two(t / 60 % 60) + kSeparator + Two(t % 60);
    return Two(t / 3600) + kSeparator + Two(t / 60 % 60) + kSeparator + Two(t % 60);
}

void QzFriendRebateView::Start() {
    // A notched screen: the top block moves below the notch.
    engine::Rect safe = engine::Application::safeArea();
    // The gap above the safe area is cut to whole pixels before the test, so a rounding difference
    // below one pixel does not move the block. A screen 2400 high with a safe top of 2300 gives
    // 100 and moves it.
    if (static_cast<int>(static_cast<float>(engine::Application::screenHeight()) - safe.yMax()) != 0 && topBlock)
        topBlock->rectTransform()->SetOffsetMax({0, -55});
    engine::Ref<QzFriendRebateView> self(this);
    // The id is kept so that StopListening can remove exactly this listener. The lambda goes
    // through the Ref, not a bare this, because the listener list outlives the page.
    scoreListenerId_ = UserScoreInfo::scoreListener().AddListener([self](double amount, double bonus) {
        if (auto* page = self.get()) page->DiamondCurrencyUpdate(amount, bonus);
    });
    // The page works on its own copy, so later changes to the model show only after the copy is
    // taken again. Without data the defaults of _FriendRebate are drawn.
    if (const auto& data = QzFriendRebateModel::Instance().commonData) _FriendRebate = *data;
    // Ties a button to a member function. A missing button is skipped, and the Ref is resolved at
    // the click, not at binding time.
    auto bind = [self](engine::Ref<engine::ui::Button>& button, void (QzFriendRebateView::*handler)()) {
        if (button) button->onClick().AddListener([self, handler] { if (auto* p = self.get()) (p->*handler)(); });
    };
    bind(RankBtn, &QzFriendRebateView::RankBtnOnClick);
    bind(RuleBtn, &QzFriendRebateView::RuleBtnOnClick);
    bind(CloseBtn, &QzFriendRebateView::CloseBtnOnClick);
    bind(AdBtn, &QzFriendRebateView::AdBtnOnClick);
    bind(FriendBtn, &QzFriendRebateView::FriendBtnOnClick);
    bind(InvitedBtn, &QzFriendRebateView::InvitedBtnOnClick);
    bind(RecordBtn, &QzFriendRebateView::RecordBtnOnClick);
    if (auto* control = ScrollRectControl.get()) control->OnBottom = [self] { if (auto* p = self.get()) p->SetNextPage(); };
    if (TodayTxt) TodayTxt->SetText(Tr(kTodayKey) + kSeparator);
    if (MyIDTxt) {
        const auto& login = QzSDK::FrameConst::loginInfo;
        // Without login info the id shows as 0.
        MyIDTxt->SetText(Tr(kIdKey) + kSeparator + fmt::format("{}", login ? login->accountDto.userId : 0));
    }
    if (DiamondTxt) {
        const auto& coin = UserScoreInfo::coinInfo();
        // No coin info shows the kNoCoin text, which keeps an unknown balance apart from a real
        // balance of zero.
        DiamondTxt->SetText(coin ? Money::ToCurrencyString(coin->coin, true) : kNoCoin);
    }
    // These need the copy taken above, and they run before the guide so that it receives a page
    // whose rows and texts are already drawn.
    Init();
    RefreshFriends();
    RefreshLeftTime();
    QzSDK::FriendRebateHost host;
    host.page = gameObject();
    host.ScrollRectControl = ScrollRectControl ? ScrollRectControl->gameObject() : nullptr;
    host.ItemP = ItemP ? ItemP->transform() : nullptr;
    // Lets the guide add rows through the page's own path. It yields null once the page is gone or
    // has no list, so the result needs a check.
    host.AddFriendItem = [self](const InvitedAdRebates& info) -> GameObject* {
        auto* page = self.get();
        return page ? page->AddFriendItem(info) : nullptr;
    };
    host.FriendCountTxt = FriendCountTxt;
    host.TodayTxt = TodayTxt ? TodayTxt->gameObject() : nullptr;
    host.CountDown = CountDown ? CountDown->gameObject() : nullptr;
    host.InvitedBtn = InvitedBtn;
    QzSDK::QzGuideView_FriendRebate::ShowView(host);
}

// Switches both the clicks and the look of a claim button: color1 outlines an active label, color2
// an inactive one. A colour string that does not parse falls back to black, and a button without a
// label or outline still gets its interactable state.
void QzFriendRebateView::SetClaimable(engine::ui::Button* button, bool on) {
    if (!button) return;
    button->SetInteractable(on);
    GameObject* label = button->gameObject()->FindChild("Label");
    auto* outline = label ? label->GetComponent<engine::ui::Outline>() : nullptr;
    if (outline) outline->SetEffectColor(engine::render::ParseHtmlColor(on ? color1 : color2).value_or(Color::black()));
}

void QzFriendRebateView::Init() {
    const FriendRebate& d = _FriendRebate;
    if (RewardTxt) RewardTxt->SetText(Money::ToCurrencyString(d.adCoin, true));
    if (FriendRewardTxt) FriendRewardTxt->SetText(Money::ToCurrencyString(d.inviteCoin, true));
    if (FriendCountTxt) FriendCountTxt->SetText(Fill(Tr(kFriendCountKey), fmt::format("{}", d.invitedUserNum)) + "");
    if (InvitationCountTxt)
        InvitationCountTxt->SetText(Fill(Tr(kInvitationCountKey), fmt::format("+{}", d.yesterdayInviteNum)));
    if (Get) Get->SetText(Tr(kGetKey) + kSeparator);
    // The countdown and the "today" text sit at the same place on the ad card, so exactly one of
    // them may be active. The countdown shows once the ad coins are taken.
    if (CountDown) CountDown->gameObject()->SetActive(d.adCoinTake);
    if (TodayTxt) TodayTxt->gameObject()->SetActive(!d.adCoinTake);
    // A claim needs coins as well as not being taken: with adCoin 0 and adCoinTake false the
    // "today" text shows, yet the button stays off.
    SetClaimable(AdBtn.get(), !d.adCoinTake && d.adCoin > 0);
    SetClaimable(FriendBtn.get(), !d.inviteCoinTake && d.inviteCoin > 0);
}

// Adds one row at the end of the list and returns it, or null when the list or the row builder is
// missing. First load, reload and later pages all draw through here.
GameObject* QzFriendRebateView::AddFriendItem(const InvitedAdRebates& info) {
    if (!ItemP || !Item) return nullptr;
    GameObject* row = engine::Instantiate(Item, ItemP->transform(), false, "FriendRebateItem");
    if (auto* item = row->GetComponent<FriendRebateItem>()) item->ShowContent(info);
    row->SetActive(true);
    return row;
}

void QzFriendRebateView::RefreshFriends() {
    if (!ItemP) return;
    // Old rows go first; otherwise a reload would repeat the friends already listed.
    QzViewLayout::ClearRows(ItemP.get());
    for (const auto& row : _FriendRebate.invitedAdRebates) AddFriendItem(row);
}

void QzFriendRebateView::RefreshLeftTime() {
    // A negative time left counts as 0: one tick, then a reload.
    timeLeft = std::max(0, _FriendRebate.timeLeft) + 1;
    if (CountDown) CountDown->SetText(TimeText(timeLeft, false));
    if (RewardTxt) RewardTxt->SetText(Money::ToCurrencyString(_FriendRebate.adCoin, true));
}

// Takes at most one second off per call, however long the frame was. While a reload is out,
// isLoading holds the ticks back, so time passing cannot start a second request.
void QzFriendRebateView::Update() {
    _oneTime += engine::Time::deltaTime();
    if (_oneTime < 1 || isLoading) return;
    _oneTime = 0;
    // Zero means stopped, not due: the reload below starts only on the step from 1 to 0, so a
    // countdown resting at 0 asks for nothing.
    if (timeLeft <= 0) return;
    timeLeft -= 1;
    if (CountDown) CountDown->SetText(TimeText(timeLeft, false));
    if (timeLeft != 0) return;
    isLoading = true;
    engine::Ref<QzFriendRebateView> self(this);
    auto& model = QzFriendRebateModel::Instance();
    // The reload asks the first page; paging then goes on at page 2.
    model.pageNum = 1;
    model.ReqStar(
        [self] {
            auto* page = self.get();
            if (!page) return;
            if (const auto& data = QzFriendRebateModel::Instance().commonData) page->_FriendRebate = *data;
            page->Init();
            page->RefreshFriends();
            page->RefreshLeftTime();
            // A period that is over again stays at 0 instead of asking every second.
            if (page->_FriendRebate.timeLeft <= 0) {
                // Must come after RefreshLeftTime, which turns a time left of 0 into 1; the next
                // tick would then reach 0 and reload again.
                page->timeLeft = 0;
                if (page->CountDown) page->CountDown->SetText(TimeText(0, false));
            }
            page->isLoading = false;
            // The list now holds page 1 alone, so the paging state starts over with it.
            page->_friendsPage = 2;
            // Ten rows or more count as a sign of another page: 10 keep paging open, 9 close it.
            page->_hasNextPage = page->_FriendRebate.invitedAdRebates.size() > 9;
        },
        nullptr);
}

// Called when the list reaches its bottom. Rows are appended, and _friendsPage moves only when
// rows have arrived, so a request that brings none leaves the number as it was.
void QzFriendRebateView::SetNextPage() {
    if (!_hasNextPage) {
        engine::Log::Info("{}no further page", kLog);
        return;
    }
    engine::Ref<QzFriendRebateView> self(this);
    QzFriendRebateModel::Instance().ReqPage(
        _friendsPage,
        [self](const FriendRebate& record) {
            auto* page = self.get();
            if (!page) return;
            if (record.invitedAdRebates.empty()) {
                // An exact multiple of ten ends here: with 20 friends, page 2 brings 10 rows and
                // leaves paging open, then page 3 comes back empty and closes it.
                page->_hasNextPage = false;
                return;
            }
            // A short page is still drawn in full; 4 rows are added below and only the next
            // request is refused.
            page->_hasNextPage = record.invitedAdRebates.size() > 9;
            page->_friendsPage += 1;
            for (const auto& row : record.invitedAdRebates) page->AddFriendItem(row);
        },
        nullptr);
}

// Called through the score listener added in Start. The second value, the bonus, is not shown on
// this page.
void QzFriendRebateView::DiamondCurrencyUpdate(double amount, double) {
    if (DiamondTxt) DiamondTxt->SetText(Money::ToCurrencyString(amount, true));
}

// Two amounts come back and must not be swapped: addCoin is what the reward view shows, coin is
// what the score is set to. Both steps run even if the page has closed meanwhile; only the widget
// changes depend on it.
void QzFriendRebateView::AdBtnOnClick() {
    engine::Ref<QzFriendRebateView> self(this);
    QzFriendRebateModel::Instance().ReqClaim(
        wire::invites::kAdCoinType,
        [self](const FriendClaim& claim) {
            auto* page = self.get();
            if (page) {
                // Makes the same switch as Init does for adCoinTake, directly on the widgets,
                // since _FriendRebate is not changed by a claim.
                if (page->CountDown) page->CountDown->gameObject()->SetActive(true);
                if (page->TodayTxt) page->TodayTxt->gameObject()->SetActive(false);
            }
            QzSDK::QzRewardView::ShowView(claim.addCoin, 0, false, "");
            UserScoreInfo::UpdateScore(claim.coin);
            if (page) page->SetClaimable(page->AdBtn.get(), false);
        },
        nullptr);
}

// Works like the ad claim but leaves the countdown alone, because that belongs to the ad card
// only.
void QzFriendRebateView::FriendBtnOnClick() {
    engine::Ref<QzFriendRebateView> self(this);
    QzFriendRebateModel::Instance().ReqClaim(
        wire::invites::kInviteCoinType,
        [self](const FriendClaim& claim) {
            QzSDK::QzRewardView::ShowView(claim.addCoin, 0, false, "");
            UserScoreInfo::UpdateScore(claim.coin);
            if (auto* page = self.get()) page->SetClaimable(page->FriendBtn.get(), false);
        },
        nullptr);
}

void QzFriendRebateView::InvitedBtnOnClick() {
    QzSDKExtends::ShowLoading();
    // The loading cover goes up before the platform call and comes down in its callback. The
    // callback captures nothing from the page, so it also works after the page has closed.
    Platform::PlatformUtil::GetInstance().Invite([](const std::string&) {
        SDKExtendsReport::TrackInviteClick();
        QzSDKExtends::HideLoading();
    });
}

// The rank, rule and record buttons each report the click, then show their side page; this page is
// not closed.
void QzFriendRebateView::RankBtnOnClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::friend_rebate_rank_click);
    QzFriendRebateRankModel::Instance().Show(nullptr);
}

void QzFriendRebateView::RuleBtnOnClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::friend_rebate_rule_click);
    QzFriendRebateRuleModel::Instance().Show(nullptr);
}

void QzFriendRebateView::RecordBtnOnClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::friend_rebate_record_click);
    QzFriendRebateRecordModel::Instance().Show(nullptr);
}

// Can be called repeatedly: id 0 stands for no listener, and resetting it turns the second call,
// from OnDestroy after the close button, into a no-op.
void QzFriendRebateView::StopListening() {
    if (scoreListenerId_ != 0) UserScoreInfo::scoreListener().RemoveListener(scoreListenerId_);
    scoreListenerId_ = 0;
}

void QzFriendRebateView::CloseBtnOnClick() {
    // Comes before Destroy so that no score update reaches a page that is being taken down.
    StopListening();
    Destroy();
    ReportEvent_pageQuitClick();
}

void QzFriendRebateView::OnDestroy() {
    // However the page goes, it stops listening.
    StopListening();
    QzExtendsView::OnDestroy();
}

void QzFriendRebateView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzFriendRebateView>();
    page->sceneType = ExtendsSceneType::FriendRebate;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel =
        QzViewLayout::Panel(&root, "Panel", {kPanelWidth, kPanelHeight}, {0, -20}, QzViewLayout::kCard, 56)->gameObject();
    // Positions count from the panel's centre, so its upper edge is at 890. The top block, 260
    // high and centred at 760, spans 630 to 890.
    const float top = kPanelHeight / 2;

    // The top block: title, close, the coin balance and the player's id.
    GameObject* block = QzViewLayout::Node(panel, "TopBlock", {kPanelWidth, 260}, {0, top - 130});
    page->topBlock = block;
    QzViewLayout::Title(block, kTitleKey, 58, QzViewLayout::kInk, {700, 90}, {0, 70});
    page->CloseBtn = QzViewLayout::CloseButton(block, "CloseBtn", {kPanelWidth / 2 - 70, 70});
    auto* coin = QzViewLayout::Node(block, "Coin", {56, 56}, {-360, -30})->AddComponent<engine::ui::Image>();
    coin->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 64));
    coin->SetColor(QzViewLayout::kAccent);
    page->DiamondTxt = QzViewLayout::Label(block, "DiamondTxt", "", 40, QzViewLayout::kInk, {300, 60}, {-180, -30},
                                           engine::ui::TextAnchor::MiddleLeft);
    page->MyIDTxt = QzViewLayout::Label(block, "MyIDTxt", "", 30, QzViewLayout::kSoftInk, {400, 60}, {250, -30},
                                        engine::ui::TextAnchor::MiddleRight);

    // The two claims.
    auto claimCard = [&](const char* name, float x, engine::Ref<engine::ui::Text>& amount,
                         engine::Ref<engine::ui::Button>& button, const char* labelKey) {
        // The cards sit at x -230 and 230 with a width of 440, which leaves 20 between them and
        // puts their outer edges at 450, in line with the 900 wide rows.
        GameObject* card = QzViewLayout::Panel(panel, name, {440, 360}, {x, top - 470}, Color::white(), 36)->gameObject();
        auto* label = QzViewLayout::Label(card, "Label", "", 32, QzViewLayout::kSoftInk, {400, 50}, {0, 130});
        label->gameObject()->AddComponent<LanguageText>()->LanguageKey = labelKey;
        // amount and button are references to the page's fields, so these assignments are what
        // gives Init and Start their widgets.
        amount = QzViewLayout::Label(card, "Amount", "", 64, Color::FromRGB(0xE0A100), {400, 90}, {0, 50});
        amount->SetFontStyle(engine::ui::FontStyle::Bold);
        button = TextButton(card, "ClaimBtn", "friend_rebate_claim", {300, 90}, {0, -110}, kClaim);
    };
    claimCard("AdCard", -230, page->RewardTxt, page->AdBtn, "friend_rebate_ad");
    claimCard("FriendCard", 230, page->FriendRewardTxt, page->FriendBtn, "friend_rebate_invite");
    // Found by name, so this must follow the claimCard calls and use the same names.
    GameObject* adCard = panel->FindChild("AdCard");
    page->TodayTxt = QzViewLayout::Label(adCard, "TodayTxt", "", 28, QzViewLayout::kSoftInk, {400, 40}, {0, -20});
    page->CountDown = QzViewLayout::Label(adCard, "CountDown", "", 30, Color::FromRGB(0x2BB673), {400, 40}, {0, -20});
    page->CountDown->SetFontStyle(engine::ui::FontStyle::Bold);
    GameObject* friendCard = panel->FindChild("FriendCard");
    page->Get = QzViewLayout::Label(friendCard, "Get", "", 28, QzViewLayout::kSoftInk, {400, 40}, {0, -20});

    // Counts, the invite button and the side pages.
    page->FriendCountTxt = QzViewLayout::Label(panel, "FriendCountTxt", "", 34, QzViewLayout::kInk, {460, 56},
                                               {-230, top - 700}, engine::ui::TextAnchor::MiddleLeft);
    page->InvitationCountTxt = QzViewLayout::Label(panel, "InvitationCountTxt", "", 30, QzViewLayout::kSoftInk,
                                                   {460, 56}, {230, top - 700}, engine::ui::TextAnchor::MiddleRight);
    page->InvitedBtn = TextButton(panel, "InvitedBtn", "friend_rebate_invite_btn", {560, 110}, {0, top - 810},
                                  Color::FromRGB(0xFF8A3D), 44);
    page->RankBtn = TextButton(panel, "RankBtn", "friend_rebate_rank", {280, 80}, {-310, top - 940},
                               Color::FromRGB(0x7A6E9C), 30);
    page->RecordBtn = TextButton(panel, "RecordBtn", "friend_rebate_record", {280, 80}, {0, top - 940},
                                 Color::FromRGB(0x7A6E9C), 30);
    page->RuleBtn = TextButton(panel, "RuleBtn", "friend_rebate_rule", {280, 80}, {310, top - 940},
                               Color::FromRGB(0x7A6E9C), 30);

    // The friends.
    const float listTop = top - 1000;
    // The list fills the panel down to 40 above its lower edge: it starts at -110, so its height
    // is -110 + 890 - 40 = 740 and it ends at -850.
    const float listHeight = listTop + kPanelHeight / 2 - 40;
    const auto list = QzViewLayout::ScrollList(panel, "FriendList", {kRowWidth, listHeight}, {0, listTop - listHeight / 2},
                                               "ItemP");
    // Start sets OnBottom on this control; without the control, reaching the bottom would load no
    // further page.
    page->ScrollRectControl = list.view->AddComponent<QzSDK::QzScrollRectControl>();
    GameObject* head = QzViewLayout::Node(list.content, "Top", {kRowWidth, 4});
    head->AddComponent<engine::ui::LayoutElement>()->preferredHeight = 4;
    page->ItemP = list.content;
    // Stores the function itself, not a built row; AddFriendItem passes it to Instantiate for each
    // friend.
    page->Item = FriendRebateItem::BuildTemplate;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
