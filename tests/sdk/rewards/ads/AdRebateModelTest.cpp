/*
 * Runs the rebate claim through the real client stack against a loopback server and checks that
 * its finish callback runs exactly once, whether the claim succeeds, is refused or cannot be sent.
 * The fixture records score updates through a hook and reads status reports from the host's native
 * calls, so one claim can be checked from three sides: the record, the score and the reports.
 * Claims are asynchronous, so frames must be stepped before a result is read. Other cases post to
 * the server directly to check its signature rules, or call the value reader alone with no server.
 * The last one swaps in a small HTTP server with unreadable amounts.
 */
#include "sdk/rewards/ads/AdRebateModel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Routes.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/HeaderUtils.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/core/diagnostics/reports/SDKReportEvent.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/rewards/coins/ScoreHooks.h"
#include "tests/support/LoggedInSdkTest.h"
#include "tests/support/LoopbackServer.h"

namespace Zorvik::Marlo::QzSDK {
namespace {

using Json = nlohmann::json;
using Platform::NativeProtocol;

// Rebate claims against the local reward server over loopback, logged in as a device of it.
class AdRebateModelTest : public test::LoggedInSdkTest {
protected:
    // The host and the login must be in place before a claim can be sent. The hook captures the
    // fixture, so each score update made during a test lands in its list.
    AdRebateModelTest() {
        CreateHost();
        AdoptLogin("rebate-device");
        ScoreHooks hooks;
        hooks.updateScore = [this](double coins, double bonus) { updates.push_back({coins, bonus}); };
        ScoreHooks::Set(hooks);
    }

    // Keeps the number of finish calls beside the last record, because a second call would
    // otherwise just overwrite the first unnoticed.
    struct Outcome {
        int calls = 0;
        AdRebateInfo info;
    };
    // Sends a claim and steps until its finish ran; then a few frames more to catch a second call.
    Outcome Claim(const std::optional<std::string>& gameCode) {
        // One signed claim per second on the server clock: the server takes a signature once.
        StepSeconds(1.0);
        // The callback holds a reference to this local, so all stepping has to happen before the
        // function returns.
        Outcome out;
        auto finish = [&out](const AdRebateInfo& info) {
            ++out.calls;
            out.info = info;
        };
        // An empty optional selects the overload that takes no game code, which sends the claim as
        // a GET. An empty string would still go through the first overload.
        if (gameCode)
            AdRebateModel::ReqFinished(*gameCode, finish);
        else
            AdRebateModel::ReqFinished(finish);
        // A non-fatal check, so a claim that does not finish still returns with zero calls and the
        // test's own checks show which case it was.
        EXPECT_TRUE(StepUntil([&] { return out.calls > 0; }));
        StepFrames(5);
        return out;
    }

    // The rebate reports sent so far, as their status words.
    std::vector<std::string> RebateReports() {
        // The first argument of a native report is the event name and the second its JSON payload.
        // A payload without a status adds an empty string, so the list keeps one entry per rebate
        // report.
        std::vector<std::string> out;
        for (const auto& call : host.CallsTo(NativeProtocol::ReportEvent))
            if (Text(call, 0) == SDKReportEvent::adRebate)
                out.push_back(Json::parse(Text(call, 1), nullptr, false).value("status", ""));
        return out;
    }

    // Coins and bonus as handed to the score hook, in call order. Both are balances after the
    // claim, not the amounts added.
    std::vector<std::pair<double, double>> updates;
};

// Three claims of 100 coins each bring the balance to 100, 200 and 300. The score hook must see
// those running balances and not 100 three times, and each claim adds one success report.
TEST_F(AdRebateModelTest, ASignedClaimEarnsCoinsAndUpdatesTheScore) {
    auto first = Claim("Slot");
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.info.addCoin, 100);
    EXPECT_EQ(first.info.coins, 100);
    EXPECT_EQ(first.info.addBonus, 0);  // no bonus key in the reply
    EXPECT_EQ(first.info.bonus, 0);

    auto second = Claim(AdRebateModel::kChristmasGameCode);
    EXPECT_EQ(second.info.coins, 200);
    auto third = Claim(std::nullopt);  // the GET form
    EXPECT_EQ(third.calls, 1);
    EXPECT_EQ(third.info.coins, 300);

