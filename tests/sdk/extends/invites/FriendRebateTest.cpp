#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/render/HtmlColor.h"
#include "engine/ui/Outline.h"
#include "protocol/Invites.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/extends/invites/QzFriendRebateModel.h"
#include "sdk/extends/invites/QzFriendRebateView.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/rewards/guides/QzGuideView_FriendRebate.h"
#include "tests/sdk/extends/tasks/TasksTest.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;

class FriendRebateTest : public TasksTest {
protected:
    FriendRebateTest() {
        QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.invitation_ad_rebate = 1;
        // The page's guide was seen; its own test shows it.
        engine::Prefs::SetInt(QzSDK::QzGuideView_FriendRebate::kSeenKey, 1);
    }

    QzFriendRebateView* OpenPage(const Json& rebate, std::vector<std::string>* journal = nullptr) {
        server.SetAdminForUser(login.userId, {{"invites", {{"rebate", rebate.is_null() ? Json::object() : rebate}}}});
        QzFriendRebateModel::Instance().Show(journal ? std::make_shared<Journal>(journal) : nullptr);
        Settle();
        return Open<QzFriendRebateView>(ExtendsSceneType::FriendRebate);
    }
    static int Rows(QzFriendRebateView* page) {
        int n = 0;
        engine::Transform* t = page->ItemP->transform();
        for (int i = 1; i < t->childCount(); ++i) n += t->GetChild(i)->gameObject()->activeSelf();
        return n;
    }
    static engine::Color OutlineOf(engine::ui::Button* button) {
        return button->gameObject()->FindChild("Label")->GetComponent<engine::ui::Outline>()->effectColor();
    }
    size_t DataRequests() { return requests.Count(wire::kFriendRebatePath); }
};

TEST(FriendRebateTime, HoursMinutesAndSeconds) {
    struct Case {
        int32_t time;
        bool flag;
        const char* text;
    };
    for (const Case& c : {Case{3725, false, "01:02:05"}, Case{216000, false, "60:00:00"}, Case{59, false, "00:00:59"},
                          Case{3725, true, "02:05"}})
        EXPECT_EQ(QzFriendRebateView::TimeText(c.time, c.flag), c.text) << c.time;
}

TEST_F(FriendRebateTest, TheClaimButtonsFollowWhatCanBeClaimed) {
    struct Case {
        const char* name;
        Json rebate;
        bool claimFirst;  // the advert rebate was claimed in this period already
        bool adOn, friendOn, countDown;
    };
    const Case cases[] = {
        {"nothing earned", {{"adCoin", 0}, {"inviteCoin", 0}, {"period", 1}}, false, false, false, false},
        {"both to claim", {{"adCoin", 120}, {"inviteCoin", 300}, {"period", 2}}, false, true, true, false},
        {"advert rebate claimed", {{"adCoin", 120}, {"inviteCoin", 300}, {"period", 3}}, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.claimFirst) {
            server.SetAdminForUser(login.userId, {{"invites", {{"rebate", c.rebate}}}});
            ASSERT_EQ(server.Post(wire::kFriendRebateClaimPath, R"({"data":{"coinType":"invite_ad_rebate"}})",
                                  login.adHeader)
                          .json.value("code", -1),
                      0);
        }
        QzFriendRebateView* page = OpenPage(c.rebate);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->AdBtn->interactable(), c.adOn);
        EXPECT_EQ(page->FriendBtn->interactable(), c.friendOn);
        EXPECT_EQ(OutlineOf(page->AdBtn.get()), *engine::render::ParseHtmlColor(c.adOn ? page->color1 : page->color2));
        EXPECT_EQ(page->CountDown->gameObject()->activeSelf(), c.countDown);
        EXPECT_EQ(page->TodayTxt->gameObject()->activeSelf(), !c.countDown);
        page->CloseBtnOnClick();
        StepFrames(2);
    }
}

TEST_F(FriendRebateTest, AClaimPaysOnceCreditsTheRebateBalanceAndGreysTheButton) {
    QzFriendRebateView* page = OpenPage({{"adCoin", 120}, {"inviteCoin", 300}});
    ASSERT_TRUE(page);
    Tap(page->AdBtn);
    Settle();
    EXPECT_FALSE(page->AdBtn->interactable());
    EXPECT_TRUE(page->CountDown->gameObject()->activeSelf());
    EXPECT_EQ(page->DiamondTxt->text(), QzSDK::DoubleExtensions::ToCurrencyString(120, true));
    // The reward pop-up shows the coins; it is closed before the next claim.
    ASSERT_TRUE(QzSDK::SDKUIManager::Instance().GetCommonView(QzSDK::SceneCommonType::RewardView));
    QzSDK::SDKUIManager::Instance().DestroyView(QzSDK::SceneCommonType::RewardView);
    StepFrames(2);
    Tap(page->FriendBtn);
    Settle();
    EXPECT_FALSE(page->FriendBtn->interactable());
    EXPECT_EQ(page->DiamondTxt->text(), QzSDK::DoubleExtensions::ToCurrencyString(420, true));
    // A second claim in the period is refused and pays nothing.
    Json again = server.Post(wire::kFriendRebateClaimPath, R"({"data":{"coinType":"invite_reward"}})", login.adHeader).json;
    EXPECT_EQ(again.value("code", -1), wire::invites::kClaimedCode);
    Json bad = server.Post(wire::kFriendRebateClaimPath, R"({"data":{"coinType":"x\"y"}})", login.adHeader).json;
    EXPECT_EQ(bad.value("code", -1), 400);
}

