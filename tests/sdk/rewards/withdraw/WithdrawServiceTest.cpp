// The withdrawal service over the local reward server: the withdrawal's replies and their
// toasts, transport failures with and without the accepted marker, the binding's codes, the
// list, the account list and the records; and that payee data never reaches a log in the clear.
#include <algorithm>

#include "protocol/Routes.h"
#include "sdk/core/diagnostics/console/QzLog.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "tests/sdk/rewards/withdraw/WithdrawTest.h"
#include "tests/support/LoopbackServer.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

// Sends withdrawals, bindings and list requests through QzWithdrawUtils to a local server and
// compares each reply with what follows in the client: callbacks, toast, loading cover and report
// events. A test that sends requests logs in first, then sets the server's answer with Admin or
// Fault, and only then sends. Nothing moves by itself, so replies arrive only while a helper steps
// frames. Request counts and reports add up over a test, so checks in loops compare with a count
// taken before the request or kept beside it.
class WithdrawServiceTest : public WithdrawTest {
protected:
    // What one withdrawal ended in: the finish value and the toast shown when finish ran.
    struct Outcome {
        // A count and not a flag, so that a finish that runs twice shows as 2.
        int finishes = 0;
        bool value = false;
        // Taken inside the finish callback, because the toast read after Withdraw returns can't
        // tell whether it came before or after finish.
        std::string toastAtFinish;
    };
    // Puts the cover up as a page would, so callers can check that the service takes it down. The
    // function returns a value, which rules out the ASSERT macros; a wait that runs out is
    // therefore recorded as a failure and the outcome comes back with finishes at 0.
    Outcome Withdraw(QzWithdrawInfo info) {
        Outcome out;
        QzSDKCommon::ShowLoading();
        QzWithdrawUtils::Withdraw(info, [&](bool ok) {
            ++out.finishes;
            out.value = ok;
            out.toastAtFinish = Toast();
        });
        // Tenth-second frames: the second's wait takes ten of them.
        EXPECT_TRUE(StepUntil([&] { return out.finishes > 0; }, std::chrono::seconds(10), 0.1f));
        // Success and transport failures show their toast after finish, so a few more frames run
        // before the caller reads the final toast and cover.
        StepFrames(3);
        return out;
    }
    // The server takes a repeated type and id for the same request, so a test that wants a new
    // withdrawal must pass a new id.
    static QzWithdrawInfo Daily(double amount = 0.3, int id = 1) {
        return {amount, QzWithdrawType::daily_task, id, "thb_promptpay", ""};
    }
};

