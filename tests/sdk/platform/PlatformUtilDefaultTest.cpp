/*
 * Drives the default platform bridge against in-process HTTP servers and a stepped clock, and
 * compares the strings its callbacks receive. SetUp gives the request context functions that read
 * the static login record, header and host, so a test first chooses a host and a login and only
 * then calls the bridge. Coin calls go out over HTTP and come back as a reply text or the bare
 * word "fail"; adverts are simulated from the clock alone. Links the bridge opens are collected
 * instead of leaving the process.
 */
#include "sdk/platform/PlatformUtilDefault.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/SdkUtil.h"
#include "protocol/Routes.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/platform/NativeReply.h"
#include "sdk/platform/PlatformLinks.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RewardServerFixture.h"

namespace Zorvik::Marlo::Platform {
namespace {

using QzSDK::FrameConst;
using QzSDK::SDKConfig;

class TaskHost : public engine::Component {};

// The default bridge with the reward core's pieces it reads: the login configuration (whose
// custom host points at the test server), the login record and header, and a persistent host.
class PlatformUtilDefaultTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        taskHost = engine::GameObject::Create("SDKGaming")->AddComponent<TaskHost>();
        SdkRequestContext context;
        // These functions read the static state when they are called, not here, so a login or host
        // that a test body sets later is seen without building the context again.
        context.isLoggedIn = [] { return FrameConst::loginInfo.has_value(); };
        context.adHeader = [] { return FrameConst::AdHeader(); };
        context.serverHost = [] { return FrameConst::ServerHost(); };
        context.host = [this] { return taskHost; };
        SdkRequestContext::Set(std::move(context));
        // Returning true tells the caller that the link was opened, while the list keeps the links
        // in the order they were asked for.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    // The whole configuration is replaced on each call, so nothing set by an earlier call survives
    // and cversion goes back to "1" unless it is passed again.
    void UseHost(const std::string& host, const std::string& cversion = "1") {
        SDKConfig config;
        config.loginConfig.isDebug = false;
        config.loginConfig.customHost = host;
        config.loginConfig.cversion = cversion;
        SDKConfig::SetInstance(config);
    }

    // Plants all that a coin request reads: host, login record and header. False means that the
    // login was refused or that no login record is held afterwards; callers assert on it, since
    // the coin reads answer "fail" without a login.
    bool LogInTo(engine::test::RewardServerFixture& server) {
        UseHost(server.url());
        auto login = server.LoginDevice("default-bridge-device");
        if (!login.ok) return false;
        FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login.loginInfo);
        FrameConst::SetAdHeader(login.adHeader);
        userId = login.userId;
        return FrameConst::loginInfo.has_value();
    }

    // The callback holds a reference to the list, so the list must outlive the last answer.
    // Answers are appended, which lets a test see a missing or a second one.
    PlatformUtil::Callback Record(std::vector<std::string>& into) {
        return [&into](const std::string& p) { into.push_back(p); };
    }

    // Steps the engine until the first answer arrives. If none comes, the failure is recorded but
    // the test goes on with an empty string, which matches neither "fail" nor a readable reply.
    std::string AwaitOne(const std::function<void(PlatformUtil::Callback)>& call) {
        std::vector<std::string> answers;
        call(Record(answers));
        EXPECT_TRUE(StepUntil([&] { return !answers.empty(); }));
        return answers.empty() ? std::string() : answers.front();
    }

    // Servers outlive the world, so the network's cached connections are closed before a
    // server stops.
    std::optional<engine::test::RewardServerFixture> rewardServer;
    // Both servers are optional, so a test starts only the one it fills with emplace, and the
    // advert tests start none.
    std::optional<engine::test::LoopbackServer> loopback;
    PlatformUtilDefault bridge;
    TaskHost* taskHost = nullptr;
    std::vector<std::string> opened;
    // Set by LogInTo; faults are planted on the server for this account.
    int64_t userId = 0;
};

// ---- coin server ----

