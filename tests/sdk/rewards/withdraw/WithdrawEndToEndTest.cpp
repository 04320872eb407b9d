// Cash-out end to end over loopback HTTP, as the player goes: the THB invitation withdrawal
// (list, accounts, bind, withdraw, then the records), the card currency's direct withdrawal, a
// replayed withdrawal and one over the balance.
#include "protocol/NewWheel.h"
#include "sdk/core/startup/HeaderUtils.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "sdk/rewards/withdraw/QzWithdrawView_THB.h"
#include "tests/sdk/rewards/withdraw/WithdrawTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

// Plays whole cash-outs against the loopback server and checks both ends: what the page and the
// toast show, and what the server has on record. CashOut starts a withdrawal and lets its first
// requests finish; a currency with a page then needs the account typed and sent, while the card
// currency goes straight to the withdrawal. AwaitWithdrawal waits for the answer. Request and
// success counts add up over a test, so the numbers expected later include the earlier steps.
class WithdrawEndToEndTest : public WithdrawTest {
protected:
    // Settles before returning, so a test that wants to see the loading cover of a direct
    // withdrawal has to call ShowView itself.
    void CashOut(QzWithdrawInfo info) {
        QzWithdrawView::ShowView(std::move(info), [this] { ++successes; });
        Settle();
    }
    // Waits for the withdrawal's answer to reach the player.
    void AwaitWithdrawal(size_t n) {
        // The n is the total of withdrawal requests in the test, not the number of new ones. A
        // failed ASSERT leaves only this helper, and the test goes on.
        ASSERT_TRUE(WaitFor(kWithdrawPath, n));
        Settle();
    }
    int successes = 0;
};

TEST_F(WithdrawEndToEndTest, ThbInvitationWithdrawalShowsInTheRecords) {
    Login("TH");
    // The amount 0 and the id -1 are placeholders: an invitation withdrawal takes both from the
    // server's list, here 0.3 and id 1.
    CashOut({0, QzWithdrawType::invitation, -1, "", ""});
    EXPECT_EQ(requests.Count(kListPath), 1u);
    EXPECT_EQ(requests.Count(kAccountInfoPath), 1u);
    auto* page = Open<QzWithdrawView_THB>(SceneCommonType::Withdraw_THB);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_withdrawInfo.amount, 0.3);
    EXPECT_EQ(page->_withdrawInfo.id, 1);
    Type(page->emailInput, "0812345678");
    Tap(page->btn_ok);
    // One tap runs two requests in turn, the binding of the account and then the withdrawal, under
    // a single loading cover.
    Tap(page->btn_send);
    EXPECT_TRUE(Loading());
    AwaitWithdrawal(1);
    EXPECT_EQ(requests.Count(kBindPath), 1u);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Toast(), Text(QzToastView::kWithdrawSuccessKey));
    EXPECT_EQ(Open<QzWithdrawView_THB>(SceneCommonType::Withdraw_THB), nullptr);

    // Stays empty until the callback runs, so the ASSERT after the wait tells a missing answer
    // from a wrong one.
    std::optional<QzWithdrawUtils::Record> record;
    QzWithdrawUtils::GetWithdrawRecord(QzWithdrawType::invitation,
                                       [&](const QzWithdrawUtils::Record& r) { record = r; }, nullptr);
    ASSERT_TRUE(WaitFor(kRecordsPath));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->beanList.size(), 1u);
    EXPECT_EQ(record->beanList[0].amount, "0.30");
    EXPECT_EQ(record->beanList[0].withdrawType, "thb_promptpay");
    EXPECT_TRUE(record->beanList[0].paidOut());
    EXPECT_EQ(record->currency, "THB");

    // The next invitation withdrawal takes the next amount and the bound account at once.
    CashOut({0, QzWithdrawType::invitation, -1, "", ""});
    // Looked up again, as the first page closed with its withdrawal.
    page = Open<QzWithdrawView_THB>(SceneCommonType::Withdraw_THB);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_withdrawInfo.id, 2);
    EXPECT_TRUE(page->sendBg->activeSelf());
    EXPECT_EQ(page->emailText->text(), "0812345678");
    Tap(page->btn_send);
    AwaitWithdrawal(2);
    EXPECT_EQ(requests.Count(kBindPath), 1u);
    EXPECT_EQ(successes, 2);
    // The sum of both payouts: 0.30 for the first and 1.00 for the second.
    EXPECT_EQ(Records("invitation")["amountTotal"], "1.30");
}

TEST_F(WithdrawEndToEndTest, TheCardCurrencyWithdrawsAtOnce) {
    Login("US", {{"withdraw", {{"balances", {{"daily_task", 1.0}}}}}});
    QzWithdrawView::ShowView({0.5, QzWithdrawType::daily_task, 1, "", ""}, [this] { ++successes; });
    // A single Step and no Settle, so the cover is seen before the answer takes it away.
    Step();
    EXPECT_TRUE(Loading());  // no page: the cover until the withdrawal's answer
    AwaitWithdrawal(1);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Toast(), Text(QzToastView::kWithdrawSuccessKey));
    Json payout = Records("daily_task")["beanList"][0];
    EXPECT_EQ(payout["amount"], "0.50");
    EXPECT_EQ(payout["withdrawType"], QzWithdrawView::kCardWithdrawType);
}

TEST_F(WithdrawEndToEndTest, AReplayedWithdrawalDebitsOnce) {
    Login("US", {{"withdraw", {{"balances", {{"daily_task", 1.0}}}}}});
    // Both calls receive a copy of this value with the same amount id, 1, by which the server
    // knows the second as a replay. The player sees success twice, but one payout of 0.60 is
    // recorded.
    QzWithdrawInfo info{0.6, QzWithdrawType::daily_task, 1, "", ""};
    CashOut(info);
    CashOut(info);  // sent again, as a retry after a lost answer would
    AwaitWithdrawal(2);
    EXPECT_EQ(successes, 2);
    Json records = Records("daily_task");
    EXPECT_EQ(records["beanList"].size(), 1u);
    EXPECT_EQ(records["amountTotal"], "0.60");
    // 0.40 is left: another 0.60 is over it.
    CashOut({0.6, QzWithdrawType::daily_task, 2, "", ""});
    // Id 2 makes this a new withdrawal and not another replay. It is sent and then refused, so it
    // still counts as the third request.
    AwaitWithdrawal(3);
    EXPECT_EQ(Toast(), Text(QzToastView::kWithdrawLimitKey));
    EXPECT_EQ(successes, 2);
}

TEST_F(WithdrawEndToEndTest, AnOverBalanceWithdrawalShowsTheLimitToast) {
    Login("TH", {{"withdraw", {{"balances", {{"bonus_pool", 0.2}}}}}});
    // 0.5 against a balance of 0.2. The page does not stop it: the request goes out, the server
    // refuses it, and the page closes without the success action or a record.
    CashOut({0.5, QzWithdrawType::bonus_pool, 1, "", ""});
    auto* page = Open<QzWithdrawView_THB>(SceneCommonType::Withdraw_THB);
    ASSERT_NE(page, nullptr);
    Type(page->emailInput, "0812345678");
    Tap(page->btn_ok);
    Tap(page->btn_send);
    AwaitWithdrawal(1);
    EXPECT_EQ(Toast(), Text(QzToastView::kWithdrawLimitKey));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(Open<QzWithdrawView_THB>(SceneCommonType::Withdraw_THB), nullptr);
    EXPECT_TRUE(Records("bonus_pool")["beanList"].empty());
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