// Rows differ in order as well as in text: a refusal by code has its toast up when finish runs,
// while a paid reply and a transport failure call finish first.
TEST_F(WithdrawServiceTest, EachWithdrawReplyHasItsToastAndFinish) {
    struct Case {
        const char* name;
        Json fault;  // null: the server's own success
        const char* toastKey;
        bool finish;
        bool toastBeforeFinish;
    };
    const Case cases[] = {
        {"paid", nullptr, QzToastView::kWithdrawSuccessKey, true, false},
        {"102", {{"code", 102}}, QzToastView::kWithdrawFailedKey, false, true},
        {"103", {{"code", 103}}, QzToastView::kWithdrawLimitKey, false, true},
        {"104", {{"code", 104}}, QzToastView::kWithdrawTotalLimitKey, false, true},
        {"105", {{"code", 105}}, QzToastView::kWithdrawLimitKey, false, true},
        {"106", {{"code", 106}}, QzToastView::kWithdrawLimitKey, false, true},
        {"other code", {{"code", 7}}, QzToastView::kWithdrawFailedKey, false, true},
        {"server error", {{"status", 500}}, QzToastView::kNetworkErrorKey, false, false},
        {"dead proxy", {{"status", 502}, {"body", "<html>502 Bad Gateway</html>"}}, QzToastView::kNetworkErrorKey, false,
         false},
        // An error page that merely contains the marker is no acceptance.
        {"page with marker", {{"status", 502}, {"body", "<html>WITHDRAW_ACCEPTED?</html>"}},
         QzToastView::kNetworkErrorKey, false, false},
    };
    Login();
    int id = 1;
    for (const auto& c : cases) {
        // An empty Admin object removes any fault set earlier and lets the server answer by
        // itself; the other rows replace its reply.
        SCOPED_TRACE(c.name);
        if (c.fault.is_null())
            Admin(Json::object());
        else
            Fault(kWithdrawPath, c.fault);
        // Clears the toast of the previous row. "server error" and "dead proxy" both end in the
        // network toast, so a leftover would already be there when the second finish runs and
        // would look like a toast shown too early.
        QzToastView::Show("", false, 0.1f);
        size_t successes = Reports(QzWithdrawUtils::kWithdrawSuccessEvent).size();
        Outcome out = Withdraw(Daily(0.3, id++));
        EXPECT_EQ(out.finishes, 1);
        EXPECT_EQ(out.value, c.finish);
        EXPECT_EQ(Toast(), Text(c.toastKey));
        // Both sides are booleans. For a row with false this demands that the toast was not yet
        // there at finish, and the check of the final toast above shows that it came afterwards.
        EXPECT_EQ(out.toastAtFinish == Text(c.toastKey), c.toastBeforeFinish);
        EXPECT_FALSE(Loading());
        EXPECT_EQ(Reports(QzWithdrawUtils::kWithdrawSuccessEvent).size(), successes + (c.finish ? 1 : 0));
    }
}

TEST_F(WithdrawServiceTest, AnAcceptedEnvelopeOnANon200AnswerCountsAsPaidAndShowsNothing) {
    Login();
    Fault(kWithdrawPath, {{"status", 503}, {"message", "WITHDRAW_ACCEPTED: paid later"}});
    // Sixty seconds outlast the withdrawal's wait and reply, so the text can only change if the
    // service shows a toast of its own.
    QzToastView::Show("before", false, 60);
    Outcome out = Withdraw(Daily());
    EXPECT_TRUE(out.value);
    EXPECT_EQ(Toast(), "before");
    EXPECT_FALSE(Loading());

    // Silence until the time-out: the empty failure text is a failure.
    SdkUtil::SetTimeouts({1.0, 0.5});
    // The three-second delay is longer than the time-outs just set, so the client gives up before
    // any reply comes.
    Fault(kWithdrawPath, {{"delayMs", 3000}});
    out = Withdraw(Daily(0.3, 2));
    EXPECT_FALSE(out.value);
    EXPECT_EQ(Toast(), Text(QzToastView::kNetworkErrorKey));
}

// A server that answers code 0 without saying what it paid (or a debt) is not believed.
TEST_F(WithdrawServiceTest, ASuccessWithoutItsMoneyIsAFailedWithdrawal) {
    struct Case {
        const char* body;
        bool paid;
    };
    // The amount must be there, be a number and not be negative: 0.30 as text is refused just like
    // a missing data object. Zero is accepted in the replayed reply.
    const Case cases[] = {
        {R"({"code":0})", false},
        {R"({"code":0,"data":null})", false},
        {R"({"code":0,"data":[]})", false},
        {R"({"code":0,"data":{"amount":-1e15,"replayed":false}})", false},
        {R"({"code":0,"data":{"amount":"0.30","replayed":false}})", false},
        {R"({"code":0,"data":{"amount":0.3,"replayed":false}})", true},
        {R"({"code":0,"data":{"amount":0,"replayed":true}})", true},
    };
    Login();
    // This server knows only the withdrawal path, so the login has to be done before UseServer
    // points the client here.
    engine::test::LoopbackServer fake;
    std::string answer;
    // The handler holds a reference to answer and reads it at each request, so a row sets its body
    // before it sends.
    fake.server.Post(kWithdrawPath, [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(answer, "application/json");
    });
    fake.Start();
    UseServer(fake.Url(""));
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        answer = c.body;
        size_t successes = Reports(QzWithdrawUtils::kWithdrawSuccessEvent).size();
        Outcome out = Withdraw(Daily(0.3, id++));
        EXPECT_EQ(out.finishes, 1);
        EXPECT_EQ(out.value, c.paid);
        EXPECT_EQ(Toast(), Text(c.paid ? QzToastView::kWithdrawSuccessKey : QzToastView::kWithdrawFailedKey));
        EXPECT_FALSE(Loading());
        EXPECT_EQ(Reports(QzWithdrawUtils::kWithdrawSuccessEvent).size(), successes + (c.paid ? 1 : 0));
    }
    // Drops the client's connections while the fake server still exists; it is destroyed when the
    // test ends.
    engine::net::CloseConnections();
}