TEST_F(PlatformUtilDefaultTest, CoinReadsAnswerInTheNativeReplyFormat) {
    auto& server = rewardServer.emplace();
    ASSERT_TRUE(LogInTo(server));

    auto list = NativeReply::ReadRecord(AwaitOne([&](auto cb) { bridge.GetCoinConfigList(cb); }), 1);
    // A fatal check, because the lines below dereference the record and a failed reply need not
    // carry one.
    ASSERT_TRUE(list.succeeded());
    ASSERT_TRUE(list.record->is_array());
    EXPECT_EQ(list.record->size(), 3u);
    EXPECT_EQ((*list.record)[0]["sysCode"], "silver");

    auto coin = NativeReply::ReadRecord(AwaitOne([&](auto cb) { bridge.GetUserCoinInfo("gold", cb); }), 1);
    ASSERT_TRUE(coin.succeeded());
    EXPECT_EQ((*coin.record)["sysCode"], "gold");
    EXPECT_EQ((*coin.record)["coin"], 0);

    // The whole data is handed on for the coin-code read.
    auto code = NativeReply::ReadRecord(AwaitOne([&](auto cb) { bridge.GetUserCoinInfoSysCode("gold", "c-5", cb); }), 1);
    ASSERT_TRUE(code.succeeded());
    EXPECT_EQ((*code.record)["coinCode"], "c-5");
    EXPECT_EQ((*code.record)["sysCode"], "gold");

    auto generated = NativeReply::ReadRecord(AwaitOne([&](auto cb) { bridge.GenerateCoinSysCode("points", cb); }), 1);
    ASSERT_TRUE(generated.succeeded());
    EXPECT_EQ((*generated.record)["configName"], "Points");
}

// The caller learns that a read failed but not why: an unknown coin, a server code, an HTTP error
// and an unreadable body all end in the same word.
TEST_F(PlatformUtilDefaultTest, CoinServerFailuresAnswerTheFailureWord) {
    auto& server = rewardServer.emplace();
    ASSERT_TRUE(LogInTo(server));
    EXPECT_EQ(AwaitOne([&](auto cb) { bridge.GetUserCoinInfo("nosuch", cb); }), "fail");  // code 404

    struct Fault {
        const char* name;
        nlohmann::json entry;
    };
    // Each fault breaks a different layer: a readable body with a non-zero code, an HTTP status of
    // 503, and a reply marked as malformed.
    for (const auto& f : std::vector<Fault>{{"code", {{"code", 7}, {"message", "ledger off"}}},
                                            {"status", {{"status", 503}}},
                                            {"malformed", {{"malformed", true}}}}) {
        SCOPED_TRACE(f.name);
        server.SetAdminForUser(userId, {{"faults", {{wire::kUserCoinInfoPath, f.entry}}}});
        EXPECT_EQ(AwaitOne([&](auto cb) { bridge.GetUserCoinInfo("gold", cb); }), "fail");
    }
}

// No frame is stepped between the call and the check, so the answer must be given inside the call
// itself, although a server is running and could be reached.
TEST_F(PlatformUtilDefaultTest, CoinReadsBeforeLoginFailAtOnce) {
    auto& server = rewardServer.emplace();
    UseHost(server.url());
    std::vector<std::string> answers;
    bridge.GetCoinConfigList(Record(answers));
    EXPECT_EQ(answers, std::vector<std::string>{"fail"});
}

