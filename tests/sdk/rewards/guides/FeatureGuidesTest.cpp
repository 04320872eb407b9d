// The one-time feature guides over small host-page fixtures: the friend rebate's walk with its
// demo rows and forced invite tap, the offerwall's, points mall's and daily bonus's guides, and
// the seen flags that keep a finished guide from opening again. The old-user invitation, new
// wheel and new-user offer guides read the extensions' models, filled here as their replies would.
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/extends/invites/QzOldInvitedModel.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/rewards/guides/QzGuideView.h"
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"
#include "sdk/rewards/guides/QzGuideView_DailyBonus.h"
#include "sdk/rewards/guides/QzGuideView_FriendRebate.h"
#include "sdk/rewards/guides/QzGuideView_IntegralWall.h"
#include "sdk/rewards/guides/QzGuideView_NewWheel.h"
#include "sdk/rewards/guides/QzGuideView_OldInvited.h"
#include "sdk/rewards/guides/QzGuideView_PointsMall.h"
#include "sdk/rewards/guides/QzGuideView_PointsMall_NewUser.h"
#include "tests/sdk/rewards/guides/GuideTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using engine::GameObject;
using QzSDKExtends::QzOldInvitedModel;
using QzSDKExtends::QzPointsMallModel;
using QzSDKExtends::UserScoreInfo;

// Runs the feature guides over host pages built here and checks what a player would notice: which
// control is lifted and how high, what a tap reaches, and whether the guide comes back. A test
// first fills the login, coin or offer data its guide reads, then calls ShowView with the host's
// members, lets frames pass, and taps the dim or a host button. The host buttons count their own
// handlers' runs in the fixture's counters, so a test can tell a tap that reached the host from
// one the guide took. Lifts and closings are read after a step, because they may settle only with
// the next frames.
class FeatureGuidesTest : public GuideTest {
protected:
    // The friend-rebate page's members as the guide reads them; the list's first row is the
    // host's own (its refresh keeps it).
    FriendRebateHost FriendRebatePage() {
        // Order 120 is the base of the figures in the friend rebate's walk: the guide's page opens
        // at 121, the invite button is lifted to 122, and the list, the texts and the hand go to
        // 123.
        GameObject* page = HostPage(120, "FriendRebate");
        FriendRebateHost host;
        host.page = page;
        GameObject* area = QzViewLayout::Node(page, "FriendArea", {900, 600}, {0, 200});
        host.ScrollRectControl = QzViewLayout::Node(area, "ScrollRectControl", {900, 600});
        GameObject* content = QzViewLayout::Node(host.ScrollRectControl.get(), "ItemP", {900, 600});
        host.ItemP = content->transform();
        // This row exists before the guide opens, so ItemP counts one child at first, four with
        // the three demo rows, and one again once they are gone.
        ownRow = QzViewLayout::Node(content, "OwnRow", {900, 100});
        // Each call records the row and also creates a real child under the content, so both the
        // data and the child count can be checked. The lambda holds the fixture and the content by
        // plain pointer, so the host must not be used after either is gone.
        host.AddFriendItem = [this, content](const InvitedAdRebates& row) {
            added.push_back(row);
            return QzViewLayout::Node(content, row.userId, {900, 100});
        };
        // The count label gets a box of its own because the guide lifts the label's parent; placed
        // straight on the page, the label would have the whole page lifted. TodayTxt and CountDown
        // are lifted themselves and need no box.
        GameObject* countBox = QzViewLayout::Node(page, "CountBox", {400, 100}, {0, -100});
        host.FriendCountTxt = QzViewLayout::Label(countBox, "FriendCountTxt", "3", 40, QzViewLayout::kText, {300, 80});
        host.TodayTxt = QzViewLayout::Node(page, "TodayTxt", {400, 80}, {0, -200});
        host.CountDown = QzViewLayout::Node(page, "CountDown", {400, 80}, {0, -260});
        host.InvitedBtn = HostButton(page, "InvitedBtn", {0, -500}, &invites);
        return host;
    }
    // A view already marked for destruction counts as closed, so null means either that no such
    // guide was opened or that it is on its way out.
    static GameObject* GuidePage(SceneCommonType type) {
        auto* go = SDKUIManager::Instance().GetCommonView(type);
        return go && !go->markedForDestroy() ? go : nullptr;
    }
    // The assertion leaves only this helper when the page is null: the test is marked as failed
    // but runs on after the call.
    static void TapDim(GameObject* page) {
        ASSERT_TRUE(page);
        engine::test::Tap(page->FindChild("Dim"));
    }