    EXPECT_EQ(updates, (std::vector<std::pair<double, double>>{{100, 0}, {200, 0}, {300, 0}}));
    EXPECT_EQ(RebateReports(), (std::vector<std::string>{"success", "success", "success"}));
    // The header went out signed.
    auto header = Json::parse(*FrameConst::AdHeader(), nullptr, false);
    EXPECT_TRUE(header.contains(HeaderUtils::kSignMember));
    EXPECT_TRUE(header.contains(HeaderUtils::kTimeMember));
}

TEST_F(AdRebateModelTest, BonusValuesArriveAsNumbersOrAsDecimalTexts) {
    for (bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "texts" : "numbers");
        // The user's settings on the server decide the amounts of the next reply, and whether they
        // are sent as JSON numbers or as strings.
        server.SetAdminForUser(login.userId, {{"adRebate", {{"addCoin", 12}, {"addBonus", 0.25}, {"asText", asText}}}});
        auto claim = Claim("Slot");
        EXPECT_EQ(claim.calls, 1);
        EXPECT_DOUBLE_EQ(claim.info.addCoin, 12);
        EXPECT_DOUBLE_EQ(claim.info.addBonus, 0.25);
        // Both passes claim for the same user, so the server's bonus balance carries over: 0.25
        // after the numbers pass, then 0.25 + 0.25 = 0.5 after the texts pass.
        EXPECT_DOUBLE_EQ(claim.info.bonus, asText ? 0.5 : 0.25);
        // Taking the last entry needs a list that is not empty. That holds because this claim
        // added 12 coins, and a claim that adds coins updates the score.
        EXPECT_DOUBLE_EQ(updates.back().second, claim.info.bonus);
    }
}

// A claim that adds zero coins still calls finish once, but the score hook stays silent.
TEST_F(AdRebateModelTest, NoCoinsMeansNoScoreUpdate) {
    server.SetAdminForUser(login.userId, {{"adRebate", {{"addCoin", 0}}}});
    auto claim = Claim("Slot");
    EXPECT_EQ(claim.calls, 1);
    EXPECT_EQ(claim.info.addCoin, 0);
    EXPECT_TRUE(updates.empty());
}

TEST_F(AdRebateModelTest, RefusalsAndFailuresFinishOnceWithAnEmptyRecord) {
    struct Case {
        const char* name;
        Json fault;
        std::vector<std::string> reports;  // rebate reports this failure adds
    };
    // The first two failures arrive as an HTTP answer that the model rejects, and it reports them
    // as a fail. The 503 is stopped earlier, so its expected list is empty although finish still
    // runs.
    const Case cases[] = {
        {"refused with a code", {{"code", 7}, {"message", "no rebate today"}}, {"fail"}},
        {"malformed body", {{"malformed", true}}, {"fail"}},
        {"server error status", {{"status", 503}}, {}},  // a transport failure: nothing reported
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetAdminForUser(login.userId, {{"faults", {{wire::kAdRebatePath, c.fault}}}});
        // Reports pile up over the loop, so each case compares just the tail added since this
        // snapshot. The second case starts with one fail already listed and checks the one after
        // it; the third starts with two and must add none.
        auto before = RebateReports();
        auto claim = Claim("Slot");
        EXPECT_EQ(claim.calls, 1);
        EXPECT_EQ(claim.info.addCoin, 0);
        EXPECT_EQ(claim.info.coins, 0);
        auto after = RebateReports();
        EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<long>(before.size()), after.end()), c.reports);
    }
    // Checked after the loop, so it covers all three failures together.
    EXPECT_TRUE(updates.empty());
}

TEST_F(AdRebateModelTest, WithoutLoginOrHostTheClaimStillFinishesOnce) {
    // Without login data the claim must still answer, with an empty record.
    FrameConst::loginInfo.reset();
    auto claim = Claim("Slot");
    EXPECT_EQ(claim.calls, 1);
    EXPECT_EQ(claim.info.addCoin, 0);

    // The login is put back so that the missing host is the one thing left to stop the second
    // claim. The immediate destroy matters too, since the claim follows without a frame in
    // between.
    FrameConst::loginInfo = LoginInfo::FromJson(login.loginInfo);
    engine::DestroyImmediate(SDKGaming::instance()->gameObject());
    int calls = 0;
    // Called directly and not through the fixture's helper, which steps frames and would hide
    // whether finish ran inside the call itself.
    AdRebateModel::ReqFinished("Slot", [&](const AdRebateInfo&) { ++calls; });
    EXPECT_EQ(calls, 1);  // at once: there is nothing to run the request on
    StepFrames(5);
    EXPECT_EQ(calls, 1);
}

// The server's side of the signed claim.
TEST_F(AdRebateModelTest, TheServerTakesOnlyFreshlySignedClaims) {
    std::string body = R"({"data":{"gameCode":"Slot"}})";
    // The login header carries no signature yet, so the server answers with code 460 in the body.
    auto unsigned_ = server.Post(wire::kAdRebatePath, body, login.adHeader);
    EXPECT_EQ(unsigned_.json.value("code", 0), 460);

    Json stale = Json::parse(login.adHeader);
    // One hour behind the signing clock. The signature below is computed over this same old time,
    // so the two agree and the age is what gets refused, with 461 instead of 460.
    std::string ts = std::to_string(HeaderUtils::SigningSeconds() - 3600);
    stale["ts"] = ts;
    // The signed text joins user, device, time and key in this fixed order. Changing a name or the
    // order gives another digest, and the refusal would then no longer be about age.
    stale["sign"] = HeaderUtils::ToMD5(std::string("userId=") + stale["userId"].get<std::string>() + "&deviceId=" +
                                       stale["deviceId"].get<std::string>() + "&ts=" + ts + "&key=" + HeaderUtils::secret());
    EXPECT_EQ(server.Post(wire::kAdRebatePath, body, stale.dump()).json.value("code", 0), 461);

    FrameConst::SetAdHeader(login.adHeader);
    // Signs the stored header in place, so the plain header has to be set first and the signed one
    // read back afterwards.
    HeaderUtils::ChangeHeader();
    std::string signedHeader = *FrameConst::AdHeader();
    // A refused claim does not use its signature up.
    for (const char* bad : {R"({})", R"({"data":{}})", R"({"data":{"gameCode":7}})", R"({"data":{"gameCode":""}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(server.Post(wire::kAdRebatePath, bad, signedHeader).json.value("code", 0), 400);
    }
    // Uses the very header that was refused four times above. Had a refusal consumed the
    // signature, this claim would fail.
    auto good = server.Post(wire::kAdRebatePath, body, signedHeader);
    EXPECT_EQ(good.json.value("code", -1), 0);
    EXPECT_EQ(good.json["data"].value("addCoin", 0.0), 100);
    // With no header at all the refusal is the HTTP status 401, not a code inside the body as in
    // the cases above.
    EXPECT_EQ(server.Post(wire::kAdRebatePath, body).status, 401);
}

// Reply values that do not read never throw and never give half a record.
TEST(AdRebateReadTest, ValuesReadTotally) {
    struct Case {
        Json data;
        bool ok;
        AdRebateInfo expected;
    };
    // Numbers and decimal texts may be mixed, and a comma may group digits: "1,005.5" reads as
    // 1005.5. Trailing letters, a value too large for a double such as "1e999", a null, an object
    // or a missing balance fail the whole read, even when the other value is fine.
    const Case cases[] = {
        {{{"addCoin", 5}, {"coins", 105}}, true, {5, 105, 0, 0}},
        {{{"addCoin", "5.5"}, {"coins", "1,005.5"}}, true, {5.5, 1005.5, 0, 0}},
        {{{"addCoin", "1"}, {"coins", "2"}, {"addBonus", "0.1"}, {"bonus", 0.3}}, true, {1, 2, 0.1, 0.3}},
        {{{"addCoin", "abc"}, {"coins", 1}}, false, {}},
        {{{"addCoin", "5,5x"}, {"coins", 1}}, false, {}},
        {{{"addCoin", "1e999"}, {"coins", 1}}, false, {}},
        {{{"addCoin", 5}}, false, {}},
        {{{"addCoin", Json::object()}, {"coins", 1}}, false, {}},
        {{{"addCoin", nullptr}, {"coins", 1}}, false, {}},
        {{{"addCoin", 1}, {"coins", 2}, {"addBonus", 1}}, false, {}},  // a bonus without its balance
        {Json::array(), false, {}},
        {Json(), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.dump());
        // Starts at nines so that a failed read has to clear all four fields. A field left
        // untouched would show up as 9 where 0 is expected.
        AdRebateInfo info{9, 9, 9, 9};
        EXPECT_EQ(AdRebateModel::ReadRebate(c.data, info), c.ok);
        EXPECT_DOUBLE_EQ(info.addCoin, c.expected.addCoin);
        EXPECT_DOUBLE_EQ(info.coins, c.expected.coins);
        EXPECT_DOUBLE_EQ(info.addBonus, c.expected.addBonus);
        EXPECT_DOUBLE_EQ(info.bonus, c.expected.bonus);
    }
}

// A server whose values do not read: the claim finishes once with nothing and nothing throws.
class AdRebateBadReplyTest : public test::SdkCoreTest {};

TEST_F(AdRebateBadReplyTest, UnreadableValuesFinishOnceWithNoRebate) {
    engine::test::LoopbackServer http;
    http.server.set_keep_alive_max_count(1);  // no idle connection to hold the server's stop
    // The reply is well-formed JSON with code 0, so transport and status both succeed and the
    // unreadable amounts are all that can stop the claim.
    http.server.Post(wire::kAdRebatePath, [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"code":0,"message":"","data":{"addCoin":"lots","coins":"12abc"}})", "application/json");
    });
    http.Start();
    UseServer(http.Url(""));
    CreateHost();
    FrameConst::loginInfo = LoginInfo::FromJson(LoginJson());
    FrameConst::SetAdHeader(kHeader);
    int updates = 0;
    ScoreHooks hooks;
    hooks.updateScore = [&](double, double) { ++updates; };
    ScoreHooks::Set(hooks);
    int calls = 0;
    // Starts at ones, so the zeros checked below prove that finish delivered an empty record.
    AdRebateInfo got{1, 1, 1, 1};
    AdRebateModel::ReqFinished("Slot", [&](const AdRebateInfo& info) {
        ++calls;
        got = info;
    });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    // Extra frames give a late second finish or a stray score update time to appear before the
    // counts are checked.
    StepFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.addCoin, 0);
    EXPECT_EQ(got.coins, 0);
    EXPECT_EQ(updates, 0);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK
