// The coin ledger's two ways in: the native ledger's answers (ScoreSysModel) and the reward
// server's game coin (CustomCoinModel), each by its reply table.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/startup/FrameConst.h"
#include "sdk/rewards/coins/CustomCoinModel.h"
#include "sdk/rewards/coins/ScoreInfoSys.h"
#include "sdk/rewards/coins/ScoreSysModel.h"
#include "tests/sdk/core/SdkCoreTest.h"
#include "tests/support/LoopbackServer.h"

namespace Zorvik::Marlo::QzSDK {
namespace {

using Platform::NativeProtocol;

// The host is given a raw answer first, then the model is called and frames are stepped so that
// the answer can reach its callback.
class ScoreSysModelTest : public test::SdkCoreTest {
protected:
    ScoreSysModelTest() { CreateHost(); }

    // Two optionals rather than one result, because a call may end with neither callback run, and
    // that has to be told apart from a balance of 0 or an empty error.
    struct Outcome {
        std::optional<PellworthCoinModel> coin;
        std::optional<std::string> error;
    };
    Outcome ReadCoin() {
        Outcome out;
        ScoreSysModel::GetUserCoinInfo(
            "gold", [&](const PellworthCoinModel& m) { out.coin = m; }, [&](const std::string& e) { out.error = e; });
        // A fixed number of frames, not a wait for a callback: for an answer with an unknown word
        // no callback comes. The callbacks write into the local outcome, so they have to run
        // before this method returns.
        StepFrames(3);
        return out;
    }
};

// Each row: the native answer after the call id, and which callback runs with what.
TEST_F(ScoreSysModelTest, AnswersCallSuccessFailOrNothing) {
    struct Row {
        const char* name;
        std::vector<std::string> payload;
        std::optional<double> coin;
        std::optional<std::string> error;
    };
    // The word before the first bar chooses the callback, and the rest is the record. A record can
    // parse and still be refused, as with a negative balance or total. The NUL row is built as a
    // std::string, since a plain literal would end at the NUL and lose the "x" after it.
    const std::vector<Row> rows = {
        {"success", {R"(success|{"coin":12.5,"sysCode":"gold","balance":"12.50"})"}, 12.5, std::nullopt},
        {"absent members keep defaults", {R"(success|{"sysCode":"gold"})"}, 0.0, std::nullopt},
        {"failure word", {"fail"}, std::nullopt, ScoreSysModel::kRefused},
        {"record that does not read", {R"(success|{"coin":)"}, std::nullopt, ScoreSysModel::kUnreadable},
        {"record of the wrong type", {R"(success|{"coin":"lots"})"}, std::nullopt, ScoreSysModel::kUnreadable},
        {"a negative balance", {R"(success|{"coin":-5,"sysCode":"gold","balance":"-5.00"})"}, std::nullopt,
         ScoreSysModel::kUnreadable},
        {"a negative total", {R"(success|{"coin":5,"totalAdd":-1e15,"sysCode":"gold"})"}, std::nullopt,
         ScoreSysModel::kUnreadable},
        {"record with text after a NUL", {std::string(R"(success|{"coin":1})") + '\0' + "x"}, std::nullopt,
         ScoreSysModel::kUnreadable},
        {"neither word", {R"(maybe|{"coin":1})"}, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        host.AnswerRaw(NativeProtocol::GetUserCoinInfo, row.payload);
        Outcome out = ReadCoin();
        // Compared before the value, so that a callback which ran when it should not, or failed to
        // run, shows up even though the check below is skipped.
        EXPECT_EQ(out.coin.has_value(), row.coin.has_value());
        if (out.coin && row.coin) {
            EXPECT_EQ(out.coin->coin, *row.coin);
        }
        // An empty optional equals only another empty one, so rows without an error also prove
        // that the fail callback stayed silent.
        EXPECT_EQ(out.error, row.error);
    }
}

TEST_F(ScoreSysModelTest, PayloadsKeepTheirBarsAndAmountsTravelAsPlainText) {
    // The answer holds two bars, and only the first one separates the word from the payload.
    host.AnswerRaw(NativeProtocol::GetUserCoinInfoSysCode, {R"(success|{"coinCode":"a|b"})"});
    std::optional<std::string> text;
    ScoreSysModel::GetUserCoinInfoSysCode("gold", "a|b", [&](const std::string& t) { text = t; });
    StepFrames(3);
    EXPECT_EQ(text, R"({"coinCode":"a|b"})");  // handed on unparsed, '|' and all

    host.AnswerRaw(NativeProtocol::AddUserScore,
                   {R"(success|{"optCoin":0.0001,"userCoinDetail":{"beforeCoin":1,"actualCoin":1.0001}})"});
    std::optional<PellworthCreditsModel> credits;
    ScoreSysModel::AddUserScore("gold", "c", "note", 0.0001, [&](const PellworthCreditsModel& c) { credits = c; });
    StepFrames(3);
    auto call = host.LastCall(NativeProtocol::AddUserScore);
    ASSERT_TRUE(call);
    // Index 3 is the amount, after "gold", "c" and "note". A default stream or %g would turn
    // 0.0001 into exponent form.
    EXPECT_EQ(Text(*call, 3), "0.0001");  // never "1e-04"
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->userCoinDetail.actualCoin, 1.0001);
}

TEST_F(ScoreSysModelTest, TheConfigurationListIsKeptBeforeSuccessRuns) {
    host.AnswerRaw(NativeProtocol::GetCoinConfigList,
                   {R"(success|[{"sysCode":"silver","convertCoin":0.0001},{"sysCode":"gold","withdrawAble":1}])"});
    size_t keptAtSuccess = 0;
    ScoreSysModel::GetCoinConfigList([&](const std::vector<PellworthCoinConfig>&) {
        // The size is read inside the callback, because checking after the frames could not tell
        // whether the list was stored before or after success ran. A null list counts as 0.
        keptAtSuccess = ScoreInfoSys::coinConfigArr() ? ScoreInfoSys::coinConfigArr()->size() : 0;
    });
    StepFrames(3);
    EXPECT_EQ(keptAtSuccess, 2u);
    // The second entry is gold, so the list keeps the order of the answer.
    EXPECT_EQ((*ScoreInfoSys::coinConfigArr())[1].withdrawAble, 1);
}

// The game coin over a scripted reward server on loopback.
class CustomCoinModelTest : public test::SdkCoreTest {
protected:
    // One handler answers every POST path with the scripted reply, so the tests here check how
    // replies are read and not which route was asked. It is registered before the server starts,
    // and the server starts before its address is handed to the SDK. The empty login and the "{}"
    // header take the place of a real login.
    CustomCoinModelTest() {
        fake.server.Post(R"(/.*)", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.status = status;
            res.set_content(reply, "application/json");
        });
        fake.Start();
        UseServer(fake.Url(""));
        CreateHost();
        FrameConst::loginInfo.emplace();
        FrameConst::SetAdHeader("{}");
    }
    // Body and status change under one lock, so the handler cannot send a new body with the old
    // status.
    void Answer(std::string body, int httpStatus = 200) {
        std::lock_guard lock(mutex);
        reply = std::move(body);
        status = httpStatus;
    }
    double Total() { return Await([](auto f) { CustomCoinModel::ReqTotalCoin(f); }); }
    double Add() { return Await([](auto f) { CustomCoinModel::ReqAddCoin(f); }); }
    // Answers are collected in a list, and two more frames are stepped after the first one, so
    // that a callback run twice is noticed. The method returns a value, which rules out the ASSERT
    // macros; with no answer it gives -1, which no row expects.
    template <typename Call>
    double Await(Call call) {
        std::vector<double> got;
        call([&](double v) { got.push_back(v); });
        EXPECT_TRUE(StepUntil([&] { return !got.empty(); }));
        StepFrames(2);
        EXPECT_EQ(got.size(), 1u);
        return got.empty() ? -1 : got.front();
    }

