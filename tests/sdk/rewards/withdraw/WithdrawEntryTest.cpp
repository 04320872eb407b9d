// The cash-out entry: the invitation amount from the server's list, the currency route, and
// the e-mail page (typing, binding the address once, withdrawing, closing).
#include "engine/ui/Image.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "sdk/rewards/withdraw/QzWithdrawView_BRL.h"
#include "sdk/rewards/withdraw/QzWithdrawView_IDR.h"
#include "sdk/rewards/withdraw/QzWithdrawView_NGN.h"
#include "sdk/rewards/withdraw/QzWithdrawView_RUB.h"
#include "sdk/rewards/withdraw/QzWithdrawView_THB.h"
#include "tests/sdk/rewards/withdraw/WithdrawTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

// Checks how a cash-out begins and how the e-mail page leads it on. Start asks for a withdrawal
// and lets its requests finish; the account's currency then decides between a page of its own, the
// e-mail page and a direct withdrawal. On the e-mail page a valid address moves the input state to
// the send state, and sending binds the address first and withdraws second. The bound address
// lives in the login data, so it outlasts the page and lets the next one open in the send state.
class WithdrawEntryTest : public WithdrawTest {
protected:
    // Starts a cash-out and lets the requests it makes finish.
    void Start(QzWithdrawInfo info) {
        QzWithdrawView::ShowView(std::move(info), [this] { ++successes; });
        Settle();
    }
    // The amount id is 1 in every call, so repeated withdrawals for the same account count as
    // replays on the server.
    static QzWithdrawInfo Daily(double amount = 0.5) { return {amount, QzWithdrawType::daily_task, 1, "", ""}; }
    QzWithdrawView* EmailPage() { return Open<QzWithdrawView>(SceneCommonType::Withdraw); }
    // Which cash-out page is open ("" for none).
    std::string OpenPage() {
        // Gives the first open page in this order, so a page left over from an earlier step could
        // hide the one under test.
        for (auto type : {SceneCommonType::Withdraw, SceneCommonType::Withdraw_IDR, SceneCommonType::Withdraw_BRL,
                          SceneCommonType::Withdraw_THB, SceneCommonType::Withdraw_RUB, SceneCommonType::Withdraw_NGN})
            if (Open<CashOutPage>(type)) return std::string(SceneCommonTypeName(type));
        return "";
    }
    int successes = 0;
};

TEST_F(WithdrawEntryTest, TheAccountCurrencyPicksTheRoute) {
    struct Case {
        const char* country;
        const char* currency;  // overrides the account's currency when set
        const char* page;      // "" : no page
        bool direct;
    };
    // Lower-case codes must take the same route as upper-case ones. A currency without a page of
    // its own, or an empty one, falls back to the e-mail page; only USD withdraws directly.
    const Case cases[] = {
        {"ID", nullptr, "Withdraw_IDR", false}, {"BR", nullptr, "Withdraw_BRL", false},
        {"TH", nullptr, "Withdraw_THB", false}, {"RU", nullptr, "Withdraw_RUB", false},
        {"NG", nullptr, "Withdraw_NGN", false}, {"TH", "thb", "Withdraw_THB", false},
        {"MY", nullptr, "Withdraw", false},     {"MY", "", "Withdraw", false},
        {"US", nullptr, "", true},              {"US", "usd", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.currency ? std::string(" ") + c.currency : ""));
        Login(c.country);
        // Set after Login, which supplies the account data that this overrides. A null in the
        // table leaves the account's own currency in place.
        if (c.currency) FrameConst::loginInfo->accountDto.currency = c.currency;
        // Both counters run on over all the cases, so each pass compares with its own starting
        // values.
        size_t withdrawals = requests.Count(kWithdrawPath);
        int before = successes;
        Start(Daily());
        EXPECT_EQ(OpenPage(), c.page);
        if (c.direct) {
            ASSERT_TRUE(WaitFor(kWithdrawPath, withdrawals + 1));
            EXPECT_EQ(successes, before + 1);
            EXPECT_EQ(Toast(), Text(QzToastView::kWithdrawSuccessKey));
        } else {
            // Opening a page must not withdraw anything; that waits for the player to send.
            EXPECT_EQ(requests.Count(kWithdrawPath), withdrawals);
        }
        // Destroys every kind of page, open or not, so that OpenPage can find only the next case's
        // page.
        for (auto type : {SceneCommonType::Withdraw, SceneCommonType::Withdraw_IDR, SceneCommonType::Withdraw_BRL,
                          SceneCommonType::Withdraw_THB, SceneCommonType::Withdraw_RUB, SceneCommonType::Withdraw_NGN})
            SDKUIManager::Instance().DestroyView(type);
        Step();
    }
    // The card-currency payouts go to the virtual card.
    Json records = Records("daily_task");
    ASSERT_EQ(records["beanList"].size(), 1u);  // the second asked the same amount id: a replay
    EXPECT_EQ(records["beanList"][0]["withdrawType"], QzWithdrawView::kCardWithdrawType);
}

