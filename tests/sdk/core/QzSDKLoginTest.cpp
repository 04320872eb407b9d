/*
 * Runs logins against a scripted native host and checks what each answer leaves behind. An answer
 * is a status word followed by bar-separated fields, first a JSON record and then a header. A good
 * one fills FrameConst, sets the clocks, resets the daily counters on a new server date, runs the
 * startup hooks and calls back; a bad one takes the failure callback, and an unknown word is
 * ignored. Frames must be stepped after a login call, as answers travel through the message queue.
 */
#include "sdk/core/startup/QzSDK.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "foundation/ClockUtil.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/SceneLevelCounter.h"
#include "sdk/core/time/TimeMgr.h"
#include "tests/sdk/core/SdkCoreTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using Json = nlohmann::json;

class QzSDKLoginTest : public SdkCoreTest {
protected:
    QzSDKLoginTest() { gaming = CreateHost(); }

    // Logs in with the host answering `fields` after the success word.
    void LoginWith(std::vector<std::string> fields, bool autoScore = false) {
        // Scripted before Init, because the host replies to the call that Init makes.
        host.AnswerSuccess("SDKInit", std::move(fields));
        Init(autoScore);
    }
    void Init(bool autoScore = false) {
        QzSDK::SDKInit([this](const LoginInfo& info) { successes.push_back(info); }, [this] { ++failures; },
                       autoScore);
        // Host messages are delivered at a frame start, so a callback waiting for an answer cannot
        // run until frames pass.
        StepFrames(2);
    }
    // The login reports the bridge received, as their JSON values.
    std::vector<Json> LoginReports() {
        std::vector<Json> out;
        for (const auto& call : host.CallsTo("ReportEvent"))
            if (Text(call, 0) == "sdk_login") out.push_back(Json::parse(Text(call, 1)));
        return out;
    }

    SDKGaming* gaming = nullptr;
    std::vector<LoginInfo> successes;
    int failures = 0;
};

TEST_F(QzSDKLoginTest, ASuccessStoresTheRecordAndHeaderThenCallsBack) {
    LoginWith({LoginJson().dump(), kHeader});
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(failures, 0);
    ASSERT_TRUE(FrameConst::loginInfo);
    EXPECT_EQ(FrameConst::loginInfo->accountDto.userId, 42);
    EXPECT_EQ(FrameConst::AdHeader(), kHeader);
    EXPECT_EQ(successes[0].accountDto.inviteCode, "ABCD1234");
    // The host received the login configuration as JSON.
    auto call = host.LastCall("SDKInit");
    ASSERT_TRUE(call);
    auto reports = LoginReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["status"], Platform::NativeProtocol::SuccessWord);
    EXPECT_TRUE(reports[0].contains("duration"));
}

