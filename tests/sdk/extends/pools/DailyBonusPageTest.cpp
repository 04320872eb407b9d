/*
 * Tests the daily bonus's page from the opening to the way out: which of its three panels is up,
 * the withdrawal of the envelope and of the share, the guides laid over them, the record button
 * and pictures of the panels. Tests either hand a local record to the page or set one on the local
 * reward server and let the page or the entrance fetch it. Payouts go through the server and then
 * mark the record in memory, which the entrance shares with the page. Guides open together with
 * some panels and take the first taps, so most tests dismiss them before they tap a button.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/pools/QzDailyBonusEntrance.h"
#include "sdk/extends/pools/QzDailyBonusModel.h"
#include "sdk/extends/pools/QzDailyBonusView.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/rewards/guides/QzGuideView_DailyBonus.h"
#include "sdk/platform/NativeProtocol.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/sdk/extends/pools/DailyBonusEntranceNode.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Info = QzDailyBonusModel::Info;
using View = QzDailyBonusView;
using QzSDK::SceneCommonType;
using QzSDK::SDKUIManager;

// Formats the expected amounts with the SDK's own formatter, so that the checks are about the
// value and not the number format.
std::string Cash(double v) { return QzSDK::DoubleExtensions::ToCurrencyString(v, true); }

TEST(DailyBonusPageTextsTest, StandingRowsAndEnvelope) {
    EXPECT_EQ(View::RankText("ahead of {0}%", 0.12345), "ahead of 12.3%");
    // Every "{0}" in the text is filled, not just the first one; a translation without the slot is
    // shown unchanged, as the next check expects.
    EXPECT_EQ(View::RankText("{0}% / {0}%", 0.0999), "9.9% / 9.9%") << "cut, never rounded up to 10.0";
    EXPECT_EQ(View::RankText("no slot", 0.5), "no slot");
    struct Case {
        const char* name;
        std::string shown;
    };
    const Case rows[] = {
        {"abc", "ID ab***bc   $" + Cash(2.5)},
        {"ชาย", "ID ชา***าย   $" + Cash(2.5)},
        {"Ян", "ID Ян***Ян   $" + Cash(2.5)},
        {"Ё", "ID Ё   $" + Cash(2.5)},
    };
    for (const Case& c : rows) {
        SCOPED_TRACE(c.name);
        // The row is made from an amount, a name and a rank. The rank, 1 here, decides the place
        // in the list but does not appear in the text.
        EXPECT_EQ(View::RankRowText({2.5, c.name, 1}, "$"), c.shown);
    }
    QzDailyBonusConfigModel info;
    info.newUserEnvelopeAmount = 1.5;
    info.envelopeRewardType = 2;
    // 1.5 at a rate of 100 is 150 coins, shown without the currency symbol; the same envelope paid
    // in cash shows 1.5 with the symbol.
    EXPECT_EQ(View::EnvelopeText(info, 100, "$"), Cash(150)) << "coins: times the rate, no symbol";
    info.envelopeRewardType = 3;
    EXPECT_EQ(View::EnvelopeText(info, 100, "$"), "$" + Cash(1.5));
}

// The daily bonus's page as the player meets it, against the local reward server: opened from
// its entrance on a button of a screen, the envelope and the share paid (the card currency of
// the "US" account pays at once), the page closed.
class DailyBonusPageTest : public ExtendsTest {
protected:
    DailyBonusPageTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        login = server.LoginDevice("daily-page-device", "US");
        EXPECT_TRUE(login.ok);
        canvas = engine::GameObject::Create("Screen");
        QzSDK::QzViewLayout::PageCanvas(*canvas);
        // A screen-sized button stands behind the page and counts its taps, so a tap that passes
        // through the page or a guide can be noticed.
        auto behind = engine::ui::UiNode(canvas).Child("Behind").Anchor({0.5f, 0.5f}).Size({1080, 1920})
                          .Sliced(engine::render::SpriteFactory::White(), engine::Color(0.3f, 0.5f, 0.8f, 1)).Clickable();
        behindButton = behind.go()->AddComponent<engine::ui::Button>();
        behindButton->onClick().AddListener([this] { ++behindTaps; });
    }

    // Opens the daily bonus itself in all tests and leaves the envelope's gate to the caller. The
    // switches go into the login info that LogIn sets up, so they are written after it.
    void Gates(int envelope) {
        LogIn(0, {});
        auto& map = QzSDK::FrameConst::loginInfo->configDto.gameScenesMap;
        map.daily_bonus = 1;
        map.new_user_envelope = envelope;
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }
    void ServerRecord(const nlohmann::json& members) {
        server.SetAdminForUser(login.userId, {{"dailyBonus", members}});
    }
    QzDailyBonusEntrance* MakeEntrance() { return MakeDailyBonusEntrance(canvas, {0, 700}); }
    // A local record with a cash envelope of 1 and a fixed standing. The rank list is out of order
    // and has one row more than the page shows, so that both the sorting and the cut to three can
    // be checked.
    static Info Record(double share, double least, int32_t shareTaken = 0, int32_t envelopeTaken = 0) {
        auto info = std::make_shared<QzDailyBonusConfigModel>();
        info->dailyBonusAmount = share;
        info->minWithdrawAmount = least;
        info->isTakeBonus = shareTaken;
        info->isTakeEnvelope = envelopeTaken;
        info->newUserEnvelopeAmount = 1;
        info->envelopeRewardType = 3;
        info->dailyBonusTotalAmount = 12.5;
        info->myRank = 0.12345;
        info->rankList = {{8.75, "ชาย", 3}, {12.5, "Ян", 1}, {10.0, "กข", 2}, {6.2, "Юля", 4}};
        return info;
    }
    // Gives null while the page is absent or inactive, so callers check it before use and fetch it
    // again after a close.
    View* Page() {
        auto* go = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::DailyBonus);
        return go && go->activeInHierarchy() ? go->GetComponent<View>() : nullptr;
    }
    // Shows the page with the given record as it is, without a request for it, and steps a few
    // frames for the page to set itself up. The result can be null, which callers assert.
    View* Open(const Info& info) {
        QzDailyBonusModel::Instance().Show(info, nullptr);
        StepFrames(3);
        return Page();
    }
    bool GuidesOpen() {
        return SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_DailyBonus) ||
               SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_ButtonClick);
    }
    // The guides over the page: each tap on the page's blank corner ends one.
    void DismissGuides() {
        // The limit of four rounds ends the loop if a guide ignores the taps, and the assertion
        // after it then reports the guide. The method returns void because ASSERT needs that.
        for (int i = 0; i < 4 && GuidesOpen(); ++i) {
            engine::test::TapAt({5, 5});
            StepFrames(2);
        }
        ASSERT_FALSE(GuidesOpen());
    }
    // A panel counts as shown only if all its parents are active too, so a button inside a hidden
    // panel is not shown. A missing object counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    template <typename C>
    static bool Shown(const engine::Ref<C>& c) {
        return c && c->gameObject()->activeInHierarchy();
    }
    // A withdraw click the page turns down: reported with its flag "no", and the message says why.
    void ClickRefused(View* page) {
        // Calls the handler directly, because the withdraw button can be hidden in exactly the
        // states where a withdrawal is turned down.
        page->OnWithdrawClick();
        StepFrames(2);
        EXPECT_EQ(LastValues("Dailybonus_withdraw_click")[View::kFlagKey], View::kNo);
        ASSERT_TRUE(QzSDK::QzToastView::Instance());
        EXPECT_EQ(QzSDK::QzToastView::Instance()->contentText->text(),
                  LanguageManager::Ins().GetTextByKey(View::kNotYetKey));
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& r : Reports()) n += r == event;
        return n;
    }
    int AfCount(const std::string& event) const {
        int n = 0;
        // The event's name is argument 1 of the native call. This is the second reporting channel,
        // apart from the one that Count reads.
        for (const auto& call : host.CallsTo(Platform::NativeProtocol::ReportAFEvent)) n += Text(call, 1) == event;
        return n;
    }
    // Asks the server for its current record, apart from the one the page holds. The result stays
    // empty if no record arrives before the wait ends, so callers assert it first.
    std::optional<Info> Fetch() {
        std::optional<Info> fresh;
        QzDailyBonusModel::Instance().ReqConfig([&](const Info& i) { fresh = i; }, nullptr);
        StepUntil([&] { return fresh.has_value(); });
        return fresh;
    }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
    engine::GameObject* canvas = nullptr;
    engine::ui::Button* behindButton = nullptr;
    int behindTaps = 0;
};

// Which panel is up: the envelope while it is offered; else today's share as a pop-up while it
// can be withdrawn, the main panel otherwise (its withdraw button only once the envelope was
// taken on this page).
TEST_F(DailyBonusPageTest, ThePanelFollowsTheEnvelopeAndTheShareRule) {
    struct Case {
        const char* what;
        int envelopeGate;
        Info info;
        bool novice, share, main;
    };
    // The envelope wins while its gate is open and it is not taken. After it comes the share, if
    // it is at least the least amount: 0.3 against 0.3 passes, 0.29 does not. A closed gate hides
    // the envelope even though the record still offers it.
    const Case cases[] = {
        {"envelope offered", 1, Record(0.5, 0.3), true, false, false},
        {"envelope taken, share withdrawable", 1, Record(0.5, 0.3, 0, 1), false, true, false},
        {"envelope gate closed", 0, Record(0.5, 0.3), false, true, false},
        {"exactly the least", 0, Record(0.3, 0.3), false, true, false},
        {"share below the least", 0, Record(0.29, 0.3), false, false, true},
        {"share taken", 0, Record(0.5, 0.3, 1), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gates(c.envelopeGate);
        View* page = Open(c.info);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->configModel, c.info) << "the model's record, not a copy";
        EXPECT_EQ(Shown(page->noviceObj), c.novice);
        EXPECT_EQ(Shown(page->bonusRewardObj), c.share);
        EXPECT_EQ(Shown(page->bonusObj), c.main);
        EXPECT_EQ(page->isNoviceShow, c.novice);
        if (c.main) {
            // On the main panel the button and the text for today's share stay hidden, since in
            // these cases no envelope was taken on this page.
            EXPECT_FALSE(Shown(page->withdrawBtn));
            EXPECT_FALSE(Shown(page->todayBonusText));
        }
        EXPECT_EQ(page->totalBonus->text(), "$" + Cash(12.5));
        // The standing 0.12345 is 12.345 percent, cut to 12.3. These texts are checked for every
        // case, so they are filled even when another panel covers them.
        EXPECT_NE(page->rankText->text().find("12.3%"), std::string::npos) << page->rankText->text();
        EXPECT_EQ(page->bonusAmountText->text(), "$" + Cash(c.info->dailyBonusAmount));
        std::string today = c.info->isTakeBonus ? std::string(View::kTakenText) : Cash(c.info->dailyBonusAmount);
        EXPECT_NE(page->todayBonusText->text().find("$" + today), std::string::npos);
        // The three lowest ranks, in rank order.
        EXPECT_EQ(page->otherRankText[0]->text(), View::RankRowText({12.5, "Ян", 1}, "$"));
        // Of the four rows the one with rank 4 is left out, and the others are ordered by rank and
        // not by their place in the list.
        EXPECT_EQ(page->otherRankText[1]->text(), View::RankRowText({10.0, "กข", 2}, "$"));
        EXPECT_EQ(page->otherRankText[2]->text(), View::RankRowText({8.75, "ชาย", 3}, "$"));
        // Closing here lets the next case start without a page, so its Page() cannot be the old
        // one.
        page->CloseView(false);
        StepFrames(2);
        ASSERT_EQ(Page(), nullptr);
    }
    // Fewer than three rows: the rest are empty.
    Gates(0);
    auto info = Record(0.1, 0.3);
    info->rankList = {{1, "abc", 7}};
    View* page = Open(info);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->otherRankText[0]->text(), View::RankRowText({1, "abc", 7}, "$"));
    EXPECT_EQ(page->otherRankText[1]->text(), "");
    EXPECT_EQ(page->otherRankText[2]->text(), "");
}

// The scene test: the entrance's badge, its tap opening the page with the server's record, the
// guides tapped away, the share withdrawn once, the entrance turning to its countdown, the
// advert after the payout, the page closed.
TEST_F(DailyBonusPageTest, FromTheEntranceButtonTheShareIsWithdrawnOnce) {
    Gates(0);
    // The envelope is already taken and 0.5 is above the least of 0.3, so the share's pop-up comes
    // first. With bonusVideo at 1 the payout is followed by one advert.
    ServerRecord({{"dailyBonusAmount", 0.5}, {"minWithdrawAmount", 0.3}, {"bonusVideo", 1}, {"isTakeEnvelope", 1}});
    auto* e = MakeEntrance();
    ASSERT_TRUE(StepUntil([&] { return e->_info != nullptr; }));
    EXPECT_TRUE(e->tips->activeSelf());
    engine::test::Tap(e->gameObject());
    ASSERT_TRUE(StepUntil([&] { return Page() != nullptr; }));
    StepFrames(3);
    View* page = Page();
    EXPECT_EQ(Count("Dailybonus_pageshow"), 1);
    EXPECT_TRUE(Shown(page->bonusRewardObj));
    EXPECT_EQ(page->bonusAmountText->text(), "$" + Cash(0.5));
    EXPECT_TRUE(SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_DailyBonus));
    EXPECT_TRUE(SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_ButtonClick));
    // Until the guides are gone they take the taps, and the tap on the withdraw button below would
    // end a guide instead.
    DismissGuides();
    EXPECT_EQ(behindTaps, 0) << "the page and its guides block the screen behind";

    // The native host leaves the advert request open, so the test can count the call and then play
    // the advert's course itself: "loadShow" first, then "close".
    host.NoAnswer(Platform::NativeProtocol::PlayAd);
    size_t adverts = host.CallsTo(Platform::NativeProtocol::PlayAd).size();
    engine::test::Tap(page->bonusWithdrawBtn->gameObject());
    // Waits for the mark on the page's own record, which is set once the payout has succeeded; the
    // panel change is checked a few frames later.
    ASSERT_TRUE(StepUntil([&] { return page->configModel->isTakeBonus == 1; }));
    StepFrames(2);
    EXPECT_EQ(LastValues("Dailybonus_withdraw_click")[View::kFlagKey], View::kYes);
    EXPECT_DOUBLE_EQ(page->configModel->dailyBonusTotalAmount, 0.5);
    EXPECT_EQ(page->totalBonus->text(), "$" + Cash(0.5));
    EXPECT_FALSE(Shown(page->bonusRewardObj));
    EXPECT_TRUE(Shown(page->bonusObj));
    // Compares pointers: the entrance now holds the very record that the page edited. That is why
    // its badge gives way to the countdown without another request.
    EXPECT_EQ(e->_info, page->configModel) << "the edited record reached the entrance";
    EXPECT_TRUE(e->timeTex->gameObject()->activeSelf()) << "nothing left today: the countdown";
    EXPECT_FALSE(e->tips->activeSelf());
    EXPECT_EQ(host.CallsTo(Platform::NativeProtocol::PlayAd).size(), adverts + 1) << "the advert after the payout";
    ASSERT_TRUE(host.ReplyTo(Platform::NativeProtocol::PlayAd, "loadShow"));
    ASSERT_TRUE(host.ReplyTo(Platform::NativeProtocol::PlayAd, "close"));
    StepFrames(3);

    // The server paid it once: its record says taken, with the total.
    auto fresh = Fetch();
    ASSERT_TRUE(fresh);
    // The page's record was marked locally; this one comes from a new request and so shows what
    // the server has kept.
    EXPECT_EQ((*fresh)->isTakeBonus, 1);
    EXPECT_DOUBLE_EQ((*fresh)->dailyBonusTotalAmount, 0.5);
    // A second click only tells why.
    ASSERT_NO_FATAL_FAILURE(ClickRefused(page));

    engine::test::Tap(page->noThanksBtn->gameObject());
    StepFrames(2);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(LastValues("Dailybonus_pagequit")[View::kFlagKey], View::kNo);
    // Leaving by the "no thanks" button also sends the cancel event that extension views share,
    // exactly once.
    EXPECT_EQ(Count(QzSDK::QzExtendsView::kCancelEvent), 1);
    EXPECT_EQ(behindTaps, 0);
}

// A first-time player meets both guides over the share. The guide's text stands clear of the
// amount, the button and the share's pop-up; each guide takes one tap of its own and the page
// behind answers nothing until both are gone; then the button withdraws.
TEST_F(DailyBonusPageTest, TheGuidesOverTheShareStandClearOfItAndEachTakesItsTap) {
    Gates(0);
    ServerRecord({{"dailyBonusAmount", 0.5}, {"minWithdrawAmount", 0.3}, {"isTakeEnvelope", 1}});
    // The record is fetched first and then handed to the page, so the withdrawal at the end is for
    // a share that the server knows.
    auto fresh = Fetch();
    ASSERT_TRUE(fresh);
    View* page = Open(*fresh);
    ASSERT_TRUE(page);
    // Gives the page and its guides time to settle before their places on the screen are measured.
    StepSeconds(0.3);
    auto& ui = SDKUIManager::Instance();
    engine::GameObject* guide = ui.GetCommonView(SceneCommonType::GuideView_DailyBonus);
    ASSERT_TRUE(guide);
    ASSERT_TRUE(ui.GetCommonView(SceneCommonType::GuideView_ButtonClick));
    auto screenRect = [](engine::GameObject* go) {
        return engine::ui::RectTransformUtility::ScreenRect(go->rectTransform(), nullptr);
    };
    // Two rectangles are apart when one lies fully to one side of the other; edges that just touch
    // still count as apart.
    auto apart = [](engine::Rect a, engine::Rect b) {
        return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
    };
    engine::GameObject* box = guide->FindChild("GuideTextBg");
    ASSERT_TRUE(box);
    EXPECT_TRUE(apart(screenRect(box), screenRect(page->bonusAmountText->gameObject())))
        << "the guide's text hides the share";
    EXPECT_TRUE(apart(screenRect(box), screenRect(page->bonusWithdrawBtn->gameObject())));
    EXPECT_TRUE(apart(screenRect(box), screenRect(page->bonusRewardObj.get())))
        << "the guide's text lies on the share's pop-up";

    // Both taps land where the withdraw button is. Each must end one guide and go no further, so
    // the click count stays at 0 until the third tap.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(GuidesOpen());
        engine::test::Tap(page->bonusWithdrawBtn->gameObject());
        StepFrames(2);
        EXPECT_EQ(Count("Dailybonus_withdraw_click"), 0) << "a guide's tap reached the page";
    }
    EXPECT_FALSE(GuidesOpen());
    // The guide has stored that it was seen, which is what makes this a first-time player's path.
    EXPECT_EQ(engine::Prefs::GetInt(QzSDK::QzGuideView_DailyBonus::kSeenKey, 0), 1);
    engine::test::Tap(page->bonusWithdrawBtn->gameObject());
    EXPECT_EQ(Count("Dailybonus_withdraw_click"), 1);
    ASSERT_TRUE(StepUntil([&] { return page->configModel->isTakeBonus == 1; }));
    EXPECT_EQ(behindTaps, 0);
}

TEST_F(DailyBonusPageTest, ABelowTheLeastShareShowsTheMainPanelAndTheToast) {
    Gates(0);
    View* page = Open(Record(0.1, 0.3));
    ASSERT_TRUE(page);
    DismissGuides();
    EXPECT_TRUE(Shown(page->bonusObj));
    ASSERT_NO_FATAL_FAILURE(ClickRefused(page));
    // The refused click left the record alone: 0.1 is under the least of 0.3, and the share can
    // still be taken later.
    EXPECT_EQ(page->configModel->isTakeBonus, 0);
}

// The cash envelope: withdrawn as the new-user envelope, reported on both channels, the points
// mall's envelope cleared; then the main panel offers today's share with its own button.
TEST_F(DailyBonusPageTest, TheCashEnvelopeIsWithdrawnAndThenTheShare) {
    Gates(1);
    ServerRecord({{"envelopeRewardType", 3}, {"newUserEnvelopeAmount", 1.0}});
    // The mall's envelope is filled in first; otherwise the check that the payout clears it would
    // pass without proving anything.
    QzPointsMallModel::Instance().newUserAmount = QzSDK::QzNewUserAmount{};
    // Called without a record, Show fetches one from the server, so the page comes up only after
    // the reply.
    QzDailyBonusModel::Instance().Show(nullptr);
    ASSERT_TRUE(StepUntil([&] { return Page() != nullptr; }));
    StepFrames(3);
    View* page = Page();
    EXPECT_TRUE(Shown(page->noviceObj));
    EXPECT_EQ(page->amountText->text(), "$" + Cash(1.0));
    EXPECT_EQ(Count(SDKExtendsReportEvent::novice_task_page_show), 1);
    EXPECT_TRUE(SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_ButtonClick)) << "the hand";
    DismissGuides();

    engine::test::Tap(page->noviceWithdrawBtn->gameObject());
    ASSERT_TRUE(StepUntil([&] { return page->configModel->isTakeEnvelope == 1; }));
    StepFrames(3);
    EXPECT_EQ(Count(SDKExtendsReportEvent::novice_task_withdraw_click), 1);
    // The same success event must arrive once on each of the two reporting channels.
    EXPECT_EQ(Count(SDKExtendsReportEvent::novice_task_withdraw_success), 1);
    EXPECT_EQ(AfCount(SDKExtendsReportEvent::novice_task_withdraw_success), 1);
    EXPECT_FALSE(QzPointsMallModel::Instance().newUserAmount.has_value());
    EXPECT_FALSE(Shown(page->noviceObj));
    EXPECT_TRUE(Shown(page->bonusObj));
    // The share could be withdrawn, yet its pop-up stays away here: once the envelope was taken on
    // this page, the main panel carries the button and the share's text.
    EXPECT_TRUE(Shown(page->withdrawBtn)) << "the envelope came first: the share from the main panel";
    EXPECT_TRUE(Shown(page->todayBonusText));
    // The change to the main panel can bring up a guide of its own, which would take the next tap.
    DismissGuides();

    engine::test::Tap(page->withdrawBtn->gameObject());
    ASSERT_TRUE(StepUntil([&] { return page->configModel->isTakeBonus == 1; }));
    StepFrames(2);
    EXPECT_NE(page->todayBonusText->text().find(std::string("$") + View::kTakenText), std::string::npos);
    engine::test::Tap(page->noThanksBtn->gameObject());
    StepFrames(2);
    EXPECT_EQ(Page(), nullptr);
}

// The coin envelope: shown in coins, paid by the coin request, and it clears the points mall's
// envelope as every other payout of it does. A refused coin request changes nothing.
TEST_F(DailyBonusPageTest, TheCoinEnvelopeIsPaidOnceAndClearsTheMallsEnvelope) {
    Gates(1);
    auto coins = std::make_shared<QzAdRebateCoinInfo>();
    coins->rate = 100;
    // The rate of 100 comes from the score's record and turns the envelope's 0.5 into the 50 coins
    // expected on the page.
    UserScoreInfo::coinInfo() = coins;
    std::vector<double> heard;
    UserScoreInfo::scoreListener().AddListener([&](double coin, double) { heard.push_back(coin); });
    // The first round is paid. The second one offers a new local record whose envelope looks
    // untaken, but the server has already paid this user and refuses.
    for (int round : {0, 1}) {
        SCOPED_TRACE(round);
        QzPointsMallModel::Instance().newUserAmount = QzSDK::QzNewUserAmount{};
        auto info = Record(0.5, 0.3);
        info->envelopeRewardType = View::kEnvelopeInCoins;
        info->newUserEnvelopeAmount = 0.5;
        View* page = Open(info);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->amountText->text(), Cash(50));
        DismissGuides();
        // The wait below ends on either outcome, a marked record or one more refusal report, so
        // neither round has to run into the time limit.
        int refusals = Count(SDKExtendsReportEvent::novice_task_page_show_fail);
        engine::test::Tap(page->noviceWithdrawBtn->gameObject());
        ASSERT_TRUE(StepUntil([&] {
            return info->isTakeEnvelope == 1 || Count(SDKExtendsReportEvent::novice_task_page_show_fail) > refusals;
        }));
        StepFrames(2);
        if (round == 0) {
            EXPECT_EQ(info->isTakeEnvelope, 1);
            EXPECT_FALSE(QzPointsMallModel::Instance().newUserAmount.has_value());
            EXPECT_FALSE(Shown(page->noviceObj));
            EXPECT_TRUE(Shown(page->bonusObj));
            EXPECT_FALSE(heard.empty()) << "the coins reached the score";
        } else {
            EXPECT_EQ(info->isTakeEnvelope, 0) << "paid once: the second request is refused";
            // After the refusal the mall keeps its envelope and the panel stays up, so the player
            // loses nothing by a failed request.
            EXPECT_TRUE(QzPointsMallModel::Instance().newUserAmount.has_value());
            EXPECT_TRUE(Shown(page->noviceObj));
        }
        DismissGuides();
        // The two rounds end on different panels, the main one after the payment and the envelope
        // after the refusal, and each has its own button to leave.
        engine::test::Tap(round == 0 ? page->noThanksBtn->gameObject() : page->noNoviceThanksBtn->gameObject());
        StepFrames(2);
        ASSERT_EQ(Page(), nullptr);
        if (round == 1) {
            EXPECT_EQ(LastValues(SDKExtendsReportEvent::novice_task_withdraw_close)[View::kFlagKey], View::kYes);
        }
    }
}

// Every panel has its own way out; none lets a tap through to the screen behind.
TEST_F(DailyBonusPageTest, EveryPanelClosesAndBlocksTheScreenBehind) {
    struct Case {
        const char* what;
        int envelopeGate;
        Info info;
        const char* report;
        const char* flag;
    };
    // The flag tells whether something could still be taken when the player left: "yes" from the
    // envelope and from the share, "no" from the main panel with 0.1 under the least of 0.3.
    const Case cases[] = {
        {"envelope", 1, Record(0.5, 0.3), SDKExtendsReportEvent::novice_task_withdraw_close, View::kYes},
        {"share", 0, Record(0.5, 0.3), SDKExtendsReportEvent::Dailybonus_pagequit, View::kYes},
        {"main", 0, Record(0.1, 0.3), SDKExtendsReportEvent::Dailybonus_pagequit, View::kNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gates(c.envelopeGate);
        View* page = Open(c.info);
        ASSERT_TRUE(page);
        DismissGuides();
        engine::test::TapAt({5, 5});
        // Taps beside the panel must do nothing at all: they neither close the page nor reach the
        // button behind it.
        engine::test::TapAt({535, 955});
        StepFrames(2);
        EXPECT_EQ(behindTaps, 0);
        EXPECT_NE(Page(), nullptr) << "a tap beside the panel does not close it";
        // Picks the close button of the panel that is up. The share's pop-up is told from the main
        // panel by what is shown, since both cases have the envelope's gate closed.
        engine::ui::Button* out = c.envelopeGate ? page->noNoviceThanksBtn.get()
                                  : Shown(page->bonusRewardObj) ? page->bonusCloseBtn.get()
                                                                : page->noThanksBtn.get();
        engine::test::Tap(out->gameObject());
        StepFrames(2);
        EXPECT_EQ(Page(), nullptr);
        EXPECT_EQ(LastValues(c.report)[View::kFlagKey], c.flag);
    }
    EXPECT_EQ(behindTaps, 0);
    engine::test::TapAt({270, 480});
    // Proves that the button behind does answer taps, so the zeros before it mean that the page
    // blocked them.
    EXPECT_EQ(behindTaps, 1) << "with the page gone the screen answers again";
}

// The record button: the card page for the card currency, else the daily bonus's records.
TEST_F(DailyBonusPageTest, TheRecordButtonOpensTheCardOrTheDailyBonusRecords) {
    for (const char* currency : {"USD", "IDR"}) {
        SCOPED_TRACE(currency);
        Gates(0);
        // Set after Gates, because the login there sets up the account data that this line
        // changes.
        QzSDK::FrameConst::loginInfo->accountDto.currency = currency;
        View* page = Open(Record(0.1, 0.3));
        ASSERT_TRUE(page);
        DismissGuides();
        engine::test::Tap(page->recordBtn->gameObject());
        bool card = std::string(currency) == "USD";
        // The page that opens, once its own request has answered (its loading cover gone).
        ASSERT_TRUE(StepUntil([&] {
            auto* go = card ? SDKUIManager::Instance().GetCommonView(SceneCommonType::CreditCard)
                            : SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::DailyBonusRecord);
            // The loading cover must be gone as well, so the page's own request has been answered
            // before the views are destroyed.
            return go && go->activeInHierarchy() && !SDKUIManager::Instance().IsShow(QzSDK::SceneType::Loading);
        }));
        EXPECT_EQ(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::DailyBonusRecord) != nullptr, !card);
        // Both possible pages and the daily bonus's page are removed, so the second currency
        // starts without a view left over from the first.
        SDKUIManager::Instance().DestroyView(SceneCommonType::CreditCard);
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::DailyBonusRecord);
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::DailyBonus);
        StepFrames(2);
    }
}

// The page's panels as the player sees them: at the window's size, at a small window and in
// the language with the longest texts.
TEST_F(DailyBonusPageTest, ScreenshotsOfThePanels) {
    engine::test::ScreenFrame frame(*world);
    struct Case {
        const char* file;
        int envelopeGate;
        Info info;
    };
    // One record for each panel: the envelope with its gate open, the share at 0.5, and the main
    // panel with 0.1 under the least. Nothing is withdrawn in this test, so the small window can
    // use the same records again.
    const Case cases[] = {
        {"daily_bonus_envelope.png", 1, Record(0.5, 0.3)},
        {"daily_bonus_share.png", 0, Record(0.5, 0.3)},
        {"daily_bonus_main.png", 0, Record(0.1, 0.3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Gates(c.envelopeGate);
        View* page = Open(c.info);
        ASSERT_TRUE(page);
        // The share's panel is captured twice, first with its guides still up and then, like the
        // others, after they are dismissed.
        if (std::string(c.file) == "daily_bonus_share.png") {
            // What a first-time player meets: the guide's text and the hand over the share.
            StepSeconds(0.3);
            frame.Capture("daily_bonus_share_guides.png");
        }
        DismissGuides();
        StepFrames(10);
        frame.Capture(c.file);
        // A low bar that only catches an empty picture; how the panel looks is for a person to
        // judge from the file.
        EXPECT_GT(frame.BrightIn(300, 660, 60, 480, 0.6f), 1000) << "the panel is drawn";
        page->CloseView(false);
        StepFrames(2);
    }
    // The longest texts (Filipino), the main panel with the envelope taken on the page.
    LanguageManager::Ins().ChangeLanguages(static_cast<int>(ECountryCode::PH));
    Gates(1);
    auto info = Record(0.5, 0.3);
    View* page = Open(info);
    ASSERT_TRUE(page);
    // Marks the envelope taken in memory and redraws, which gives the main panel with its withdraw
    // button and share text without asking the server for a payout.
    info->isTakeEnvelope = 1;
    page->FlushUI(info);
    DismissGuides();
    StepFrames(10);
    frame.Capture("daily_bonus_main_filipino.png");
    page->CloseView(false);
    StepFrames(2);
    // The language belongs to a shared manager, so it is set back before the small pictures are
    // taken.
    LanguageManager::Ins().ChangeLanguages(static_cast<int>(ECountryCode::EN));

    // A small window.
    engine::Application::SetScreenSize(420, 700);
    auto small = std::make_unique<engine::render::SoftwareRenderer>(420, 700);
    // The render system takes ownership in the call below, so a plain pointer is kept for saving
    // pictures; it stays valid while this renderer is the one in use. Its size matches the screen
    // size that was just set.
    auto* renderer = small.get();
    world->Service<engine::render::RenderSystem>().SetRenderer(std::move(small));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Gates(c.envelopeGate);
        View* p = Open(c.info);
        ASSERT_TRUE(p);
        DismissGuides();
        StepFrames(10);
        // Saves straight from the small renderer and not through the frame, which was made before
        // the renderer was replaced.
        EXPECT_TRUE(renderer->SavePNG(engine::test::ScreenshotPath(std::string("small_") + c.file)));
        p->CloseView(false);
        StepFrames(2);
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