TEST_F(WithdrawEntryTest, AnInvitationTakesTheFirstAvailableAmountOfTheFirstInvitationGroup) {
    auto group = [](const char* code, std::vector<std::pair<int, int>> idStatus) {
        Json amounts = Json::array();
        // Amount and id are the same number, so the amount paid tells which entry was chosen: 3.00
        // can only be id 3.
        for (auto [id, status] : idStatus) amounts.push_back({{"amount", id}, {"id", id}, {"status", status}});
        return Json{{"businessCode", code}, {"amounts", amounts}};
    };
    struct Case {
        const char* name;
        Json list;
        int paidId;  // 0: nothing paid, the limit toast
    };
    // Only status 1 can be taken; 0 and 2 are passed over. In the first case the daily_task
    // group's id 4 is available but belongs to another business, so the choice falls on id 3. In
    // the last, the second invitation group has an available amount, yet the search ends with the
    // first group.
    const Case cases[] = {
        {"third of three", Json::array({group("daily_task", {{4, 1}}), group("invitation", {{1, 0}, {2, 2}, {3, 1}})}), 3},
        {"no invitation group", Json::array({group("daily_task", {{1, 1}})}), 0},
        {"none available", Json::array({group("invitation", {{1, 0}, {2, 2}})}), 0},
        {"later group not looked at", Json::array({group("invitation", {{1, 2}}), group("invitation", {{2, 1}})}), 0},
    };
    Login("US");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Admin({{"withdraw", {{"list", c.list}}}});
        // Puts a different toast up first. The last three cases all expect the limit toast, and
        // one left from the pass before would otherwise satisfy the check.
        QzToastView::Show("", false, 0.1f);
        size_t withdrawals = requests.Count(kWithdrawPath);
        Start(QzWithdrawInfo{0, QzWithdrawType::invitation, -1, "", ""});
        if (c.paidId) {
            ASSERT_TRUE(WaitFor(kWithdrawPath, withdrawals + 1));
            Json records = Records("invitation");
            // Still a single record, as only the first case pays anything.
            ASSERT_EQ(records["beanList"].size(), 1u);
            EXPECT_EQ(records["beanList"][0]["amount"], fmt::format("{}.00", c.paidId));
        } else {
            // There is no request to wait for here, so time is given for an unwanted one to show
            // up before the count is compared.
            StepSeconds(1.5);
            EXPECT_EQ(requests.Count(kWithdrawPath), withdrawals);
            EXPECT_EQ(Toast(), Text(QzToastView::kWithdrawLimitKey));
        }
    }
    // A failed list shows the network toast.
    Fault(kListPath, {{"code", 9}});
    // Without a list there is no amount to withdraw, so the cash-out ends at the toast.
    Start(QzWithdrawInfo{0, QzWithdrawType::invitation, -1, "", ""});
    EXPECT_EQ(Toast(), Text(QzToastView::kNetworkErrorKey));
    EXPECT_EQ(OpenPage(), "");
}

TEST_F(WithdrawEntryTest, TheEmailPageBindsTheTrimmedAddressOnceThenWithdraws) {
    Login("MY");
    Start(Daily());
    QzWithdrawView* page = EmailPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->inputBg->activeSelf());
    EXPECT_FALSE(page->sendBg->activeSelf());
    EXPECT_EQ(page->emailContent->localScale().x, 1.0f);
    ASSERT_EQ(Reports(QzWithdrawView::kAccountInputEvent).size(), 1u);
    EXPECT_EQ(Reports(QzWithdrawView::kAccountInputEvent)[0]["type"], "daily_task");

    // The pattern must match the whole text.
    for (const char* bad : {"ana", "ana@example", "x ana@example.com", "ana@example.com;drop", "@example.com"}) {
        SCOPED_TRACE(bad);
        // Two of these texts contain a complete address, with "x " before it or ";drop" after it.
        // A search inside the text would accept both; a match of the whole text refuses them.
        Type(page->emailInput, bad);
        Tap(page->btn_ok);
        EXPECT_EQ(Toast(), Text(QzToastView::kEmailFailKey));
        EXPECT_TRUE(page->inputBg->activeSelf());
    }
    // Spaces in front and a space and a tab behind must go before the match, or this valid address
    // would be refused like the ones above.
    Type(page->emailInput, "  ana.lee@example.com \t");
    Tap(page->btn_ok);
    EXPECT_TRUE(page->sendBg->activeSelf());
    EXPECT_EQ(page->emailText->text(), "ana.lee@example.com");

    Tap(page->btn_send);
    // Waiting for the withdrawal covers the binding too, since the withdrawal is sent only after
    // the address is bound.
    ASSERT_TRUE(WaitFor(kWithdrawPath));
    EXPECT_EQ(FrameConst::loginInfo->accountDto.email, "ana.lee@example.com");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(EmailPage(), nullptr);
    EXPECT_EQ(Reports(QzWithdrawView::kEmailBoundEvent), (std::vector<Json>{Json{{"type", "daily_task"}}}));

    // The next withdrawal skips the binding: the send state at once; back closes the page.
    Start(Daily());
    // Fetched again, because the first page closed after its withdrawal and the old pointer must
    // not be used.
    page = EmailPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->sendBg->activeSelf());
    EXPECT_EQ(page->emailText->text(), "ana.lee@example.com");
    // With a bound address there is no input state to go back to, so back closes the page.
    Tap(page->btn_back);
    Step();
    EXPECT_EQ(EmailPage(), nullptr);
    // One binding for two openings of the page: the second took the address from the login data.
    EXPECT_EQ(requests.Count(kEmailBindPath), 1u);
}

TEST_F(WithdrawEntryTest, ARefusedOrFailedBindingKeepsTheSendStateAndStoresNothing) {
    struct Case {
        const char* name;
        Json fault;
        const char* toastKey;
    };
    const Case cases[] = {
        {"refused", {{"code", 7}}, QzToastView::kEmailFailKey},
        {"failed", {{"status", 500}}, QzToastView::kNetworkErrorKey},
    };
    Login("MY");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own fault before the page opens. A refusal in the answer's code and a
        // failed HTTP status lead to different toasts but to the same state of the page.
        Fault(kEmailBindPath, c.fault);
        Start(Daily());
        QzWithdrawView* page = EmailPage();
        ASSERT_NE(page, nullptr);
        Type(page->emailInput, "ana@example.com");
        Tap(page->btn_ok);
        Tap(page->btn_send);
        Settle();
        EXPECT_EQ(Toast(), Text(c.toastKey));
        EXPECT_FALSE(Loading());
        EXPECT_TRUE(page->sendBg->activeSelf());
        // Nothing may be stored after a failure. A stored address would make the second case open
        // in the send state and skip the binding it wants to test.
        EXPECT_EQ(FrameConst::loginInfo->accountDto.email, "");
        // The failed binding ends the chain, so no withdrawal is sent.
        EXPECT_EQ(requests.Count(kWithdrawPath), 0u);
        // Back with no address bound returns to the input.
        Tap(page->btn_back);
        EXPECT_TRUE(page->inputBg->activeSelf());
        // Cancel in the input state closes the page, so the next case starts with a new one.
        Tap(page->btn_cancel);
        Step();
        EXPECT_EQ(EmailPage(), nullptr);
    }
}

TEST_F(WithdrawEntryTest, AFailedWithdrawalClosesThePageWithoutTheSuccessAction) {
    Login("MY");
    // Written straight into the login data, so the page opens in the send state and the send
    // button goes on to the withdrawal without a binding.
    FrameConst::loginInfo->accountDto.email = "ana@example.com";
    Fault(kWithdrawPath, {{"code", 104}});
    Start(Daily());
    ASSERT_NE(EmailPage(), nullptr);
    Tap(EmailPage()->btn_send);
    ASSERT_TRUE(WaitFor(kWithdrawPath));
    EXPECT_EQ(EmailPage(), nullptr);
    EXPECT_EQ(successes, 0);
    // Code 104 has a toast of its own, the total limit, separate from the limit toast for an
    // amount that is not available.
    EXPECT_EQ(Toast(), Text(QzToastView::kWithdrawTotalLimitKey));
}

TEST_F(WithdrawEntryTest, NoPaymentIconShowsNoIcon) {
    Login("MY");
    Start(Daily());
    QzWithdrawView* page = EmailPage();
    ASSERT_NE(page, nullptr);
    // The icons of both states, input and send, are hidden by an alpha of zero, so the check reads
    // their colour and not whether the objects are active.
    EXPECT_EQ(page->intPutWithdrawType->color().a, 0.0f);
    EXPECT_EQ(page->sendWithdrawType->color().a, 0.0f);
}

TEST_F(WithdrawEntryTest, TheEmailBindBodyIsWrittenByTheJsonWriter) {
    // The same bytes as the plain form for a plain address; a quote stays inside the text.
    EXPECT_EQ(QzWithdrawView::EmailBindBody("ana@example.com"), R"({"data":{"email":"ana@example.com"}})");
    // The text holds quotes and braces that, pasted in unescaped, would end the email value and
    // add a second key, x. Escaped, the whole of it stays one string.
    EXPECT_EQ(QzWithdrawView::EmailBindBody(R"(a"},"x":{"y":"1)"), R"({"data":{"email":"a\"},\"x\":{\"y\":\"1"}})");
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