    // The two buttons count into different members, which lets a test show that the invite was
    // really tapped while the friend button was merely pointed at. At page order 140 the guide
    // opens at 141.
    OldInvitedHost OldInvitedPage() {
        GameObject* page = HostPage(140, "OldInvited");
        return {page, HostButton(page, "InvitedBtn", {0, -500}, &invites), HostButton(page, "FriendBtn", {0, 300}, &friends)};
    }
    // The points mall with two offer groups, the first of type `resetType`.
    PointsMallNewUserHost NewUserMallPage(int32_t resetType) {
        GameObject* page = HostPage(160, "PointsMall");
        PointsMallNewUserHost host;
        host.page = page;
        host.GroupItemList = {QzViewLayout::Node(page, "Group0", {900, 300}, {0, 200}),
                              QzViewLayout::Node(page, "Group1", {900, 300}, {0, -150})};
        // The tests use two values: with 3 the offer guide stays open, with 1 it closes itself
        // unseen even though an affordable offer is there.
        host.firstResetType = resetType;
        // The button is a child of the first group, so the guide lifts a control inside an object
        // that it lifts as well; the two orders are checked separately.
        host.convertBtn = HostButton(host.GroupItemList[0].get(), "convertBtn", {250, 0}, &converts);
        return host;
    }
    static std::string GuideText(QzFeatureGuideView* guide) { return guide->guideText->text(); }

    // Held as a Ref so that a test can still ask, after the demo rows were removed, whether the
    // host's own row is alive.
    engine::Ref<GameObject> ownRow;
    int friends = 0;
    int converts = 0;
    // Rows in the order the guide handed them over. Building another page does not clear the list,
    // so its size has to be checked before a second guide could add to it.
    std::vector<InvitedAdRebates> added;
    // Shared by the friend rebate's and the old-user page's invite buttons; a count of 1 is
    // meaningful because a test taps such a button once.
    int invites = 0;
};