TEST_F(PlatformUtilDefaultTest, CoinBodiesAreWrittenAsJson) {
    auto& coin = loopback.emplace();
    std::mutex mutex;
    std::vector<std::string> bodies;
    // The handler runs on a server thread while the test thread reads the list, hence the lock.
    // One pattern takes in all the coin routes, and the single reply holds both userCoin and
    // coinConfig so that each of the three calls can succeed on it.
    coin.server.Post(R"(/coin/.*)", [&](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(mutex);
            bodies.push_back(req.body);
        }
        res.set_content(R"({"code":0,"message":"","data":{"userCoin":{"coin":1},"coinConfig":{}}})", "application/json");
    });
    coin.Start();
    UseHost(coin.Url(""));
    // An empty record is enough here, because isLoggedIn asks only whether there is one.
    FrameConst::loginInfo.emplace();
    FrameConst::SetAdHeader("{}");

    // Texts that would break a pasted-together body.
    const std::string sysCode = R"(gold","coinCode":"x)";
    // The first text, pasted between quotes, would give {"sysCode":"gold","coinCode":"x"}: valid
    // JSON with a field nobody asked for. This one has a backslash, quotes and a raw line break,
    // which JSON does not allow unescaped inside a string.
    const std::string coinCode = "back\\slash \"quoted\"\n";
    // Each call is awaited before the next one starts, so bodies 0, 1 and 2 stand in call order.
    EXPECT_TRUE(NativeReply::Read(AwaitOne([&](auto cb) { bridge.GetUserCoinInfo(sysCode, cb); })).succeeded());
    EXPECT_TRUE(NativeReply::Read(AwaitOne([&](auto cb) { bridge.GetUserCoinInfoSysCode(sysCode, coinCode, cb); })).succeeded());
    EXPECT_TRUE(NativeReply::Read(AwaitOne([&](auto cb) { bridge.GenerateCoinSysCode(sysCode, cb); })).succeeded());

    std::lock_guard lock(mutex);
    ASSERT_EQ(bodies.size(), 3u);
    auto info = nlohmann::json::parse(bodies[0]);
    // Comparing the whole object, not just one field, is what catches an extra coinCode slipped in
    // through sysCode.
    EXPECT_EQ(info, (nlohmann::json{{"sysCode", sysCode}}));
    auto withCode = nlohmann::json::parse(bodies[1]);
    EXPECT_EQ(withCode, (nlohmann::json{{"sysCode", sysCode}, {"coinCode", coinCode}}));
    EXPECT_EQ(nlohmann::json::parse(bodies[2]), (nlohmann::json{{"sysCode", sysCode}}));
}

TEST_F(PlatformUtilDefaultTest, CoinRepliesNestedTooDeepOrWithTextAfterANulFail) {
    using namespace std::string_literals;
    // Brackets that balance are well-formed JSON, so these replies have to be refused for their
    // depth and not for their syntax. Code that recurses once per level could run out of stack on
    // 100000 levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');  // 200 KB
    // The depth sits once under userCoin and once directly in data. The third text is a good reply
    // up to the NUL; the s suffix makes a std::string that keeps the NUL and what follows, so a
    // reader that stops at the NUL would wrongly accept it.
    const std::string replies[] = {
        R"({"code":0,"message":"","data":{"userCoin":)" + deep + "}}",
        R"({"code":0,"message":"","data":)" + deep + "}",
        R"({"code":0,"message":"","data":{"userCoin":{"coin":1}}})"s + '\0' + "garbage",
    };
    auto& coin = loopback.emplace();
    std::mutex mutex;
    std::string reply;
    coin.server.Post(R"(/coin/.*)", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        res.set_content(reply, "application/json");
    });
    coin.Start();
    UseHost(coin.Url(""));
    FrameConst::loginInfo.emplace();
    FrameConst::SetAdHeader("{}");
    for (const auto& text : replies) {
        {
            // The lock is released before the requests below. The handler takes the same mutex, so
            // holding it while waiting would keep the reply from ever being sent.
            std::lock_guard lock(mutex);
            reply = text;
        }
        EXPECT_EQ(AwaitOne([&](auto cb) { bridge.GetUserCoinInfo("gold", cb); }), "fail") << text.size();
        EXPECT_EQ(AwaitOne([&](auto cb) { bridge.GetCoinConfigList(cb); }), "fail") << text.size();
    }
}

// ---- simulated adverts ----

TEST_F(PlatformUtilDefaultTest, SpacedAdvertsKeepEighteenSecondsApart) {
    // Times count from the first advert at second 0. The second is asked for at 5 and the third at
    // 10, yet both are due at 18: waiting adverts are released together and do not queue up 18
    // seconds behind each other.
    std::vector<std::string> first, second, third, other;
    bridge.PlayAd("Slot", "0", "size_smart", Record(first));
    EXPECT_EQ(first, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));  // at once

    StepSeconds(5);
    bridge.PlayAd("Slot", "0", "size_smart", Record(second));
    StepSeconds(5);
    bridge.PlayAd("Box", "2", "size_smart", Record(third));  // still measured from the first
    // Type "1" neither waits for the gap nor starts a new one; types "0" and "2" share a single
    // gap, whatever their placement.
    bridge.PlayAd("Level", "1", "size_smart", Record(other));  // not spaced: at once
    EXPECT_EQ(other.size(), 3u);

    StepSeconds(7.8);  // second 17.8
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(third.empty());
    StepSeconds(0.4);  // second 18.2
    EXPECT_EQ(second, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));
    EXPECT_EQ(third.size(), 3u);

    // The interstitial did not move the clock: a spaced advert now waits for 18 s after second 18.
    std::vector<std::string> fourth;
    // Asked for at 18.2 and due at about 36: nothing at 35.7, all three events by 36.7. Were the
    // gap measured from the interstitial at second 10, it would have come at 28 and the first
    // check would fail.
    bridge.PlayAd("Slot", "0", "size_smart", Record(fourth));
    StepSeconds(17.5);
    EXPECT_TRUE(fourth.empty());
    StepSeconds(1);
    EXPECT_EQ(fourth.size(), 3u);
}

// ---- the other operations ----

TEST_F(PlatformUtilDefaultTest, OperationsThatNeverAnswer) {
    // One list serves all eight calls, so a single answer from any of them fails the test. The two
    // seconds stepped below would also reveal a delayed one. Code using this bridge must not wait
    // on these callbacks.
    std::vector<std::string> answers;
    bridge.SDKInit(Record(answers));
    bridge.LoginAgain(Record(answers));
    bridge.RequestIDFA(Record(answers));
    bridge.GetLanguagesAndCountry(Record(answers));
    bridge.OpenWithdraw("gold", Record(answers));
    bridge.AddUserScore("gold", "c", "b", "1", Record(answers));
    bridge.SubUserScore("gold", "c", "b", "1", Record(answers));
    bridge.ReportUserProfile({{"a", "b"}}, Record(answers));
    StepSeconds(2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(PlatformUtilDefaultTest, ImmediateAnswersAndSystemServices) {
    std::vector<std::string> answers;
    bridge.ReportEvent("level_pass", {{"level", "3"}}, Record(answers));
    bridge.Invite(Record(answers));
    bridge.OpenGame("com.partner", "Main", "https://partner.example/link", Record(answers));
    // The shared list shows the order too: ReportEvent gives "success", Invite an empty text and
    // OpenGame "fail". OpenGame opens its link all the same, as the list of opened links shows
    // next.
    EXPECT_EQ(answers, (std::vector<std::string>{"success", "", "fail"}));

    bridge.OpenLazada("lazada://x", "https://shop.example/click");
    // Of OpenLazada's two links only the second, the web one, is opened.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://partner.example/link", "https://shop.example/click"}));

    bridge.CopyToClipBoard("AB12");
    EXPECT_EQ(engine::Application::GetClipboardText(), "AB12");

    bool rate = false;
    PlatformHooks hooks;
    hooks.openRateGuide = [&] { rate = true; };
    PlatformHooks::Set(hooks);
    bridge.OpenRateGuide();
    EXPECT_TRUE(rate);

    EXPECT_FALSE(bridge.GetAdId().empty());
    EXPECT_FALSE(bridge.IsInstalled("com.partner"));
    EXPECT_FALSE(bridge.IsOKSpinReady("home"));
    EXPECT_EQ(bridge.GetFirstAdEcpm(), 0.0f);
    EXPECT_EQ(bridge.GetLazadaMacro("tok", "ev"), "&sub_token=tok&sub_event=ev");
}

TEST_F(PlatformUtilDefaultTest, VersionCodeParsesSafely) {
    struct Case {
        std::string cversion;
        int code;
    };
    // The whole text must be a number that fits an int. "12a" does not become 12, a leading space
    // is refused, and 99999999999 is beyond 2147483647. A result of 0 can therefore mean either
    // "0" or an unreadable text.
    for (const auto& c : std::vector<Case>{{"123", 123},
                                           {"0", 0},
                                           {"success", 0},  // the configuration's default text
                                           {"", 0},
                                           {"12a", 0},
                                           {"1.5", 0},
                                           {" 7", 0},
                                           {"99999999999", 0}}) {
        UseHost("", c.cversion);
        EXPECT_EQ(bridge.GetVersionCode(), c.code) << c.cversion;
    }
    // The configuration is static, so without this the last case's text would stay in place until
    // something replaced it.
    SDKConfig::SetInstance(std::nullopt);
}

}  // namespace
}  // namespace Zorvik::Marlo::Platform