TEST_F(FriendRebateTest, TheCountdownReloadsAtZeroAndStopsWhenThePeriodIsOverAgain) {
    struct Case {
        const char* name;
        int timeLeft;
    };
    for (const Case& c : {Case{"zero", 0}, Case{"negative", -5}}) {
        SCOPED_TRACE(c.name);
        QzFriendRebateView* page = OpenPage({{"timeLeft", c.timeLeft}, {"friends", 3}});
        ASSERT_TRUE(page);
        EXPECT_EQ(page->CountDown->text(), "00:00:01");
        size_t before = DataRequests();
        StepSeconds(1.1);
        Settle();
        EXPECT_EQ(DataRequests(), before + 1) << "one reload at 0";
        EXPECT_EQ(page->CountDown->text(), "00:00:00");
        StepSeconds(3);
        Settle();
        EXPECT_EQ(DataRequests(), before + 1) << "no reload every second";
        page->CloseBtnOnClick();
        StepFrames(2);
    }
    // A reload that opens a new period counts down again.
    QzFriendRebateView* page = OpenPage({{"timeLeft", 1}});
    ASSERT_TRUE(page);
    server.SetAdminForUser(login.userId, {{"invites", {{"rebate", {{"timeLeft", 3725}}}}}});
    StepSeconds(2.1);
    Settle();
    EXPECT_EQ(page->CountDown->text(), "01:02:06");
    StepSeconds(1.05);
    EXPECT_EQ(page->CountDown->text(), "01:02:05");
}

TEST_F(FriendRebateTest, FriendsArePagedUntilAShortOrEmptyPage) {
    struct Case {
        const char* name;
        int friends;
        std::vector<int> rows;
        std::vector<bool> more;
    };
    const Case cases[] = {
        {"exactly 10", 10, {10, 10}, {true, false}},
        {"9: the first further page is empty", 9, {9, 9}, {true, false}},
        {"25", 25, {10, 20, 25}, {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QzFriendRebateView* page = OpenPage({{"friends", c.friends}});
        ASSERT_TRUE(page);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            if (i > 0) {
                page->SetNextPage();
                Settle();
            }
            EXPECT_EQ(Rows(page), c.rows[i]) << i;
            EXPECT_EQ(page->_hasNextPage, c.more[i]) << i;
        }
        page->CloseBtnOnClick();
        StepFrames(2);
    }
}

TEST_F(FriendRebateTest, ThePageStopsListeningToTheScoreHoweverItGoes) {
    auto& listeners = UserScoreInfo::scoreListener();
    const int idle = listeners.listenerCount();
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "close button" : "destroyed");
        QzFriendRebateView* page = OpenPage({});
        ASSERT_TRUE(page);
        EXPECT_EQ(listeners.listenerCount(), idle + 1);
        UserScoreInfo::UpdateScore(77);
        EXPECT_EQ(page->DiamondTxt->text(), QzSDK::DoubleExtensions::ToCurrencyString(77, true));
        if (byButton)
            Tap(page->CloseBtn);
        else
            QzSDK::SDKUIManager::Instance().DestroyView(ExtendsSceneType::FriendRebate);
        StepFrames(2);
        EXPECT_EQ(listeners.listenerCount(), idle);
        UserScoreInfo::UpdateScore(5);  // reaches no page
    }
}

TEST_F(FriendRebateTest, TheGuideOpensOverThePageWithItsDemoRows) {
    engine::Prefs::SetInt(QzSDK::QzGuideView_FriendRebate::kSeenKey, 0);
    QzFriendRebateView* page = OpenPage({{"friends", 2}});
    ASSERT_TRUE(page);
    StepFrames(3);
    EXPECT_TRUE(QzSDK::SDKUIManager::Instance().GetCommonView(QzSDK::SceneCommonType::GuideView_FriendRebate));
    EXPECT_GT(Rows(page), 2) << "the guide's rows join the friends";
}

TEST_F(FriendRebateTest, AClosedGateOrAnOpenPageRefusesTheShow) {
    std::vector<std::string> journal;
    ASSERT_TRUE(OpenPage({}, &journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "open"}));
    journal.clear();
    size_t before = DataRequests();
    QzFriendRebateModel::Instance().Show(std::make_shared<Journal>(&journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"fail:"}));
    Open<QzFriendRebateView>(ExtendsSceneType::FriendRebate)->CloseBtnOnClick();
    StepFrames(2);
    QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.invitation_ad_rebate = 2;
    journal.clear();
    QzFriendRebateModel::Instance().Show(std::make_shared<Journal>(&journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"fail:"}));
    EXPECT_EQ(DataRequests(), before);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