// Every guide over its host page: a host control outside what the guide lifts takes no tap
// while the guide is open, and the guide goes with its host page (or, without one, by a tap).
TEST_F(FeatureGuidesTest, EveryGuideBlocksTheHostBehindItAndEndsWithItsHost) {
    // The rows below share these globals, and they are filled before the table runs. Without the
    // invitation config the old-user guide would close itself unseen, and without the offer of 50
    // the new-user offer guide would do the same, so neither would still be open for the tap.
    FrameConst::loginInfo = LoginInfo::FromJson(LoginJson(1'700'000'000'000, "US"));
    QzSDKExtends::OldInvitedConfig config;
    config.singleInviteAmount = 2.5;
    config.needAdNum = 3;
    QzOldInvitedModel::Instance().commonData = config;
    QzSDKExtends::WithdrawItems offer;
    offer.amount = 50;
    QzPointsMallModel::Instance().newUserWithdrawItems = {offer};
    struct Case {
        const char* name;
        // Used to find the open guide again through the manager, since the lambdas answer only yes
        // or no, and to remove one that stayed open.
        SceneCommonType type;
        // Opens the guide over `page` (the host's Back button is its own); answers whether it opened.
        std::function<bool(GameObject*& page)> open;
        // False when the guide is not told about the page. Destroying the page could not end such
        // a guide, so the loop ends it by a tap on its dim instead.
        bool hasHost = true;
    };
    const Case cases[] = {
        {"one-button guide", SceneCommonType::GuideView,
         [this](GameObject*& page) {
             page = HostPage(120, "Claim");
             // This guide takes its order from the caller, so 121 is chosen here to put it one
             // above the page at 120.
             auto* guide = QzGuideView::ShowView(121);
             if (guide) guide->ShowButton(HostButton(page, "Claim", {0, -300}));
             return guide != nullptr;
         }},
        {"forced button-click guide", SceneCommonType::GuideView_ButtonClick,
         [this](GameObject*& page) {
             page = HostPage(120, "Invite");
             return QzGuideView_ButtonClick::ShowView(HostButton(page, "Invite", {0, -300}), true) != nullptr;
         }},
        {"unforced button-click guide", SceneCommonType::GuideView_ButtonClick,
         [this](GameObject*& page) {
             page = HostPage(120, "Invite");
             return QzGuideView_ButtonClick::ShowView(HostButton(page, "Invite", {0, -300}), false) != nullptr;
         }},
        {"friend rebate", SceneCommonType::GuideView_FriendRebate,
         [this](GameObject*& page) {
             FriendRebateHost host = FriendRebatePage();
             page = host.page.get();
             return QzGuideView_FriendRebate::ShowView(host) != nullptr;
         }},
        {"points mall", SceneCommonType::GuideView_PointsMall,
         [this](GameObject*& page) {
             page = HostPage(130, "PointsMall");
             GameObject* cashBox = QzViewLayout::Node(page, "CashBox", {400, 100}, {0, 600});
             // The 2 is the number of offer groups; with 0 the guide would refuse to open.
             PointsMallHost host{page, 2, QzViewLayout::Label(cashBox, "Cash", "12.00", 40, QzViewLayout::kText, {300, 80})};
             return QzGuideView_PointsMall::ShowView(host) != nullptr;
         }},
        {"points-mall new-user offer", SceneCommonType::GuideView_PointsMall_NewUser,
         [this](GameObject*& page) {
             // 100 coins cover the offer of 50 set above, and the reset type 3 on the next line
             // marks the first group as fitting; both are needed for the guide to stay open.
             UserScoreInfo::coinInfo() = std::make_shared<QzSDKExtends::QzAdRebateCoinInfo>(QzSDKExtends::QzAdRebateCoinInfo{100});
             PointsMallNewUserHost host = NewUserMallPage(3);
             page = host.page.get();
             return QzGuideView_PointsMall_NewUser::ShowView(host) != nullptr;
         }},
        {"old-user invitation", SceneCommonType::QzGuideView_OldInvited,
         [this](GameObject*& page) {
             OldInvitedHost host = OldInvitedPage();
             page = host.page.get();
             return QzGuideView_OldInvited::ShowView(host) != nullptr;
         }},
        {"new lucky wheel", SceneCommonType::QzGuideView_NewWheel,
         [this](GameObject*& page) {
             // An earlier row left 100 coins in the shared record, and the wheel guide does not
             // open for a player who has coins. Moving or dropping this reset would make the row
             // fail on opening.
             UserScoreInfo::coinInfo().reset();
             page = HostPage(170, "NewWheel");
             return QzGuideView_NewWheel::ShowView({page, HostButton(page, "playBtn", {0, -500})});
         }},
        {"daily bonus", SceneCommonType::GuideView_DailyBonus,
         [this](GameObject*& page) {
             // The page at 440 is never passed to the guide; it just provides the control behind
             // it. The guide's order of 450 is what puts it on top.
             page = HostPage(440, "DailyBonus");
             return QzGuideView_DailyBonus::ShowView(450) != nullptr;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* page = nullptr;
        ASSERT_TRUE(c.open(page));
        ASSERT_TRUE(page);
        int backs = 0;
        // Added here rather than in the lambdas so that each page gets the same probe, whatever
        // its own controls are. At (-350, 850) it lies clear of the controls the guides lift.
        HostButton(page, "Back", {-350, 850}, &backs);
        // 0.3 s is longer than the short waits in which a guide shows its hand or closes itself
        // for want of data, so a guide still there after it has really opened.
        StepSeconds(0.3);
        ASSERT_TRUE(GuidePage(c.type)) << "the guide opened";
        // The tap goes to a point on the screen, not to the button as such, so whatever lies on
        // top there takes it. It may already end a guide that closes at the first tap, like the
        // unforced button-click one.
        engine::test::TapAt(engine::test::ScreenCenterOf(page->FindChild("Back")));
        Step();
        EXPECT_EQ(backs, 0) << "a host control behind the guide took a tap";
        if (c.hasHost) {
            engine::Destroy(page);
        } else if (GameObject* still = GuidePage(c.type)) {
            // A guide without a host advances by taps on its dim (the one above may have done it).
            TapDim(still);
        }
        // The page's destruction and the guide's reaction to it need not fall into the same frame,
        // so two are allowed before the guide must be gone.
        StepFrames(2);
        EXPECT_EQ(GuidePage(c.type), nullptr) << "the guide outlived its host";
        // The check above does not stop the test, so a guide left over is removed here. Otherwise
        // the next row could find the old view: two rows in the table share the button-click type.
        if (GuidePage(c.type)) SDKUIManager::Instance().DestroyView(c.type);
        StepFrames(2);
    }
}

// DemoRows needs neither a page nor a login, just the currency code. The first row carries twice
// the coins of the other two, for instance 300000 against 150000 for IDR, while the num values are
// the same whatever the currency.
TEST_F(FeatureGuidesTest, DemoCoinsByAccountCurrency) {
    struct Case {
        const char* currency;
        double first, other;
    };
    for (const Case& c : {Case{"IDR", 300000, 150000}, Case{"BRL", 100, 50}, Case{"THB", 600, 300},
                          Case{"RUB", 2000, 1000}, Case{"NGN", 8000, 4000}, Case{"USD", 200, 100},
                          Case{"EUR", 200, 100}}) {
        SCOPED_TRACE(c.currency);
        auto rows = QzGuideView_FriendRebate::DemoRows(c.currency);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].coin, c.first);
        EXPECT_EQ(rows[1].coin, c.other);
        EXPECT_EQ(rows[2].coin, c.other);
        EXPECT_EQ(rows[0].num, 200);
        EXPECT_EQ(rows[2].num, 100);
        // The suffix counts from zero, so the third row's id ends in 2.
        EXPECT_EQ(rows[2].userId, std::string(QzGuideView_FriendRebate::kDemoUserPrefix) + "2");
    }
}

// Five taps on the dim lead through steps 0 to 4. The last of them hands over to the invite
// button, and from then on the dim no longer moves the guide; the button's tap ends it.
TEST_F(FeatureGuidesTest, FriendRebateWalksTheHostPageAndEndsThroughTheInviteButton) {
    FrameConst::loginInfo = LoginInfo::FromJson(LoginJson(1'700'000'000'000, "TH"));
    // Written in lower case on purpose of the check below: the first demo row must still come out
    // with THB's 600 coins.
    FrameConst::loginInfo->accountDto.currency = "thb";
    FriendRebateHost host = FriendRebatePage();
    auto* guide = QzGuideView_FriendRebate::ShowView(host);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->PageOrder(), 121);
    Step();
    // Three demo rows have been requested from the host by now; the fourth child counted below is
    // the host's own row.
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0].coin, 600);
    GameObject* area = host.ScrollRectControl->parent();
    EXPECT_TRUE(Lifted(area, 123));
    EXPECT_EQ(host.ItemP->gameObject()->childCount(), 4);

    TapDim(guide->gameObject());  // step 0: the list stays lifted
    EXPECT_TRUE(Lifted(area, 123));
    TapDim(guide->gameObject());  // step 1: the demo rows go, the host's own row stays
    // The removed rows leave the parent's child count with the next frame, so the count drops from
    // 4 to 1 only after this step.
    Step();
    EXPECT_EQ(host.ItemP->gameObject()->childCount(), 1);
    EXPECT_TRUE(ownRow);
    EXPECT_FALSE(HasLift(area));
    EXPECT_TRUE(Lifted(host.FriendCountTxt->gameObject()->parent(), 123));
    TapDim(guide->gameObject());  // step 2
    Step();
    EXPECT_TRUE(Lifted(host.TodayTxt.get(), 123));
    EXPECT_EQ(guide->guideTextBg->anchoredPosition(), (engine::Vector2{0, -230}));
    TapDim(guide->gameObject());  // step 3
    Step();
    // The two lines take turns: step 3 hides TodayTxt while CountDown is lifted, and step 4 brings
    // TodayTxt back and hides CountDown.
    EXPECT_FALSE(host.TodayTxt->activeSelf());
    EXPECT_TRUE(Lifted(host.CountDown.get(), 123));
    TapDim(guide->gameObject());  // step 4: the forced invite tap
    Step();
    EXPECT_TRUE(host.TodayTxt->activeSelf());
    EXPECT_FALSE(host.CountDown->activeSelf());
    EXPECT_TRUE(guide->isBreakClick);
    // The button stands one above the guide's page at 121, so it can be tapped through the dim,
    // and the hand one above the button, so it is drawn over it.
    EXPECT_TRUE(Lifted(host.InvitedBtn->gameObject(), 122));
    EXPECT_TRUE(Lifted(guide->guideHand.get(), 123));
    int index = guide->guideIndex;
    // Called directly, so the check covers the step method itself and not merely whether a tap
    // gets through to it.
    guide->OnNextGuideClick();  // a tap on the dim layer meanwhile does nothing
    EXPECT_EQ(guide->guideIndex, index);

    // One tap does two things: the host's handler counts the invite, and the guide takes its last
    // step, which closes it, drops the lift and stores the seen flag.
    Tap(host.InvitedBtn.get());
    EXPECT_EQ(invites, 1);
    Step();
    EXPECT_EQ(GuidePage(SceneCommonType::GuideView_FriendRebate), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_FriendRebate::kSeenKey, 0), 1);
    EXPECT_FALSE(HasLift(host.InvitedBtn->gameObject()));
    // The page is a new one, so it is the stored flag and not the old host that makes ShowView
    // answer null.
    EXPECT_EQ(QzGuideView_FriendRebate::ShowView(FriendRebatePage()), nullptr);  // once per installation
}

// ShowView succeeds even when there is nothing to point at; the guide finds that out shortly after
// and closes itself. The flag stays 0 in that case, which is why the same host can open it again
// once the button exists.
TEST_F(FeatureGuidesTest, OfferwallGuideWithoutItsButtonClosesUnseenAndWithItPointsAtIt) {
    GameObject* page = HostPage(150, "IntegralWall");
    GameObject* list = QzViewLayout::Node(page, "GameItemContent", {900, 1200});
    IntegralWallHost host{page, list->transform()};
    QzViewLayout::Node(list, "Entry0", {900, 200});  // only one entry: nothing to point at
    ASSERT_TRUE(QzGuideView_IntegralWall::ShowView(host));
    StepSeconds(0.2);
    EXPECT_EQ(GuidePage(SceneCommonType::GuideView_IntegralWall), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_IntegralWall::kSeenKey, 0), 0);

    GameObject* entry = QzViewLayout::Node(list, "Entry1", {900, 200}, {0, -220});
    // Four parts make index 3 the last of them, and the button hangs below that one. The guide
    // reaches its target by this position in the second entry, so a change in the number or order
    // of the parts would hide the button from it.
    for (int i = 0; i < 4; ++i) QzViewLayout::Node(entry, "Part" + std::to_string(i), {100, 100});
    GameObject* play = QzViewLayout::Node(entry->GetChild(3), QzGuideView_IntegralWall::kButtonName, {200, 80});
    auto* guide = QzGuideView_IntegralWall::ShowView(host);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->PageOrder(), 151);
    StepSeconds(0.2);
    // With the page at 150 and the guide at 151, the hand comes to 153.
    EXPECT_TRUE(Lifted(guide->guideHand.get(), 153));
    EXPECT_NEAR(guide->guideHand->transform()->position().y, play->transform()->position().y, 1e-4);
    // The guide has a single step, so one tap on the dim ends it and stores the flag.
    TapDim(guide->gameObject());
    Step();
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_IntegralWall::kSeenKey, 0), 1);
    EXPECT_EQ(QzGuideView_IntegralWall::ShowView(host), nullptr);
}

// Zero groups are refused at once with null, unlike the guides that open first and then close
// themselves. The cash label's parent is what gets lifted, to 133 over a page at 130.
TEST_F(FeatureGuidesTest, PointsMallGuideNeedsAGroupAndLiftsTheCash) {
    GameObject* page = HostPage(130, "PointsMall");
    GameObject* cashBox = QzViewLayout::Node(page, "CashBox", {400, 100}, {0, 600});
    PointsMallHost host{page, 0, QzViewLayout::Label(cashBox, "Cash", "12.00", 40, QzViewLayout::kText, {300, 80})};
    EXPECT_EQ(QzGuideView_PointsMall::ShowView(host), nullptr);  // no group yet
    host.groupCount = 2;
    auto* guide = QzGuideView_PointsMall::ShowView(host);
    ASSERT_TRUE(guide);
    Step();
    EXPECT_TRUE(Lifted(cashBox, 133));
    EXPECT_EQ(guide->guideTextBg->anchoredPosition(), (engine::Vector2{0, -100}));
    TapDim(guide->gameObject());
    Step();
    EXPECT_FALSE(HasLift(cashBox));
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_PointsMall::kSeenKey, 0), 1);
}

// This guide has no host to derive an order from, so it takes 450 exactly as given instead of
// adding one.
TEST_F(FeatureGuidesTest, DailyBonusGuideOpensAtTheGivenOrderOnce) {
    auto* guide = QzGuideView_DailyBonus::ShowView(450);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->PageOrder(), 450);
    Step();
    TapDim(guide->gameObject());
    Step();
    EXPECT_EQ(GuidePage(SceneCommonType::GuideView_DailyBonus), nullptr);
    EXPECT_EQ(QzGuideView_DailyBonus::ShowView(450), nullptr);
}