// Acceptance needs JSON with a code and the marker in its message. The marker in an HTML page, or
// in an object without a code, doesn't count.
TEST_F(WithdrawServiceTest, TheAcceptedMarkerCountsOnlyInsideTheReplyEnvelope) {
    EXPECT_TRUE(QzWithdrawUtils::IsAccepted(R"({"code":503,"message":"WITHDRAW_ACCEPTED"})"));
    EXPECT_FALSE(QzWithdrawUtils::IsAccepted(R"({"code":503,"message":"busy"})"));
    EXPECT_FALSE(QzWithdrawUtils::IsAccepted("<h1>WITHDRAW_ACCEPTED</h1>"));
    EXPECT_FALSE(QzWithdrawUtils::IsAccepted(R"({"message":"WITHDRAW_ACCEPTED"})"));
    EXPECT_FALSE(QzWithdrawUtils::IsAccepted(""));
}

TEST_F(WithdrawServiceTest, WithoutFinishTheToastsAndTheReportStillCome) {
    Login();
    QzWithdrawUtils::Withdraw(Daily(), nullptr);
    ASSERT_TRUE(WaitFor(kWithdrawPath));
    EXPECT_EQ(Toast(), Text(QzToastView::kWithdrawSuccessKey));
    auto reports = Reports(QzWithdrawUtils::kWithdrawSuccessEvent);
    ASSERT_EQ(reports.size(), 1u);
    // Every value in the report is text: 0.3 becomes "0.30" and the id 1 becomes "1", unlike the
    // request body, which carries both as numbers.
    EXPECT_EQ(reports[0], (Json{{"type", "daily_task"}, {"amount", "0.30"}, {"id", "1"}, {"withdrawType", "thb_promptpay"}}));
}

TEST_F(WithdrawServiceTest, TheWithdrawalLeavesASecondLaterWithTheTypeNameAndAnExactAmount) {
    Login();
    // The body is compared as a whole string, so member order counts too, and 0.3 must not come
    // out with binary rounding digits.
    QzWithdrawInfo info{0.3, QzWithdrawType::new_user_envelope, 1, "virtual_card", ""};
    EXPECT_EQ(QzWithdrawUtils::WithdrawBody(info),
              R"({"amount":0.3,"type":"new_user_envelope","id":1,"withdrawType":"virtual_card"})");
    QzWithdrawUtils::Withdraw(info, nullptr);
    // Stops just short of the second; the next 0.1 brings the total to 1.05 and lets the request
    // go.
    StepSeconds(0.95);
    EXPECT_EQ(requests.Count(kWithdrawPath), 0u);
    StepSeconds(0.1);
    EXPECT_TRUE(WaitFor(kWithdrawPath));
}