    // Guards reply and status, which the test writes and the server's handler reads on another
    // thread.
    std::mutex mutex;
    std::string reply;
    int status = 200;
    // Declared last so that it is destroyed first, while the mutex and the reply used by its
    // handler still exist.
    engine::test::LoopbackServer fake;
};

TEST_F(CustomCoinModelTest, TheDisplayRateStartsAtTheGameCoinRate) {
    EXPECT_EQ(CustomCoinModel::GameCoinShowRate(), CustomCoinModel::kGameCoinRate);
    EXPECT_GT(CustomCoinModel::kGameCoinRate, 0);
    // So coins added before any total reply are worth something.
    Answer(R"({"code":0,"message":"","data":{"addCoin":50,"coins":150}})");
    // No total was requested in this test, so the rate can only be the built-in one.
    EXPECT_EQ(Add(), 50 * CustomCoinModel::kGameCoinRate);
}

// Each row: the total reply, the answer, and the display rate kept afterwards (from 2).
TEST_F(CustomCoinModelTest, TotalRepliesAnswerTheBalanceAndKeepARateAboveZero) {
    struct Row {
        const char* name;
        std::string body;
        int status;
        double answer;
        double rate;
    };
    // A balance may come as a number or as text with thousands commas: "1,250.5" reads as 1250.5.
    // A bad or missing rate does not spoil the balance, but a missing balance spoils the whole
    // reply: the row with showRate 5 answers 0 and the rate stays 2.
    const std::vector<Row> rows = {
        {"balance and rate", R"({"code":0,"data":{"coins":"1,250.5","showRate":3}})", 200, 1250.5, 3},
        {"rate 0 keeps the rate", R"({"code":0,"data":{"coins":40,"showRate":0}})", 200, 40, 2},
        {"no rate keeps the rate", R"({"code":0,"data":{"coins":40}})", 200, 40, 2},
        {"unreadable rate keeps the rate", R"({"code":0,"data":{"coins":40,"showRate":"many"}})", 200, 40, 2},
        {"no balance", R"({"code":0,"data":{"showRate":5}})", 200, 0, 2},
        {"refused", R"({"code":7,"message":"off"})", 200, 0, 2},
        {"not an envelope", R"({"code":0,"data":{)", 200, 0, 2},
        {"server error", R"({"code":500,"message":"x"})", 500, 0, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rate is kept between requests, so without this the 3 taken from the first row would
        // show up in the rows after it.
        CustomCoinModel::SetGameCoinShowRate(2);
        Answer(row.body, row.status);
        EXPECT_EQ(Total(), row.answer);
        EXPECT_EQ(CustomCoinModel::GameCoinShowRate(), row.rate);
    }
}

TEST_F(CustomCoinModelTest, AddAnswersTheCoinsAddedTimesTheRateAndStoresTheBalance) {
    CustomCoinModel::SetGameCoinShowRate(2);
    std::vector<double> shown;
    CustomCoinModel::gameCoinListener().AddListener([&](double v) { shown.push_back(v); });
    Answer(R"({"code":0,"message":"","data":{"addCoin":50,"coins":"1234.5"}})");
    // 50 coins added at rate 2 answer 100. The stored balance stays in plain coins, while the
    // listener is told the displayed amount, 1234.5 * 2 = 2469.
    EXPECT_EQ(Add(), 100);
    EXPECT_EQ(CustomCoinModel::GameCoin(), 1234.5);  // the reply's balance, unchanged
    EXPECT_EQ(shown, std::vector<double>{2469});

    // Both members are required: a reply lacking either one counts as a failure, just like a
    // refusal. It answers 0 and leaves the balance from the good reply in place.
    for (const char* bad : {R"({"code":0,"data":{"coins":3}})", R"({"code":0,"data":{"addCoin":3}})",
                            R"({"code":9,"message":"no"})"}) {
        SCOPED_TRACE(bad);
        Answer(bad);
        EXPECT_EQ(Add(), 0);
        EXPECT_EQ(CustomCoinModel::GameCoin(), 1234.5);
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK
