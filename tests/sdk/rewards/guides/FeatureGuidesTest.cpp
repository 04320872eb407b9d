// The one-time feature guides over small host-page fixtures: the friend rebate's walk with its
// demo rows and forced invite tap, the offerwall's, points mall's and daily bonus's guides, and
// the seen flags that keep a finished guide from opening again.
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/rewards/guides/QzGuideView_DailyBonus.h"
#include "sdk/rewards/guides/QzGuideView_FriendRebate.h"
#include "sdk/rewards/guides/QzGuideView_IntegralWall.h"
#include "sdk/rewards/guides/QzGuideView_PointsMall.h"
#include "tests/sdk/rewards/guides/GuideTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using engine::GameObject;

class FeatureGuidesTest : public GuideTest {
protected:
    // The friend-rebate page's members as the guide reads them; the list's first row is the
    // host's own (its refresh keeps it).
    FriendRebateHost FriendRebatePage() {
        GameObject* page = HostPage(120, "FriendRebate");
        FriendRebateHost host;
        host.page = page;
        GameObject* area = QzViewLayout::Node(page, "FriendArea", {900, 600}, {0, 200});
        host.ScrollRectControl = QzViewLayout::Node(area, "ScrollRectControl", {900, 600});
        GameObject* content = QzViewLayout::Node(host.ScrollRectControl.get(), "ItemP", {900, 600});
        host.ItemP = content->transform();
        ownRow = QzViewLayout::Node(content, "OwnRow", {900, 100});
        host.AddFriendItem = [this, content](const InvitedAdRebates& row) {
            added.push_back(row);
            return QzViewLayout::Node(content, row.userId, {900, 100});
        };
        GameObject* countBox = QzViewLayout::Node(page, "CountBox", {400, 100}, {0, -100});
        host.FriendCountTxt = QzViewLayout::Label(countBox, "FriendCountTxt", "3", 40, QzViewLayout::kText, {300, 80});
        host.TodayTxt = QzViewLayout::Node(page, "TodayTxt", {400, 80}, {0, -200});
        host.CountDown = QzViewLayout::Node(page, "CountDown", {400, 80}, {0, -260});
        host.InvitedBtn = HostButton(page, "InvitedBtn", {0, -500}, &invites);
        return host;
    }
    static GameObject* GuidePage(SceneCommonType type) {
        auto* go = SDKUIManager::Instance().GetCommonView(type);
        return go && !go->markedForDestroy() ? go : nullptr;
    }
    static void TapDim(GameObject* page) {
        ASSERT_TRUE(page);
        engine::test::Tap(page->FindChild("Dim"));
    }

    engine::Ref<GameObject> ownRow;
    std::vector<InvitedAdRebates> added;
    int invites = 0;
};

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
        EXPECT_EQ(rows[2].userId, std::string(QzGuideView_FriendRebate::kDemoUserPrefix) + "2");
    }
}

TEST_F(FeatureGuidesTest, FriendRebateWalksTheHostPageAndEndsThroughTheInviteButton) {
    FrameConst::loginInfo = LoginInfo::FromJson(LoginJson(1'700'000'000'000, "TH"));
    FrameConst::loginInfo->accountDto.currency = "thb";
    FriendRebateHost host = FriendRebatePage();
    auto* guide = QzGuideView_FriendRebate::ShowView(host);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->PageOrder(), 121);
    Step();
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0].coin, 600);
    GameObject* area = host.ScrollRectControl->parent();
    EXPECT_TRUE(Lifted(area, 123));
    EXPECT_EQ(host.ItemP->gameObject()->childCount(), 4);

    TapDim(guide->gameObject());  // step 0: the list stays lifted
    EXPECT_TRUE(Lifted(area, 123));
    TapDim(guide->gameObject());  // step 1: the demo rows go, the host's own row stays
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
    EXPECT_FALSE(host.TodayTxt->activeSelf());
    EXPECT_TRUE(Lifted(host.CountDown.get(), 123));
    TapDim(guide->gameObject());  // step 4: the forced invite tap
    Step();
    EXPECT_TRUE(host.TodayTxt->activeSelf());
    EXPECT_FALSE(host.CountDown->activeSelf());
    EXPECT_TRUE(guide->isBreakClick);
    EXPECT_TRUE(Lifted(host.InvitedBtn->gameObject(), 122));
    EXPECT_TRUE(Lifted(guide->guideHand.get(), 123));
    int index = guide->guideIndex;
    guide->OnNextGuideClick();  // a tap on the dim layer meanwhile does nothing
    EXPECT_EQ(guide->guideIndex, index);

    Tap(host.InvitedBtn.get());
    EXPECT_EQ(invites, 1);
    Step();
    EXPECT_EQ(GuidePage(SceneCommonType::GuideView_FriendRebate), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_FriendRebate::kSeenKey, 0), 1);
    EXPECT_FALSE(HasLift(host.InvitedBtn->gameObject()));
    EXPECT_EQ(QzGuideView_FriendRebate::ShowView(FriendRebatePage()), nullptr);  // once per installation
}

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
    for (int i = 0; i < 4; ++i) QzViewLayout::Node(entry, "Part" + std::to_string(i), {100, 100});
    GameObject* play = QzViewLayout::Node(entry->GetChild(3), QzGuideView_IntegralWall::kButtonName, {200, 80});
    auto* guide = QzGuideView_IntegralWall::ShowView(host);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->PageOrder(), 151);
    StepSeconds(0.2);
    EXPECT_TRUE(Lifted(guide->guideHand.get(), 153));
    EXPECT_NEAR(guide->guideHand->transform()->position().y, play->transform()->position().y, 1e-4);
    TapDim(guide->gameObject());
    Step();
    EXPECT_EQ(engine::Prefs::GetInt(QzGuideView_IntegralWall::kSeenKey, 0), 1);
    EXPECT_EQ(QzGuideView_IntegralWall::ShowView(host), nullptr);
}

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

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