TEST_F(FeatureGuidesTest, OldInvitedGuideWalksInviteThenFriendWithTheModelsFigures) {
    FrameConst::loginInfo = LoginInfo::FromJson(LoginJson(1'700'000'000'000, "US"));
    FrameConst::loginInfo->accountDto.symbol = "$";
    // No invitation reply yet: the guide goes unseen.
    ASSERT_TRUE(QzGuideView_OldInvited::ShowView(OldInvitedPage()));
    // The guide did open, since ShowView was not null, and then closed itself within the wait. The
    // flag must still be 0, or the second half of the test could not open it.
    StepSeconds(0.2);
    EXPECT_EQ(GuidePage(SceneCommonType::QzGuideView_OldInvited), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_OldInvited::kSeenKey, 0), 0);

    QzSDKExtends::OldInvitedConfig config;
    // These two figures reappear in the texts: 2.5 in the first step, in brackets behind the
    // account's symbol, and 3 in the second step as [3].
    config.singleInviteAmount = 2.5;
    config.needAdNum = 3;
    QzOldInvitedModel::Instance().commonData = config;
    OldInvitedHost host = OldInvitedPage();
    auto* guide = QzGuideView_OldInvited::ShowView(host);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->PageOrder(), 141);
    Step();
    // The first step begins after a short delay, and until then the hand stays hidden.
    EXPECT_FALSE(guide->guideHand->activeSelf());
    StepSeconds(0.2);  // step 0: the forced invite tap
    EXPECT_TRUE(guide->isBreakClick);
    EXPECT_NE(GuideText(guide).find("[$" + DoubleExtensions::ToCurrencyString(2.5, true) + "]"), std::string::npos);
    EXPECT_EQ(guide->guideTextBg->anchoredPosition(), (engine::Vector2{0, 230}));
    // The orders count up from the page: 140 for the host, 141 for the guide, 142 for the button
    // and 143 for the hand.
    EXPECT_TRUE(Lifted(host.InvitedBtn->gameObject(), 142));
    EXPECT_TRUE(Lifted(guide->guideHand.get(), 143));
    TapDim(guide->gameObject());  // ignored meanwhile
    EXPECT_EQ(guide->guideIndex, 0);

    Tap(host.InvitedBtn.get());  // the page's invite, then step 1
    Step();
    EXPECT_EQ(invites, 1);
    EXPECT_FALSE(guide->isBreakClick);
    EXPECT_FALSE(HasLift(host.InvitedBtn->gameObject()));
    EXPECT_NE(GuideText(guide).find("[3]"), std::string::npos);
    EXPECT_EQ(guide->guideTextBg->anchoredPosition(), (engine::Vector2{0, -230}));
    // The friend button goes one higher than the invite button did, to 143, so the hand has to
    // move up to 144 as well.
    EXPECT_TRUE(Lifted(host.FriendBtn->gameObject(), 143));
    EXPECT_TRUE(Lifted(guide->guideHand.get(), 144));  // the hand stays above the lifted button
    // The index stayed at 0 all through the forced step and is 2 while the second step is on
    // screen, so it is not the number of the step being shown.
    EXPECT_EQ(guide->guideIndex, 2);

    TapDim(guide->gameObject());
    Step();
    EXPECT_EQ(GuidePage(SceneCommonType::QzGuideView_OldInvited), nullptr);
    EXPECT_FALSE(HasLift(host.FriendBtn->gameObject()));
    // The tap on the dim ended the guide, so the lifted friend button's own handler never ran.
    EXPECT_EQ(friends, 0);
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_OldInvited::kSeenKey, 0), 1);
    EXPECT_EQ(QzGuideView_OldInvited::ShowView(OldInvitedPage()), nullptr);
}

// Three outcomes are told apart: a player with 10 coins gets no guide at all, a missing play
// button lets it open and go unseen, and a forced tap on the button finishes it and stores the
// flag.
TEST_F(FeatureGuidesTest, NewWheelGuideOnlyForAPlayerWithoutCoinsAndEndsThroughPlay) {
    GameObject* page = HostPage(170, "NewWheel");
    int plays = 0;
    UserScoreInfo::coinInfo() = std::make_shared<QzSDKExtends::QzAdRebateCoinInfo>();
    UserScoreInfo::coinInfo()->coin = 10;
    EXPECT_FALSE(QzGuideView_NewWheel::ShowView({page, HostButton(page, "playBtn", {0, -500}, &plays)}));

    UserScoreInfo::coinInfo()->coin = 0;  // a record without coins, as no record at all
    ASSERT_TRUE(QzGuideView_NewWheel::ShowView({page, nullptr}));  // no play button: goes unseen
    StepSeconds(0.2);
    EXPECT_EQ(GuidePage(SceneCommonType::QzGuideView_NewWheel), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_NewWheel::kSeenKey, 0), 0);

    UserScoreInfo::coinInfo().reset();
    NewWheelHost host{page, HostButton(page, "playBtn", {0, -500}, &plays)};
    ASSERT_TRUE(QzGuideView_NewWheel::ShowView(host));
    // ShowView answers only true or false here, so the guide's component is fetched through the
    // manager.
    auto* guide = GuidePage(SceneCommonType::QzGuideView_NewWheel)->GetComponent<QzGuideView_NewWheel>();
    StepSeconds(0.2);
    EXPECT_TRUE(guide->isBreakClick);
    EXPECT_EQ(guide->guideIndex, 0);
    EXPECT_TRUE(Lifted(host.playBtn->gameObject(), 172));
    EXPECT_TRUE(Lifted(guide->guideHand.get(), 173));
    TapDim(guide->gameObject());
    // The dim's tap neither ends the forced step nor marks the guide as seen; that takes the play
    // button.
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_NewWheel::kSeenKey, 0), 0);
    Tap(host.playBtn.get());
    Step();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(GuidePage(SceneCommonType::QzGuideView_NewWheel), nullptr);
    EXPECT_FALSE(HasLift(host.playBtn->gameObject()));
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_NewWheel::kSeenKey, 0), 1);
    EXPECT_FALSE(QzGuideView_NewWheel::ShowView(host));
}