TEST_F(WithdrawServiceTest, TheServerComparesInCents) {
    // 0.1 + 0.2 is not 0.3 in binary, yet it is thirty cents; a balance of exactly that pays it.
    Login("US", {{"withdraw", {{"balances", {{"daily_task", 0.3}}}}}});
    // As a double this is slightly more than 0.3, so a plain comparison with the balance would
    // refuse it. In cents both are 30.
    double amount = 0.1 + 0.2;
    Outcome out = Withdraw(Daily(amount));
    EXPECT_TRUE(out.value);
    // A part of a cent is no amount.
    out = Withdraw(Daily(0.305, 2));
    // The first payout has emptied the balance, yet the toast is the general failure and not the
    // limit one, which shows that the amount itself was refused.
    EXPECT_FALSE(out.value);
    EXPECT_EQ(Toast(), Text(QzToastView::kWithdrawFailedKey));  // refused as a bad request (400)
}

TEST_F(WithdrawServiceTest, BindCodesDecideTheLoadingCoverAndTheToasts) {
    struct Case {
        const char* name;
        Json fault;
        bool finish;
        bool limit;
        // After a successful bind the cover stays up for the withdrawal that a page sends next.
        // Every failure must take it down, as nothing follows that would.
        bool loadingAfter;
        const char* toastKey;  // nullptr: none
    };
    const Case cases[] = {
        {"bound", nullptr, true, false, true, nullptr},
        {"bind limit", {{"code", 101}}, false, true, false, QzToastView::kBindLimitKey},
        {"other code", {{"code", 7}}, false, false, false, nullptr},
        {"request failed", {{"status", 500}}, false, false, false, QzToastView::kNetworkErrorKey},
    };
    Login();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault.is_null())
            Admin(Json::object());
        else
            Fault(kBindPath, c.fault);
        // The "other code" row expects no toast right after the row that showed the bind limit, so
        // the old text has to go first.
        QzToastView::Show("", false, 0.1f);
        QzSDKCommon::ShowLoading();
        // Stays empty unless the success callback runs, which hands over the bound type.
        std::string bound;
        bool limited = false;
        size_t asked = requests.Count(kBindPath);
        QzWithdrawUtils::BindAccount(QzAccountInfo{"thb_promptpay", {"", "0812345678"}},
                                     [&](const std::string& type) { bound = type; }, [&] { limited = true; });
        ASSERT_TRUE(WaitFor(kBindPath, asked + 1));
        EXPECT_EQ(bound, c.finish ? "thb_promptpay" : "");
        EXPECT_EQ(limited, c.limit);
        EXPECT_EQ(Loading(), c.loadingAfter);
        EXPECT_EQ(Toast(), c.toastKey ? Text(c.toastKey) : "");
        // The "bound" row leaves the cover up, so it is taken down here and each row starts from
        // the same state.
        QzSDKCommon::HideLoading();
    }
    // The bind limit without a bindLimit action still shows its toast.
    Fault(kBindPath, {{"code", 101}});
    QzToastView::Show("", false, 0.1f);
    QzWithdrawUtils::BindAccount(QzAccountInfo{"thb_promptpay", {"", "0812345678"}}, nullptr, nullptr);
    // Four rows and this request make five binds.
    ASSERT_TRUE(WaitFor(kBindPath, 5));
    EXPECT_EQ(Toast(), Text(QzToastView::kBindLimitKey));
}

TEST_F(WithdrawServiceTest, TheServerRefusesBindingsPastItsLimit) {
    Login("US", {{"withdraw", {{"bindLimit", 2}}}});
    std::vector<std::string> bound;
    int limits = 0;
    // Raised before each wait, so the loop waits for the first, second and third bind reply in
    // turn.
    size_t n = 0;
    for (const char* number : {"0811111111", "0822222222", "0833333333"}) {
        QzWithdrawUtils::BindAccount(QzAccountInfo{"thb_promptpay", {"Somchai", number}},
                                     [&](const std::string& type) { bound.push_back(type); }, [&] { ++limits; });
        ASSERT_TRUE(WaitFor(kBindPath, ++n));
    }
    EXPECT_EQ(bound.size(), 2u);
    EXPECT_EQ(limits, 1);
    Json accounts = Accounts();
    // The refused third number is not stored, and the two kept accounts stand in the order they
    // were bound.
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[1]["exts"]["payeeAccount"], "0822222222");
    EXPECT_EQ(accounts[1]["exts"]["payeeName"], "Somchai");
    EXPECT_EQ(accounts[1]["withdrawType"], "thb_promptpay");
}

TEST_F(WithdrawServiceTest, AccountsListRecordsReadTheServersRecords) {
    Login();
    // Accounts: code 0 hands the list over; a refusal or a failure calls nothing.
    std::vector<QzAccountInfo> got;
    // Stays at 1 through the three bad replies below, which proves that none of them reached the
    // callback, not even with an empty list.
    int calls = 0;
    auto take = [&](const std::vector<QzAccountInfo>& list) {
        ++calls;
        got = list;
    };
    QzWithdrawUtils::BindAccount(QzAccountInfo{"ngn_bank", {"", "0123456789"}}, nullptr, nullptr);
    ASSERT_TRUE(WaitFor(kBindPath));
    QzWithdrawUtils::GetAccountInfo(take);
    ASSERT_TRUE(WaitFor(kAccountInfoPath));
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].exts.payeeAccount, "0123456789");
    for (Json fault : {Json{{"code", 9}}, Json{{"status", 500}}, Json{{"malformed", true}}}) {
        Fault(kAccountInfoPath, fault);
        QzWithdrawUtils::GetAccountInfo(take);
        Settle();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(Loading());
    }

    // The list: code 3 without a message fails with the empty text.
    Fault(kListPath, {{"code", 3}});
    // An optional tells a failure callback with an empty text from one that never ran.
    std::optional<std::string> failed;
    QzWithdrawUtils::GetWithDrawList([](const QzWithdrawUtils::List&) { FAIL(); },
                                     [&](const std::string& m) { failed = m; });
    Settle();
    EXPECT_EQ(failed, std::optional<std::string>(""));
    // A failed request leaves the shared list unset; the successful one below fills it.
    EXPECT_FALSE(QzWithdrawUtils::withdrawList);
    Admin(Json::object());
    QzWithdrawUtils::GetWithDrawList([](const QzWithdrawUtils::List&) {}, nullptr);
    Settle();
    ASSERT_TRUE(QzWithdrawUtils::withdrawList);
    EXPECT_EQ(QzWithdrawUtils::withdrawList->front().businessCode, "invitation");

    // Records: the names joined in the given order; with the cover not shown it is still
    // hidden when the reply comes.
    EXPECT_EQ(QzWithdrawUtils::RecordsBody({QzWithdrawType::new_user_envelope, QzWithdrawType::daily_bonus}),
              R"({"data":{"types":"new_user_envelope,daily_bonus"}})");
    EXPECT_EQ(QzWithdrawUtils::RecordsBody({}), R"({"data":{"types":""}})");
    Admin({{"withdraw", {{"transferStatus", 1}}}});
    Withdraw(QzWithdrawInfo{0.5, QzWithdrawType::daily_bonus, 1, "ngn_bank", ""});
    Withdraw(QzWithdrawInfo{0.3, QzWithdrawType::new_user_envelope, 1, "ngn_bank", ""});
    // This payout's type is not asked for below, so it must be missing from the rows and the
    // total: 0.50 + 0.30 = 0.80, not 1.80.
    Withdraw(QzWithdrawInfo{1, QzWithdrawType::bonus_pool, 1, "ngn_bank", ""});
    std::optional<QzWithdrawUtils::Record> record;
    QzSDKCommon::ShowLoading();
    QzWithdrawUtils::GetWithdrawRecords({QzWithdrawType::new_user_envelope, QzWithdrawType::daily_bonus},
                                        [&](const QzWithdrawUtils::Record& r) { record = r; }, nullptr, false);
    ASSERT_TRUE(WaitFor(kRecordsPath));
    EXPECT_FALSE(Loading());
    ASSERT_TRUE(record);
    ASSERT_EQ(record->beanList.size(), 2u);
    EXPECT_EQ(record->beanList[0].amount, "0.30");  // newest first
    EXPECT_EQ(record->beanList[1].amount, "0.50");
    EXPECT_TRUE(record->beanList[0].underReview());
    EXPECT_EQ(record->amountTotal, "0.80");
    EXPECT_EQ(record->currency, "USD");

    int fails = 0;
    Fault(kRecordsPath, {{"code", 5}});
    QzWithdrawUtils::GetWithdrawRecord(QzWithdrawType::daily_bonus, nullptr, [&] { ++fails; });
    Settle();
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(Loading());
}

TEST_F(WithdrawServiceTest, AReplayedWithdrawalDebitsOnceAndTheEnvelopeIsTheServersOwn) {
    Login("US", {{"withdraw", {{"balances", {{"daily_task", 1.0}}}, {"newUserAmount", 0.5}}}});
    EXPECT_TRUE(Withdraw(Daily(0.3, 1)).value);
    // A replay reports success without a second debit. If it took 0.3 again, only 0.4 would be
    // left and the next withdrawal of 0.7 would fail.
    EXPECT_TRUE(Withdraw(Daily(0.3, 1)).value);  // the same request again
    EXPECT_TRUE(Withdraw(Daily(0.7, 2)).value);  // 0.3 + 0.7 is the whole balance
    Outcome over = Withdraw(Daily(0.01, 3));
    EXPECT_FALSE(over.value);
    EXPECT_EQ(Toast(), Text(QzToastView::kWithdrawLimitKey));

    // The envelope pays the server's amount whatever the client asks, and once.
    EXPECT_TRUE(Withdraw(QzWithdrawInfo{99, QzWithdrawType::new_user_envelope, 1, "x", ""}).value);
    // The new id makes this a second request and not a replay, so it is refused although its
    // amount matches the server's.
    EXPECT_FALSE(Withdraw(QzWithdrawInfo{0.5, QzWithdrawType::new_user_envelope, 2, "x", ""}).value);
    Json records = Records("daily_task,new_user_envelope");
    // Only the payouts of 0.30, 0.70 and 0.50 leave records; the replay and the two refusals add
    // none. That gives the total of 1.50.
    ASSERT_EQ(records["beanList"].size(), 3u);
    EXPECT_EQ(records["beanList"][0]["amount"], "0.50");
    EXPECT_EQ(records["amountTotal"], "1.50");
}

TEST_F(WithdrawServiceTest, RecordReadersAreTotal) {
    using QzSDKExtends::QzInvitationAdWithdrawRecord;
    struct Case {
        const char* text;
        bool reads;
        size_t rows;
    };
    // A missing or null beanList reads as no rows, but one of the wrong type, or a single bad row,
    // refuses the whole record.
    const Case cases[] = {
        {R"({"amountTotal":"1.00","beanList":[{"amount":"1.00","transferStatus":3}],"currency":"THB"})", true, 1},
        {R"({"amountTotal":"0.00"})", true, 0},
        {R"({"beanList":null})", true, 0},
        {R"({"beanList":{}})", false, 0},
        {R"({"beanList":[{"transferStatus":"2"}]})", false, 0},
        {R"({"beanList":[1]})", false, 0},
        {R"([])", false, 0},
        {R"({"beanList":[{"amount":"1.00"})", false, 0},
        {"", false, 0},
        // Negative money is a broken reply, not something to show.
        {R"({"amountTotal":"-1.00","beanList":[]})", false, 0},
        {R"({"amountTotal":"1.00","beanList":[{"amount":"-5.00","transferStatus":2}]})", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto record = QzInvitationAdWithdrawRecord::Parse(c.text);
        // Must stop the test on a mismatch, as the row check below only runs when there is a
        // record and would otherwise be skipped in silence.
        ASSERT_EQ(record.has_value(), c.reads);
        if (record) {
            EXPECT_EQ(record->beanList.size(), c.rows);
        }
    }
    auto failed = QzInvitationAdWithdrawRecord::Parse(cases[0].text);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->beanList[0].failed());
    // Lists and accounts: a wrongly typed member refuses the whole reply.
    EXPECT_FALSE(QzSDKExtends::VyData_WithdrawInfo::ListFromJson(Json::parse(R"([{"amounts":[{"id":"1"}]}])")));
    EXPECT_FALSE(QzSDKExtends::VyData_WithdrawInfo::ListFromJson(Json::parse(R"({"amounts":[]})")));
    EXPECT_FALSE(QzAccountInfo::ListFromJson(Json::parse(R"([{"exts":"0812"}])")));
    // A missing exts is no error and leaves the account number empty, whereas the wrongly typed
    // one above refuses the list.
    auto accounts = QzAccountInfo::ListFromJson(Json::parse(R"([{"withdrawType":"ngn_bank"}])"));
    ASSERT_TRUE(accounts);
    EXPECT_EQ((*accounts)[0].exts.payeeAccount, "");
}

TEST_F(WithdrawServiceTest, PayeeDataNeverReachesALogTheConsoleOrAReportInTheClear) {
    const std::string number = "0898765432";
    const std::string name = "Siti Rahayu";
    const std::string email = "siti.rahayu@example.com";
    // Starts before the login and the requests, so that their lines are captured too.
    engine::test::LogCapture log;
    QzLog::ConnectStartup();
    SDKGaming::instance()->ShowLogView();  // the console keeps every line from here on
    Step();
    ASSERT_TRUE(QzLog::Instance());
    Login("ID");
    QzSDKCommon::ShowLoading();
    QzWithdrawUtils::BindAccount(QzAccountInfo{"idr_dana", {name, number}}, nullptr, nullptr);
    ASSERT_TRUE(WaitFor(kBindPath));
    QzWithdrawUtils::GetAccountInfo([](const std::vector<QzAccountInfo>&) {});
    ASSERT_TRUE(WaitFor(kAccountInfoPath));
    Withdraw(QzWithdrawInfo{0.3, QzWithdrawType::daily_task, 1, "idr_dana", ""});
    bool bound = false;
    QzWithdrawView::BindEmail(email, [&](bool ok, bool) { bound = ok; });
    ASSERT_TRUE(WaitFor(kEmailBindPath));
    EXPECT_TRUE(bound);

    // An empty capture would let the loop below pass without having checked a line; the same goes
    // for the list behind the console.
    ASSERT_FALSE(log.lines.empty());
    // True when the text holds none of the three values in full; a masked or shortened form
    // passes.
    auto clear = [&](const std::string& text) {
        for (const auto& secret : {number, name, email})
            if (text.find(secret) != std::string::npos) return false;
        return true;
    };
    for (const auto& line : log.lines) EXPECT_TRUE(clear(line)) << line;
    ASSERT_FALSE(FrameConst::logList.empty());
    for (const auto& vo : FrameConst::logList) EXPECT_TRUE(clear(vo.message)) << vo.message;
    for (const auto& item : QzLog::Instance()->logList) {
        // Console entries without a text element have nothing to read and are skipped.
        if (item.text) {
            EXPECT_TRUE(clear(item.text->text())) << item.text->text();
        }
    }
    for (const auto& call : host.CallsTo("ReportEvent"))
        for (size_t i = 0; i < call.size(); ++i) EXPECT_TRUE(clear(SdkCoreTest::Text(call, i)));
    // Shows that the bind request was in fact logged, so the checks above did not pass merely
    // because the log left it out.
    EXPECT_TRUE(log.Contains(wire::kPayAccountBindPath));
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
