// Start-up against the local reward server over loopback HTTP: the scripted native host answers
// the login with the server's own login record and advert header, as the desktop host would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/SdkUtil.h"
#include "protocol/Routes.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/QzSDK.h"
#include "tests/support/LoggedInSdkTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using Json = nlohmann::json;

// Adds call counters and the native host object to the logged-in fixture. A test logs in through
// Login, or calls SDKInit itself when it needs to look at the time before the fetches finish.
class ServerStartupTest : public LoggedInSdkTest {
protected:
    // The host object exists before a login can start. The hook captures this fixture and records
    // only the marquee's text, in order of arrival, so a repeated notice shows up as a second
    // entry.
    ServerStartupTest() {
        CreateHost();
        StartupHooks hooks;
        hooks.noticeMarquee = [this](const QzAnnounceMarqueeConfig& m) { marquees.push_back(m.content); };
        StartupHooks::Set(hooks);
    }

    // Logs in as `device`, the host answering with the server's login.
    void Login(const std::string& device = "desk-1") {
        LoggedInSdkTest::Login(device, [this](const LoginInfo&) { ++logins; }, [this] { ++failures; });
        // The base login has filled in the login record by now; tests that plant faults with
        // SetAdminForUser need this id.
        userId = login.userId;
    }
    // The per-feature configuration as a caller gets it now.
    std::optional<const QzEnterSdkConfig*> Fetch() {
        // Two levels of absence are kept apart: an empty optional means the callback has not run,
        // while an optional holding nullptr means it ran and reported a failure. Check the
        // optional first, then the pointer inside.
        std::optional<const QzEnterSdkConfig*> got;
        EnterSDKConfigManager::Instance().GetConfig([&](const QzEnterSdkConfig* c) { got = c; });
        StepUntil([&] { return got.has_value(); });
        return got;
    }

    int64_t userId = 0;
    int logins = 0, failures = 0;
    std::vector<std::string> marquees;
};

TEST_F(ServerStartupTest, LoginFetchesBothConfigurations) {
    Login();
    EXPECT_EQ(logins, 1);
    ASSERT_TRUE(FrameConst::loginInfo);
    EXPECT_EQ(FrameConst::loginInfo->accountDto.userId, userId);
    ASSERT_TRUE(EnterSDKConfigManager::Instance().config());
    EXPECT_EQ(EnterSDKConfigManager::Instance().config()->gameSceneConfigList.size(), 10u);
    QzGameSceneConfig slot = EnterSDKConfigManager::Instance().GetGameSceneConfig("Slot");
    EXPECT_EQ(slot.gameCode, "Slot");
    EXPECT_EQ(slot.levelMaxPerDay, 10);
    EXPECT_EQ(slot.lockInterval, 60);
    EXPECT_TRUE(ConfigManager::Instance().configModel());
    EXPECT_EQ(marquees, std::vector<std::string>{"Welcome to Ball Pop!"});
    EXPECT_EQ(requests.Count(wire::kClientConfigPath), 1u);
    EXPECT_EQ(requests.Count(wire::kSdkConfigPath), 1u);
}

TEST_F(ServerStartupTest, ASecondLoginRepeatsNoneOfTheStartupWork) {
    // The counters of requests and marquees run over both logins, so a count of 1 after the second
    // shows that it added nothing, although its login callback still ran.
    Login();
    Login();
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(requests.Count(wire::kClientConfigPath), 1u);
    EXPECT_EQ(requests.Count(wire::kSdkConfigPath), 1u);
    EXPECT_EQ(marquees.size(), 1u);
}

TEST_F(ServerStartupTest, TheClientConfigurationWaitsForItsSwitch) {
    // Set before Login, because the start-up requests are decided while the login is handled.
    server.SetAdmin("desk-1", {{"switches", {{"client_json", 0}}}});
    Login();
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(requests.Count(wire::kClientConfigPath), 0u);
    EXPECT_EQ(requests.Count(wire::kSdkConfigPath), 1u);
}

TEST_F(ServerStartupTest, PerFeatureFailuresReachEveryWaiterAndAreFetchedAgain) {
    struct Case {
        const char* name;
        Json fault;
    };
    const Case cases[] = {
        {"non-zero code", {{"code", 7}, {"message", "off"}, {"times", 1}}},
        {"malformed body", {{"malformed", true}, {"times", 1}}},
        {"status 503", {{"status", 503}, {"times", 1}}},
        {"status 401", {{"status", 401}, {"times", 1}}},
    };
    Login();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Login has already stored a configuration. Assigning a fresh manager drops it, so that
        // the next Fetch has to go to the server and meet the planted fault.
        EnterSDKConfigManager::Instance() = EnterSDKConfigManager();
        // Each fault has times 1, so it spoils one request: the first Fetch gets nullptr and the
        // second succeeds. This also shows that a failure is not kept as the answer.
        server.SetAdminForUser(userId, {{"faults", {{wire::kSdkConfigPath, c.fault}}}});
        auto failed = Fetch();
        ASSERT_TRUE(failed);
        EXPECT_EQ(*failed, nullptr);
        EXPECT_FALSE(EnterSDKConfigManager::Instance().config());
        auto again = Fetch();
        ASSERT_TRUE(again);
        EXPECT_NE(*again, nullptr);
    }
}

TEST_F(ServerStartupTest, ASlowServerTimesOutWithAShortenedTimeOut) {
    Login();
    EnterSDKConfigManager::Instance() = EnterSDKConfigManager();
    // Both limits lie far below the planted delay of 1500 ms, so the fetch gives up first. The
    // delay applies once, which lets the next fetch succeed under the same short limits.
    SdkUtil::SetTimeouts({.get = 0.2, .post = 0.3});
    server.SetAdminForUser(userId, {{"faults", {{"*", {{"delayMs", 1500}, {"times", 1}}}}}});
    auto slow = Fetch();
    ASSERT_TRUE(slow);
    EXPECT_EQ(*slow, nullptr);
    auto next = Fetch();
    ASSERT_TRUE(next);
    EXPECT_NE(*next, nullptr);
}

TEST_F(ServerStartupTest, WaitersDuringAFetchShareOneRequest) {
    // The 200 ms delay keeps the download open long enough to add waiters. SDKInit is called
    // directly here so that the test regains control after two frames, with the fetch still
    // pending.
    server.SetAdmin("desk-1", {{"faults", {{wire::kSdkConfigPath, {{"delayMs", 200}}}}}});
    login = server.LoginDevice("desk-1");
    host.AnswerSuccess("SDKInit", {login.loginInfo.dump(), login.adHeader});
    QzSDK::SDKInit(nullptr, nullptr, false);
    StepFrames(2);
    // Guards the rest of the test: had the download already ended, the callbacks below would be
    // answered at once and prove nothing about waiting.
    ASSERT_TRUE(EnterSDKConfigManager::Instance().isLoading());
    std::vector<const QzEnterSdkConfig*> got;
    int reentered = 0;
    auto& manager = EnterSDKConfigManager::Instance();
    // The inner callback adds the result of a comparison, so reentered reaches 1 only if the
    // nested call delivers the same pointer before the checks at the end.
    manager.GetConfig([&](const QzEnterSdkConfig* c) {
        got.push_back(c);
        // Asking again from inside a delivery is answered at once, without a new request.
        manager.GetConfig([&](const QzEnterSdkConfig* again) { reentered += again == c; });
    });
    manager.GetConfig([&](const QzEnterSdkConfig* c) { got.push_back(c); });
    EXPECT_TRUE(got.empty());  // a waiter during the download just waits
    ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }));
    EXPECT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(reentered, 1);
    EXPECT_EQ(requests.Count(wire::kSdkConfigPath), 1u);
}

TEST_F(ServerStartupTest, AnUnreachableServerStillLogsInAndFailsTheFetchesQuietly) {
    // The login record must be taken while the server still runs; the scripted host can then
    // replay it after the stop.
    login = server.LoginDevice("desk-1");
    server.Stop();
    host.AnswerSuccess("SDKInit", {login.loginInfo.dump(), login.adHeader});
    std::optional<const QzEnterSdkConfig*> got;
    QzSDK::SDKInit([&](const LoginInfo&) {
        ++logins;
        // Asking from inside the login callback covers a caller that wants the configuration as
        // early as possible; it must still get an answer, here nullptr, and not wait forever.
        EnterSDKConfigManager::Instance().GetConfig([&](const QzEnterSdkConfig* c) { got = c; });
    }, nullptr, false);
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(*got, nullptr);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