// Each row breaks one condition and keeps the others: no offer, no coin record, 49 coins against
// an offer of 50, or a first group of type 1. The guide opens and closes itself each time, leaving
// the flag at 0 for the next row.
TEST_F(FeatureGuidesTest, NewUserOfferGuideClosesUnseenUnlessTheFirstOfferIsAffordable) {
    struct Case {
        const char* name;
        bool offer;
        // No value means that there is no coin record, which is a different state from a record
        // with too few coins.
        std::optional<double> coins;
        int32_t resetType;
    };
    for (const Case& c : {Case{"no new-user offer", false, 100.0, 3}, Case{"no coin record", true, std::nullopt, 3},
                          Case{"too few coins", true, 49.0, 3}, Case{"first group not new-user", true, 100.0, 1}}) {
        SCOPED_TRACE(c.name);
        // The model outlives a row, so the offer pushed by the row before has to go first.
        QzPointsMallModel::Instance().newUserWithdrawItems.clear();
        if (c.offer) {
            QzSDKExtends::WithdrawItems offer;
            offer.amount = 50;
            QzPointsMallModel::Instance().newUserWithdrawItems.push_back(offer);
        }
        UserScoreInfo::coinInfo().reset();
        if (c.coins) UserScoreInfo::coinInfo() = std::make_shared<QzSDKExtends::QzAdRebateCoinInfo>(QzSDKExtends::QzAdRebateCoinInfo{*c.coins});
        ASSERT_TRUE(QzGuideView_PointsMall_NewUser::ShowView(NewUserMallPage(c.resetType)));
        StepSeconds(0.2);
        EXPECT_EQ(GuidePage(SceneCommonType::GuideView_PointsMall_NewUser), nullptr);
        EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_PointsMall_NewUser::kSeenKey, 0), 0);
    }
    // The models still hold the last row's offer of 50 and its 100 coins, so the empty group list
    // is the one thing that makes ShowView refuse.
    PointsMallNewUserHost empty = NewUserMallPage(3);
    empty.GroupItemList.clear();
    EXPECT_EQ(QzGuideView_PointsMall_NewUser::ShowView(empty), nullptr);

    UserScoreInfo::coinInfo() = std::make_shared<QzSDKExtends::QzAdRebateCoinInfo>(QzSDKExtends::QzAdRebateCoinInfo{50});  // exactly the offer's amount
    PointsMallNewUserHost host = NewUserMallPage(3);
    auto* guide = QzGuideView_PointsMall_NewUser::ShowView(host);
    ASSERT_TRUE(guide);
    Step();
    GameObject* group = host.GroupItemList[0].get();
    EXPECT_TRUE(Lifted(group, 163));
    EXPECT_TRUE(Lifted(guide->guideHand.get(), 163));
    // The hand starts level with the group at 163. After the delay it rises to 164, and the
    // convert button gets an order of its own, 162.
    StepSeconds(0.2);
    EXPECT_TRUE(Lifted(guide->guideHand.get(), 164));
    EXPECT_TRUE(Lifted(host.convertBtn->gameObject(), 162));
    TapDim(guide->gameObject());  // only the convert button ends it
    EXPECT_TRUE(GuidePage(SceneCommonType::GuideView_PointsMall_NewUser));
    Tap(host.convertBtn.get());
    Step();
    EXPECT_EQ(converts, 1);
    EXPECT_EQ(GuidePage(SceneCommonType::GuideView_PointsMall_NewUser), nullptr);
    EXPECT_FALSE(HasLift(group));
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_PointsMall_NewUser::kSeenKey, 0), 1);
    EXPECT_EQ(QzGuideView_PointsMall_NewUser::ShowView(NewUserMallPage(3)), nullptr);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
