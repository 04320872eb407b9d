#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "protocol/Invites.h"
#include "protocol/Withdraw.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/extends/invites/QzOldInvitedModel.h"
#include "sdk/extends/invites/QzOldInvitedView.h"
#include "sdk/rewards/guides/QzGuideView_OldInvited.h"
#include "tests/sdk/extends/tasks/TasksTest.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;

class OldInvitedTest : public TasksTest {
protected:
    OldInvitedTest() {
        QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.old_invited = 1;
        // The page's guide was seen.
        engine::Prefs::SetInt(QzSDK::QzGuideView_OldInvited::kSeenKey, 1);
    }

    void SetOld(const Json& old) { server.SetAdminForUser(login.userId, {{"invites", {{"old", old}}}}); }

    // The game screen's entrance, with its light and dot.
    QzOldInvitedEntrance* MakeEntrance() {
        auto* go = engine::GameObject::CreateUI("OldInvitedEntrance");
        auto* light = go->AddChild("Light");
        auto* tips = go->AddChild("Tips");
        light->SetActive(false);
        tips->SetActive(false);
        go->SetActive(false);
        auto* entrance = go->AddComponent<QzOldInvitedEntrance>();
        entrance->light = light;
        entrance->tips = tips;
        return entrance;
    }
    QzOldInvitedView* Page() { return Open<QzOldInvitedView>(ExtendsSceneType::OldInvited); }
    Json Withdraw(double amount) {
        Json body = {{wire::withdraw::kAmountKey, amount},
                     {wire::withdraw::kTypeKey, "old_invited"},
                     {wire::withdraw::kIdKey, 1},
                     {wire::withdraw::kWithdrawTypeKey, "pix"}};
        return server.Post(wire::kWithdrawApplyPath, body.dump(), login.adHeader).json;
    }
};

TEST(OldInvitedAmount, WithdrawableFromTheLeastAmountAndNeverNothing) {
    struct Case {
        double amount, minAmount;
        bool can;
    };
    for (const Case& c : {Case{1, 1, true}, Case{0.99, 1, false}, Case{2, 1, true}, Case{0, 0, false},
                          Case{0.01, 0, true}}) {
        OldInvitedConfig config;
        config.amount = c.amount;
        config.minAmount = c.minAmount;
        EXPECT_EQ(QzOldInvitedView::CanWithdraw(config), c.can) << c.amount << " " << c.minAmount;
    }
}

TEST_F(OldInvitedTest, TheEntranceShowsByItsGateAndLightsAtAWithdrawableAmount) {
    struct Case {
        const char* name;
        int gate;
        Json old;
        bool shown, lit;
    };
    const Case cases[] = {
        {"switched off", 0, {{"accrued", 5}, {"minAmount", 1}}, false, false},
        {"at the least amount", 1, {{"accrued", 1}, {"minAmount", 1}}, true, true},
        {"just below", 1, {{"accrued", 0.99}, {"minAmount", 1}}, true, false},
        {"nothing with no least amount", 1, {{"accrued", 0}, {"minAmount", 0}}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.old_invited = c.gate;
        SetOld(c.old);
        QzOldInvitedEntrance* entrance = MakeEntrance();
        EXPECT_EQ(entrance->FlushUI(), c.shown);
        Settle();
        EXPECT_EQ(entrance->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(entrance->light->activeSelf(), c.lit);
        EXPECT_EQ(entrance->tips->activeSelf(), c.lit);
        EXPECT_FALSE(Page()) << "a first run never opens the page by itself";
        engine::Destroy(entrance->gameObject());
        StepFrames(1);
    }
}

TEST_F(OldInvitedTest, AReturningPlayersPageOpensByItselfOnceARun) {
    SetOld({{"accrued", 2}, {"minAmount", 1}, {"friends", 3}});
    QzOldInvitedEntrance* entrance = MakeEntrance();
    entrance->FlushUI();
    Settle();
    ASSERT_TRUE(entrance->light->activeSelf());
    EXPECT_EQ(QzOldInvitedModel::HasShown(), 0);
    // The player opens it: the highlight goes, the page remembers it was shown.
    entrance->OpenView();
    Settle();
    ASSERT_TRUE(Page());
    EXPECT_FALSE(entrance->light->activeSelf());
    EXPECT_EQ(QzOldInvitedModel::HasShown(), 1);
    Page()->CloseBtnOnClick();
    StepFrames(2);
    entrance->FlushUI();
    Settle();
    EXPECT_FALSE(Page()) << "shown in this run already";

    // The next run: the first answer opens the page, with that answer's data.
    QzOldInvitedModel::Instance().isShowPage = false;
    entrance->FlushUI();
    Settle();
    ASSERT_TRUE(Page());
    EXPECT_EQ(Page()->InvitedRebate.invitedUserNum, 3);
    Page()->CloseBtnOnClick();
    StepFrames(2);
    entrance->FlushUI();
    Settle();
    EXPECT_FALSE(Page());
}

TEST_F(OldInvitedTest, ThePageShowsTheCashAndItsFriends) {
    struct Case {
        const char* name;
        Json old;
        bool withdrawable;
        int rows;
    };
    const Case cases[] = {
        {"withdrawable", {{"accrued", 1.5}, {"minAmount", 1}, {"friends", 4}, {"singleInviteAmount", 0.5}}, true, 4},
        {"below the least amount", {{"accrued", 0.5}, {"minAmount", 1}}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetOld(c.old);
        QzOldInvitedModel::Instance().Show(nullptr);
        Settle();
        QzOldInvitedView* page = Page();
        ASSERT_TRUE(page);
        const std::string symbol = QzSDK::FrameConst::loginInfo->accountDto.symbol;
        EXPECT_EQ(page->FriendRewardTxt->text(),
                  symbol + QzSDK::DoubleExtensions::ToCurrencyString(c.old.value("accrued", 0.0), true));
        EXPECT_EQ(page->FriendBtn->interactable(), c.withdrawable);
        EXPECT_EQ(page->ItemP->transform()->childCount(), c.rows + 1) << "the first child stays";
        page->CloseBtnOnClick();
        StepFrames(2);
    }
}

// Every old-user withdrawal carries id 1; each is paid within the cash accrued.
TEST_F(OldInvitedTest, EachWithdrawalIsPaidWithinTheAccruedCash) {
    SetOld({{"accrued", 3}, {"minAmount", 1}});
    EXPECT_EQ(Withdraw(1).value("code", -1), 0);
    EXPECT_EQ(Withdraw(1.5).value("code", -1), 0) << "a second withdrawal is no replay of the first";
    EXPECT_EQ(Withdraw(1).value("code", -1), wire::withdraw::kOverBalanceCode);
    Json config = server.Get(wire::kOldInvitedPath, login.adHeader).json;
    EXPECT_DOUBLE_EQ(config["data"].value("amount", -1.0), 0.5);
}

TEST_F(OldInvitedTest, TheRulesPageOpensAndCloses) {
    QzOldInvitedModel::Instance().Show(nullptr);
    Settle();
    ASSERT_TRUE(Page());
    Tap(Page()->RuleBtn);
    StepFrames(3);
    auto* rules = Open<QzOldInvitedRuleView>(ExtendsSceneType::OldInvitedRule);
    ASSERT_TRUE(rules);
    EXPECT_FALSE(rules->des0->text().empty());
    Tap(rules->close);
    StepFrames(2);
    EXPECT_FALSE(Open<QzOldInvitedRuleView>(ExtendsSceneType::OldInvitedRule));
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