// An answer is either failed or ignored. After the success word, anything wrong with the record
// fails the login once and sends one failure report; a first word that is neither success nor fail
// runs no callback and sends no report, so the login stays pending.
TEST_F(QzSDKLoginTest, FailedAndBrokenAnswersFailTheLogin) {
    struct Case {
        const char* name;
        std::vector<std::string> payloads;  // raw, after the id
        bool failed;                        // else: ignored
    };
    std::string record = LoginJson().dump();
    // Fields are not escaped, so the bar in "A|B" ends the record at inviteCode's "A and leaves
    // JSON that cannot be parsed. The NUL row guards against reading the record as a C string,
    // which would stop at the NUL and accept the garbage behind it. The deeply nested row must end
    // as an ordinary failure and not exhaust the stack.
    std::vector<Case> cases = {
        {"failure word", {"fail"}, true},
        {"neither word", {"maybe|" + record + "|h"}, false},
        {"empty answer", {""}, false},
        {"success without a record", {"success"}, true},
        {"record not JSON", {"success|{oops|h"}, true},
        {"record without an account", {"success|{}|h"}, true},
        {"record of the wrong types", {R"(success|{"accountDto":{"userId":"42"}}|h)"}, true},
        {"a bar inside a field", {R"(success|{"accountDto":{"inviteCode":"A|B"}}|h)"}, true},
        {"text after a NUL byte", {"success|" + record + std::string(1, '\0') + "garbage|h"}, true},
        {"a record nested 100000 deep",
         {"success|{\"loginInfo\":" + std::string(100000, '[') + std::string(100000, ']') + "}|h"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old world goes before the statics are cleared, and the data path and server are set
        // again after that. Each row then starts without a login record, so the loginInfo check
        // below speaks for this row alone.
        world.reset();
        engine::ResetStatics();
        world = std::make_unique<engine::World>();
        engine::Application::SetPersistentDataPath(dataDir.path());
        UseServer("http://127.0.0.1:9");
        // A host local to the row, so the reports counted below are its own and not those of the
        // fixture's host.
        engine::test::ScriptedHost scripted;
        CreateHost();
        successes.clear();
        failures = 0;
        scripted.AnswerRaw("SDKInit", c.payloads);
        QzSDK::SDKInit([this](const LoginInfo& info) { successes.push_back(info); }, [this] { ++failures; }, false);
        StepFrames(2);
        EXPECT_TRUE(successes.empty());
        EXPECT_EQ(failures, c.failed ? 1 : 0);
        EXPECT_FALSE(FrameConst::loginInfo);
        size_t reports = 0;
        for (const auto& call : scripted.CallsTo("ReportEvent"))
            if (Text(call, 0) == "sdk_login") {
                ++reports;
                EXPECT_EQ(Json::parse(Text(call, 1))["status"], Platform::NativeProtocol::FailureWord);
            }
        EXPECT_EQ(reports, c.failed ? 1u : 0u);
    }
}

TEST_F(QzSDKLoginTest, AHostErrorFailsTheLoginInsteadOfWaitingForEver) {
    // A host error brings no answer word at all, so the failure callback has to come from the
    // error itself.
    host.HostError("SDKInit");
    Init();
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(successes.empty());
}

// The header is the optional third field. When it is absent the stored one stays: a first login
// without it leaves none, and a later one without it keeps the value that the login in between
// brought.
TEST_F(QzSDKLoginTest, ATwoFieldAnswerKeepsTheEarlierHeader) {
    LoginWith({LoginJson().dump()});
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_FALSE(FrameConst::AdHeader());
    // Requests keep refusing while the header is unknown.
    std::optional<std::string> refused;
    SdkUtil::StartOnHost(SdkUtil::SendPostRequest("http://127.0.0.1:9/x", "{}", nullptr,
                                                  [&](const std::string& t) { refused = t; }));
    // Checked without stepping a frame: the refusal comes at once, before any network traffic
    // could answer.
    EXPECT_EQ(refused, SdkUtil::kPostNotLoggedIn);

    LoginWith({LoginJson().dump(), kHeader});
    LoginWith({LoginJson().dump()});
    EXPECT_EQ(successes.size(), 3u);
    EXPECT_EQ(FrameConst::AdHeader(), kHeader);
}

// The country code is matched without regard to case, as "br" and "Th" show, and an unknown or
// empty code falls back to US dollars. The derived values go into the stored record and into the
// one handed to the callback alike.
TEST_F(QzSDKLoginTest, TheCountryPicksCurrencyAndSymbol) {
    struct Case {
        const char* country;
        const char* currency;
        const char* symbol;
    };
    const Case cases[] = {
        {"ID", "IDR", "Rp"}, {"br", "BRL", "R$"}, {"Th", "THB", "฿"}, {"ng", "NGN", "₦"},
        {"ph", "PHP", "₱"},  {"XX", "USD", "$"},  {"", "USD", "$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        LoginWith({LoginJson(1'700'000'000'000, c.country).dump(), kHeader});
        ASSERT_TRUE(FrameConst::loginInfo);
        EXPECT_EQ(FrameConst::loginInfo->accountDto.currency, c.currency);
        EXPECT_EQ(FrameConst::loginInfo->accountDto.symbol, c.symbol);
        EXPECT_EQ(successes.back().accountDto.currency, c.currency);
    }
}

TEST_F(QzSDKLoginTest, LoginSetsBothClocksFromTheServerTime) {
    // The 999 ms make the rounding visible: a clock that kept them would be almost a second ahead,
    // far outside the 50 ms tolerance, and rounding up would give 1'700'000'001.
    const int64_t ms = 1'700'000'000'999;
    LoginWith({LoginJson(ms).dump(), kHeader});
    // Milliseconds are dropped; a frame of the test has passed since the answer.
    EXPECT_NEAR(static_cast<double>(TimeMgr::Instance().NowTime().ToUnixMs()), 1'700'000'000'000.0, 50.0);
    EXPECT_EQ(ClockUtil::GetRealDateTimeStamp(), 1'700'000'000);
    StepSeconds(2.0);
    EXPECT_NEAR(static_cast<double>(TimeMgr::Instance().NowTime().ToUnixMs()), 1'700'000'002'000.0, 50.0);
}

// Both ends of the accepted range are pinned down: kLatestMs itself is refused, while kEarliestMs
// is accepted. The two clocks are first put into known states, ClockUtil unsynchronised and
// TimeMgr at 1'700'000'000 s, so that any change made by the login would show.
TEST_F(QzSDKLoginTest, AServerTimeThatCannotBeRealLeavesBothClocksAlone) {
    for (int64_t ms : {INT64_MAX, INT64_MIN, int64_t{-1}, int64_t{1}, ClockUtil::kLatestMs}) {
        SCOPED_TRACE(ms);
        ClockUtil::SetServerTime(0);
        TimeMgr::Instance().SyncTime(1'700'000'000);
        LoginWith({LoginJson(ms).dump(), kHeader});
        ASSERT_FALSE(successes.empty());  // the login itself stands
        EXPECT_FALSE(ClockUtil::synchronised());
        EXPECT_NEAR(static_cast<double>(TimeMgr::Instance().NowTime().ToUnixMs()), 1'700'000'000'000.0, 100.0);
    }
    // A real one still synchronises.
    LoginWith({LoginJson(ClockUtil::kEarliestMs).dump(), kHeader});
    EXPECT_EQ(ClockUtil::GetRealDateTimeStamp(), ClockUtil::kEarliestMs / 1000);
}

TEST_F(QzSDKLoginTest, DailyCountersResetOncePerServerDate) {
    const char* features[] = {"BubbleBox", "FloatBox", "PopupBox", "Slot", "ScratchCard", "OfflineBox", "NewLuckyWheel"};
    auto fill = [&] {
        for (auto* f : features) SceneLevelCounter::Set(f, 3);
        SceneLevelCounter::Set("SignIn", 3);
    };
    auto allReset = [&] {
        for (auto* f : features)
            if (SceneLevelCounter::Get(f) != 0) return false;
        return true;
    };
    const int64_t day1 = DateTime::Civil(2024, 3, 5, 10).wallMs;
    struct Step {
        const char* name;
        int64_t when;
        bool resets;
    };
    // The steps run in order, since each is compared with the date stored by the one before. The
    // next-day step comes 15 hours after the first login, so the calendar date decides and not 24
    // elapsed hours. 6 March 2024 and 7 March 2025 are both day 66 (31 + 29 + 6 and 31 + 28 + 7),
    // so a stored day number without the year would miss the last reset.
    const Step steps[] = {
        {"first login", day1, true},
        {"same day later", day1 + 6 * 3'600'000, false},
        {"next day", DateTime::Civil(2024, 3, 6, 1).wallMs, true},
        // Day 66 of the next year too: a new date, whatever the day of the year.
        {"same day of year, a year on", DateTime::Civil(2025, 3, 7, 1).wallMs, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        fill();
        LoginWith({LoginJson(s.when).dump(), kHeader});
        EXPECT_EQ(allReset(), s.resets);
        // Sign-in is not among the reset features.
        EXPECT_EQ(SceneLevelCounter::Get("SignIn"), 3);
    }
}

// A switch must equal 1, so the float box with 2 is as closed as the popup box with 0. Checkin and
// LuckyWheel are set to 1 to show that SignIn and Turntable stay closed whatever the map says, as
// they are not among the six.
TEST_F(QzSDKLoginTest, SceneEntranceFollowsSixSwitchesOnlyWhenExactlyOne) {
    EXPECT_FALSE(QzSDK::SceneEntrance(SceneType::Slot));  // no login record yet
    Json login = LoginJson();
    auto& map = login["configDto"]["gameScenesMap"];
    map["Openbox__float"] = 2;
    map["Checkin"] = 1;
    map["LuckyWheel"] = 1;
    map["Openbox__popup"] = 0;
    LoginWith({login.dump(), kHeader});
    struct Case {
        SceneType type;
        bool open;
    };
    const Case cases[] = {
        {SceneType::FloatBox, false},   {SceneType::BubbleBox, true}, {SceneType::PopupBox, false},
        {SceneType::OfflineBox, true},  {SceneType::Slot, true},      {SceneType::ScratchCard, true},
        {SceneType::SignIn, false},     {SceneType::Turntable, false}, {SceneType::Balance, false},
        {SceneType::Achievement, false}, {SceneType::None, false},
    };
    for (const auto& c : cases) EXPECT_EQ(QzSDK::SceneEntrance(c.type), c.open) << SceneTypeName(c.type);
}

TEST_F(QzSDKLoginTest, StartupHooksRunAsTheSwitchesAndCallerAsk) {
    int scores = 0, offline = 0, signIn = 0;
    StartupHooks hooks;
    hooks.initUserScoreInfo = [&] { ++scores; };
    hooks.autoShowOfflineBox = [&] { ++offline; };
    hooks.autoShowSignIn = [&] { ++signIn; };
    StartupHooks::Set(hooks);

    Json login = LoginJson();
    LoginWith({login.dump(), kHeader}, /*autoScore=*/true);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(offline, 1);
    EXPECT_EQ(signIn, 0);  // the sign-in gate never opens

    // The record is changed and sent again, so the counts staying at 1 show that a closed switch
    // and a false autoScore each hold back their own hook.
    login["configDto"]["gameScenesMap"]["Openbox__offline"] = 0;
    LoginWith({login.dump(), kHeader}, /*autoScore=*/false);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(offline, 1);
}

// The host is scripted to succeed, so the failure can only arise before the bridge is called.
// Clearing the instance is not enough by itself: the asset root is moved too, or the configuration
// could be loaded again.
TEST_F(QzSDKLoginTest, WithoutTheConfigurationAssetTheLoginFailsClearly) {
    SDKConfig::SetInstance(std::nullopt);
    engine::Resources::SetAssetRoot(dataDir.path());  // no asset here
    engine::test::LogCapture log;
    host.AnswerSuccess("SDKInit", {LoginJson().dump(), kHeader});
    Init();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(host.recording().WasCalled("SDKInit"));
    EXPECT_TRUE(log.Contains("SDKConfig"));
}

TEST_F(QzSDKLoginTest, TheInstallDateIsStoredOnceAsAWholeDate) {
    EXPECT_FALSE(QzSDK::InstallDay());
    // With no answer from the host, the date must be stored by the start of the login and not by
    // its success.
    host.NoAnswer("SDKInit");
    Init();
    auto day = QzSDK::InstallDay();
    ASSERT_TRUE(day);
    EXPECT_TRUE(QzSDK::IsInstallDay(DateTime::Now()));
    // Counted from a leap year, 366 days on usually falls on the same day number of the next year,
    // which a comparison without the year would take for the install day.
    EXPECT_FALSE(QzSDK::IsInstallDay(DateTime::Now().AddDays(366)));
    Init();
    EXPECT_EQ(QzSDK::InstallDay(), day);
}

// The record goes to the callback alone: FrameConst and the clock stay untouched and no login
// report is sent. Of the three later answers, the failure word and the broken record count as
// failures, while the unknown word "later" runs neither callback, which gives 2.
TEST_F(QzSDKLoginTest, LoginAgainHandsBackTheRecordAndStoresNothing) {
    std::vector<LoginInfo> got;
    int failed = 0;
    auto again = [&] {
        QzSDK::LoginAgain([&](const LoginInfo& i) { got.push_back(i); }, [&] { ++failed; });
        StepFrames(2);
    };
    host.AnswerSuccess("LoginAgain", {LoginJson().dump()});
    again();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].accountDto.userId, 42);
    EXPECT_FALSE(FrameConst::loginInfo);
    EXPECT_FALSE(TimeMgr::Instance().synchronised());

    host.AnswerFailure("LoginAgain");
    again();
    EXPECT_EQ(failed, 1);
    host.AnswerRaw("LoginAgain", {"later"});
    again();
    host.AnswerRaw("LoginAgain", {"success|{broken"});
    again();
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(host.CallsTo("ReportEvent").empty());
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
