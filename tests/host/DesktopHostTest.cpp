/*
 * Runs the desktop host behind the native bridge against a local reward server, and checks the
 * texts it answers, the files it keeps and the links it opens. Answers arrive through callbacks
 * while frames are stepped, so the tests hand a recording callback to the bridge and wait for it.
 * The fixture installs a host without logging in; a test that needs an account calls LogIn first.
 * A changed setting or a new run means installing another host, and the shared data folder is what
 * makes it the same device.
 */
#include "host/DesktopHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "protocol/Routes.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/platform/InviteShare.h"
#include "sdk/platform/NativeCallbacks.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/NativeReply.h"
#include "sdk/platform/PlatformContext.h"
#include "sdk/platform/PlatformLinks.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/platform/PlatformUtilAndroid.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using Zorvik::Marlo::Platform::NativeCallbacks;
using Zorvik::Marlo::Platform::NativeReply;
using Zorvik::Marlo::Platform::PlatformUtil;
using Zorvik::Marlo::Platform::PlatformUtilAndroid;

// The desktop host behind the native bridge, against a local reward server on loopback.
class DesktopHostTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        // Links are recorded instead of reaching the system's browser. Returning true tells the
        // caller that the link was opened.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        host = DesktopHost::Install(Config());
    }
    // The host is released while the world still stands, before the base class takes it down.
    void TearDown() override {
        host.reset();
        EngineTest::TearDown();
    }

    // Builds the same settings on each call, with the same data folder, so installing a host from
    // it again stands for the next start of the app on the same device.
    DesktopHost::Config Config() const {
        DesktopHost::Config c;
        c.serverUrl = server.url();
        c.dataDir = data.path();
        c.adminSecret = server.adminSecret();
        return c;
    }

    PlatformUtil& bridge() { return PlatformUtil::GetInstance(); }

    // Callbacks that record their answers, each with the (fake) time it arrived.
    PlatformUtil::Callback Record(std::vector<std::string>& into) {
        // The callback keeps a reference to the given vector, which must therefore outlive the
        // call. The times of all recorders go into one list, in order of arrival.
        return [this, &into](const std::string& p) {
            into.push_back(p);
            times.push_back(engine::Time::realtimeSinceStartup());
        };
    }

    // Steps frames until the first answer is in. If none comes in time, the check fails and the
    // empty text returned lets the test go on to its own comparisons.
    std::string AwaitOne(const std::function<void(PlatformUtil::Callback)>& call) {
        std::vector<std::string> answers;
        call(Record(answers));
        EXPECT_TRUE(StepUntil([&] { return !answers.empty(); }));
        return answers.empty() ? std::string() : answers.front();
    }

    std::string LogIn() {
        return AwaitOne([&](auto cb) { bridge().SDKInit(cb); });
    }

    // Members are destroyed in reverse order, so a host still held at the end goes before the data
    // folder and the server it uses.
    engine::test::RewardServerFixture server;
    engine::test::TempDir data;
    std::shared_ptr<DesktopHost> host;
    std::vector<std::string> opened;
    std::vector<double> times;
};

// A server answering nested 100000 deep (200 KB): the host refuses the reply instead of writing it
// out again recursively.
TEST_F(DesktopHostTest, RepliesNestedTooDeepFailTheCall) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    engine::test::LoopbackServer fake;
    // Apart from the nesting this is a complete login reply with a user id, so its depth is what
    // has to make it fail. The closing braces end loginInfo, data and the reply itself.
    fake.server.Post(wire::kLoginPath, [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"code":0,"message":"","data":{"adHeader":"{}","loginInfo":{"accountDto":{"userId":5},"x":)" +
                            deep + "}}}",
                        "application/json");
    });
    // The pattern answers any path below the coin prefix with the same deep value.
    fake.server.Post(R"(/coin/.*)", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"code":0,"message":"","data":)" + deep + "}", "application/json");
    });
    fake.Start();
    // The fixture's host is let go before one with the fake server's address is installed.
    host.reset();
    DesktopHost::Config config = Config();
    config.serverUrl = fake.Url("");
    host = DesktopHost::Install(config);
    EXPECT_EQ(LogIn(), "fail");
    EXPECT_EQ(AwaitOne([&](auto cb) { bridge().GetUserCoinInfoSysCode("gold", "c", cb); }), "fail");
    host.reset();  // before the fake server stops
}

TEST_F(DesktopHostTest, TheNativeBridgeRunsOverTheDesktopHost) {
    // The desktop build uses the Android side of the bridge, with the host standing in for the
    // native code under it.
    EXPECT_NE(dynamic_cast<PlatformUtilAndroid*>(&bridge()), nullptr);
}

TEST_F(DesktopHostTest, LoginAnswersTheRecordAndTheAdvertHeader) {
    // The 2 is the number of fields in the answer: the account record first, then the advert
    // header.
    auto reply = NativeReply::ReadRecord(LogIn(), 2);
    ASSERT_TRUE(reply.succeeded());
    auto info = Zorvik::Marlo::QzSDK::LoginInfo::FromJson(*reply.record);
    ASSERT_TRUE(info);
    EXPECT_GT(info->accountDto.userId, 0);
    EXPECT_EQ(info->accountDto.deviceId, host->deviceId());

    // The header is the one the server hands this device's account.
    auto direct = server.LoginDevice(host->deviceId());
    ASSERT_TRUE(direct.ok);
    EXPECT_EQ(reply.Data(1), direct.adHeader);
    EXPECT_EQ(direct.userId, info->accountDto.userId);
    EXPECT_EQ(NativeCallbacks::Instance().PendingCount(), 0u);
}

// With the debug switch of the login configuration on, the login goes below the server's debug
// prefix, to the same account.
TEST_F(DesktopHostTest, TheDebugSwitchLogsInOnTheDebugServers) {
    engine::test::ServerRequestLog requests;
    engine::test::RewardServerFixture debugServer(requests.Options());
    host.reset();
    DesktopHost::Config config = Config();
    config.serverUrl = debugServer.url();
    host = DesktopHost::Install(config);
    std::string loginConfig = R"({"isDebug":false})";
    Zorvik::Marlo::Platform::PlatformContext context;
    // The bridge asks this function for the configuration, and it reads the local text by
    // reference. Changing loginConfig below therefore affects the next login without a new host.
    context.loginConfigJson = [&loginConfig] { return loginConfig; };
    Zorvik::Marlo::Platform::PlatformLinks::SetContext(context);

    auto first = NativeReply::ReadRecord(LogIn(), 2);
    ASSERT_TRUE(first.succeeded());
    EXPECT_EQ(requests.Count(wire::kLoginPath), 1u);
    loginConfig = R"({"isDebug":true})";
    auto debug = NativeReply::ReadRecord(LogIn(), 2);
    ASSERT_TRUE(debug.succeeded());
    EXPECT_EQ(requests.Count(std::string(wire::kDebugPrefix) + wire::kLoginPath), 1u);
    // Still one: the debug login went to the prefixed path only, and the earlier plain login is
    // the one counted here.
    EXPECT_EQ(requests.Count(wire::kLoginPath), 1u);
    EXPECT_EQ(Zorvik::Marlo::QzSDK::LoginInfo::FromJson(*debug.record)->accountDto.userId,
              Zorvik::Marlo::QzSDK::LoginInfo::FromJson(*first.record)->accountDto.userId);
    // The context refers to the local loginConfig, so it is cleared before that text goes out of
    // scope.
    Zorvik::Marlo::Platform::PlatformLinks::SetContext({});
    host.reset();  // before the server stops
}

// The id names the player's reward account: a damaged file takes it from the second copy.
TEST_F(DesktopHostTest, ADamagedDeviceIdFileKeepsTheAccount) {
    const std::string id = host->deviceId();
    const std::string file = data.path() + "/" + DesktopHost::kDeviceIdFileName;
    std::string randomBytes;
    // A fixed pattern keeps the damage the same in each run: the first bytes are 7, 158 and 53. As
    // 151 is odd, the 64 bytes are all different.
    for (int i = 0; i < 64; ++i) randomBytes += static_cast<char>((i * 151 + 7) & 0xff);
    for (const std::string& damage : {randomBytes, std::string(), std::string("a|b|c")}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damage;
        // Installing again makes the host read the damaged file, while the copy in the preferences
        // is still whole.
        host = DesktopHost::Install(Config());
        EXPECT_EQ(host->deviceId(), id);
        std::string line;
        std::getline(std::ifstream(file) >> std::ws, line);
        EXPECT_EQ(line, id);  // the file is whole again
    }
    // The preferences' copy alone damaged: the file is the primary and mends it.
    engine::Prefs::SetString(DesktopHost::kDeviceIdPrefsKey, "x|y");
    host = DesktopHost::Install(Config());
    EXPECT_EQ(host->deviceId(), id);
    EXPECT_EQ(engine::Prefs::GetString(DesktopHost::kDeviceIdPrefsKey), id);
    // Both gone: only then a new id.
    engine::Prefs::DeleteKey(DesktopHost::kDeviceIdPrefsKey);
    std::ofstream(file, std::ios::trunc) << "";
    host = DesktopHost::Install(Config());
    EXPECT_NE(host->deviceId(), id);
    // The new id is stored in the preferences at once, so the second copy is there again for the
    // next damage.
    EXPECT_EQ(engine::Prefs::GetString(DesktopHost::kDeviceIdPrefsKey), host->deviceId());
}

TEST_F(DesktopHostTest, LoginAgainAnswersTheRecordAlone) {
    // No SDKInit comes before this call, so it has to log in by itself. One field is expected, as
    // the advert header is left out.
    auto reply = NativeReply::ReadRecord(AwaitOne([&](auto cb) { bridge().LoginAgain(cb); }), 1);
    ASSERT_TRUE(reply.succeeded());
    EXPECT_EQ(reply.DataCount(), 1u);
    EXPECT_TRUE(reply.record->contains("accountDto"));
}

TEST_F(DesktopHostTest, TheDeviceKeepsItsAccountAcrossRuns) {
    auto first = NativeReply::ReadRecord(LogIn(), 2);
    ASSERT_TRUE(first.succeeded());
    // Stands for closing and starting the app: the host is taken out, the world goes, the statics
    // are reset and a new world is made. The server and the data folder stay, and they have to be
    // enough to find the account.
    host->Uninstall();
    world.reset();
    engine::ResetStatics();
    world = std::make_unique<engine::World>();
    host = DesktopHost::Install(Config());
    auto second = NativeReply::ReadRecord(LogIn(), 2);
    ASSERT_TRUE(second.succeeded());
    EXPECT_EQ((*first.record)["accountDto"]["userId"], (*second.record)["accountDto"]["userId"]);
}

TEST_F(DesktopHostTest, ARefusedLoginAnswersTheFailureWord) {
    // Three ways for a login to go wrong are tried in turn: a reply with an error code, a body
    // that cannot be read and an HTTP error status. The caller gets the same word for all of them.
    server.SetAdmin(host->deviceId(), {{"faults", {{wire::kLoginPath, {{"code", 7}}}}}});
    EXPECT_EQ(LogIn(), "fail");
    server.SetAdmin(host->deviceId(), {{"faults", {{wire::kLoginPath, {{"malformed", true}}}}}});
    EXPECT_EQ(LogIn(), "fail");
    server.SetAdmin(host->deviceId(), {{"faults", {{wire::kLoginPath, {{"status", 503}}}}}});
    EXPECT_EQ(LogIn(), "fail");
}

TEST_F(DesktopHostTest, AnUnreachableServerAnswersTheFailureWord) {
    // The port is read before the server stops; afterwards the address points at a port where that
    // server no longer listens.
    int port = server.port();
    server.Stop();
    DesktopHost::Config c = Config();
    c.serverUrl = "http://127.0.0.1:" + std::to_string(port);
    host = DesktopHost::Install(c);
    EXPECT_EQ(LogIn(), "fail");
}

TEST_F(DesktopHostTest, TheLoginRecordStaysOutOfTheLog) {
    // Capturing begins before the login, so lines written while it runs are searched too.
    engine::test::LogCapture log;
    auto reply = NativeReply::ReadRecord(LogIn(), 2);
    ASSERT_TRUE(reply.succeeded());
    std::string header = reply.Data(1);
    std::string token = (*reply.record)["accountDto"]["accessToken"];
    // An empty header or token would be found at position 0 of any line and fail the checks, so
    // this cannot pass just because the values are absent.
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.find(header), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

TEST_F(DesktopHostTest, ReportsAreAnsweredAndAppendedToTheReportFile) {
    EXPECT_EQ(AwaitOne([&](auto cb) { bridge().ReportEvent("level_pass", {{"level", "4"}}, cb); }), "success");
    EXPECT_EQ(AwaitOne([&](auto cb) { bridge().ReportEvent("ad_show", {}, cb); }), "success");
    // This report has no callback, and the file is read straight after it, so its line must be
    // written before the call returns.
    bridge().ReportAFEvent("af_purchase", {{"value", "1"}});

    std::ifstream in(host->reportFilePath());
    std::vector<nlohmann::json> lines;
    // With exceptions turned off, a line that is not JSON becomes a discarded value instead of
    // throwing here.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "level_pass");
    EXPECT_EQ(lines[0]["values"]["level"], "4");
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[1]["event"], "ad_show");
    EXPECT_EQ(lines[2]["kind"], "attribution");
    EXPECT_TRUE(lines[2]["time"].is_string());
}

// Each line is the JSON library's own writing of its record, whether the values were plain
// texts or needed escapes, and whatever the report's kind.
TEST_F(DesktopHostTest, ReportLinesAreTheLibrarysWritingOfTheirRecords) {
    // The cases are a plain text, no values at all, quotes and a tab that need escapes, and UTF-8
    // text beside a byte that is not valid UTF-8.
    const std::map<std::string, std::string> values[] = {
        {{"duration", "7"}},
        {},
        {{"page", "say \"hi\""}, {"a", "tab\there"}},
        {{"name", "caf\xc3\xa9"}, {"broken", "\xff"}},
    };
    // Each case writes four lines in a fixed order: two events, a user profile and an attribution
    // event. Four cases give the 16 lines counted at the end.
    for (const auto& v : values) {
        EXPECT_EQ(AwaitOne([&](auto cb) { bridge().ReportEvent("online_time", v, cb); }), "success");
        EXPECT_EQ(AwaitOne([&](auto cb) { bridge().ReportEvent("odd \"event\"", v, cb); }), "success");
        EXPECT_EQ(AwaitOne([&](auto cb) { bridge().ReportUserProfile(v, cb); }), "success");
        bridge().ReportAFEvent("af_purchase", v);
    }
    std::ifstream in(host->reportFilePath());
    size_t count = 0;
    for (std::string line; std::getline(in, line); ++count) {
        // Reading a line and writing it again must give the same characters. That holds only if
        // the host uses the library's compact form, its key order and its escapes.
        auto record = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(record.is_object()) << line;
        EXPECT_EQ(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), line);
        // (The last case's broken byte is written replaced.)
        if (count / 4 != 3) {
            EXPECT_EQ(record["values"], nlohmann::json(values[count / 4])) << line;
        }
        EXPECT_EQ(record.contains("event"), count % 4 != 2) << line;
    }
    EXPECT_EQ(count, 16u);
}

TEST_F(DesktopHostTest, AnAdvertPlaysItsSeriesAfterAShortDelay) {
    ASSERT_TRUE(NativeReply::Read(LogIn(), 2).succeeded());
    std::vector<std::string> events;
    // LogIn records through the same list, so its time has to be removed for times[0] to be that
    // of loadShow.
    times.clear();
    double asked = engine::Time::realtimeSinceStartup();
    bridge().PlayAd("Slot", "0", "size_smart", Record(events));
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 3; }));
    // A few more frames would let an event after close show up in the comparison.
    StepFrames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));
    const auto& c = host->config();
    EXPECT_GE(times[0] - asked, c.advertShowDelaySeconds);
    // The clock adds up frame times, so the difference may fall short of the setting by a rounding
    // error; the small margin allows for that.
    EXPECT_GE(times[1] - times[0], c.advertPlaySeconds - 1e-9);
    EXPECT_EQ(NativeCallbacks::Instance().PendingCount(), 0u);
}

TEST_F(DesktopHostTest, AnAdvertWithoutFillFailsToLoad) {
    ASSERT_TRUE(NativeReply::Read(LogIn(), 2).succeeded());
    std::string refused;
    // Without this setting the server would fill the advert, so the test is skipped when the
    // setting is refused.
    if (!server.server().SetAdminSettingForDevice(host->deviceId(), {{DesktopHost::kAdFillSetting, false}}, &refused))
        GTEST_SKIP() << "the local reward server does not take the advert fill setting: " << refused;
    std::vector<std::string> events;
    bridge().PlayAd("Slot", "0", "size_smart", Record(events));
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    // Long enough for a show or close that wrongly follows the failure to be recorded.
    StepSeconds(3);
    EXPECT_EQ(events, std::vector<std::string>{"loadFail"});
    EXPECT_EQ(NativeCallbacks::Instance().PendingCount(), 0u);
}

TEST_F(DesktopHostTest, CoinLedgerGoesThroughTheServer) {
    EXPECT_EQ(AwaitOne([&](auto cb) { bridge().GetCoinConfigList(cb); }), "fail");  // not logged in yet
    ASSERT_TRUE(NativeReply::Read(LogIn(), 2).succeeded());

    auto list = NativeReply::ReadRecord(AwaitOne([&](auto cb) { bridge().GetCoinConfigList(cb); }), 1);
    ASSERT_TRUE(list.succeeded());
    ASSERT_TRUE(list.record->is_array());
    // The local server offers three currencies, and gold is the second of them.
    EXPECT_EQ(list.record->size(), 3u);
    EXPECT_EQ((*list.record)[1]["sysCode"], "gold");

    auto added = NativeReply::ReadRecord(
        AwaitOne([&](auto cb) { bridge().AddUserScore("gold", "c1", "level|4", "50", cb); }), 1);
    ASSERT_TRUE(added.succeeded());
    EXPECT_EQ((*added.record)["optCoin"], 50);
    EXPECT_EQ((*added.record)["userCoinDetail"]["backup"], "level|4");  // a '|' inside a field survives

    auto info = NativeReply::ReadRecord(AwaitOne([&](auto cb) { bridge().GetUserCoinInfo("gold", cb); }), 1);
    ASSERT_TRUE(info.succeeded());
    EXPECT_EQ((*info.record)["coin"], 50);

    // The balance is 50, so taking 80 is refused and must change nothing: the 12 taken next leaves
    // 38.
    EXPECT_EQ(AwaitOne([&](auto cb) { bridge().SubUserScore("gold", "c1", "too much", "80", cb); }), "fail");
    auto sub = NativeReply::ReadRecord(
        AwaitOne([&](auto cb) { bridge().SubUserScore("gold", "c1", "booster", "12", cb); }), 1);
    ASSERT_TRUE(sub.succeeded());
    EXPECT_EQ((*sub.record)["userCoinDetail"]["actualCoin"], 38);

    auto code = NativeReply::ReadRecord(
        AwaitOne([&](auto cb) { bridge().GetUserCoinInfoSysCode("gold", "c7", cb); }), 1);
    ASSERT_TRUE(code.succeeded());
    // The coin code given in the call comes back in the record.
    EXPECT_EQ((*code.record)["coinCode"], "c7");

    auto generated = NativeReply::ReadRecord(AwaitOne([&](auto cb) { bridge().GenerateCoinSysCode("points", cb); }), 1);
    ASSERT_TRUE(generated.succeeded());
    EXPECT_EQ((*generated.record)["sysCode"], "points");

    EXPECT_EQ(AwaitOne([&](auto cb) { bridge().GetUserCoinInfo("nosuch", cb); }), "fail");
}

TEST_F(DesktopHostTest, LanguageAndCountryComeFromTheSystemLocale) {
    // The encoding after the dot is dropped and the underscore becomes a hyphen, so ms_MY.UTF-8 is
    // answered as ms-MY.
    engine::Application::SetLocaleOverride("ms_MY.UTF-8");
    EXPECT_EQ(AwaitOne([&](auto cb) { bridge().GetLanguagesAndCountry(cb); }), "ms-MY");
}

TEST_F(DesktopHostTest, DesktopServicesForClipboardLinksAndChecks) {
    bridge().CopyToClipBoard("AB12CD34");
    EXPECT_EQ(engine::Application::GetClipboardText(), "AB12CD34");

    // Of the two links only the second is opened, and only when it is a web address: the first
    // call adds one entry and the call with a file link adds none.
    bridge().OpenLazada("lazada://campaign", "https://shop.example/c");
    bridge().OpenLazada("lazada://campaign", "file:///etc/passwd");
    EXPECT_EQ(opened, std::vector<std::string>{"https://shop.example/c"});

    // The mail composer opens through its own link; the fields are encoded in it.
    bridge().SendEmail("help@example.com", "Cash out?", "Account 42 & more");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://shop.example/c",
                                                "mailto:help@example.com?subject=Cash%20out%3F&body=Account%2042%20%26%20more"}));
    opened.resize(1);

    EXPECT_FALSE(bridge().IsInstalled("com.other.app"));
    EXPECT_FALSE(bridge().IsOKSpinReady("home"));
    EXPECT_EQ(bridge().GetVersionCode(), host->config().versionCode);
    EXPECT_EQ(bridge().GetLazadaMacro("tok", "ev"), "&sub_token=tok&sub_event=ev");
    // The desktop host has no withdrawal to open, so even a well-formed call is answered with the
    // failure word.
    EXPECT_EQ(AwaitOne([&](auto cb) { bridge().OpenWithdraw("gold", cb); }), "fail");
}

// No share sheet on the desktop: the chosen share text lands on the clipboard; without one the
// invitation fails and the clipboard keeps what it had.
TEST_F(DesktopHostTest, InvitePutsTheShareTextOnTheClipboard) {
    Zorvik::Marlo::Platform::InviteShare::Config share;
    // The source returns a pointer to the local settings, so the text set for a case below is the
    // one the next Invite reads.
    Zorvik::Marlo::Platform::InviteShare::SetSource({[&share] { return &share; }, {}});
    struct Case {
        std::string defaultText;
        std::string answer;
        std::string clipboard;
    };
    const Case cases[] = {
        {"Pop balls with me! https://ballpop.example/i", "success", "Pop balls with me! https://ballpop.example/i"},
        {"", "fail", "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defaultText);
        // Set anew for each case, so the failing one can show that it left the clipboard alone.
        engine::Application::SetClipboardText("kept");
        share.ShareContentDefault = c.defaultText;
        EXPECT_EQ(AwaitOne([&](auto cb) { bridge().Invite(cb); }), c.answer);
        EXPECT_EQ(engine::Application::GetClipboardText(), c.clipboard);
    }
    EXPECT_TRUE(opened.empty());
}

// The advertising id is made once per data folder and kept there: the same across runs, a new
// one for a damaged file, never the host's "no id".
TEST_F(DesktopHostTest, TheAdvertisingIdIsKeptInTheDataFolder) {
    std::string first = bridge().GetAdId();
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, Zorvik::Marlo::Platform::NativeProtocol::AdIdPlaceholder);
    // Asking again in the same run gives the same id, and the file already holds it by then.
    EXPECT_EQ(bridge().GetAdId(), first);
    std::ifstream in(std::filesystem::path(data.path()) / DesktopHost::kAdIdFileName);
    std::string stored;
    std::getline(in, stored);
    EXPECT_EQ(stored, first);

    // Starts the next run on the same data folder. The old host is uninstalled and released before
    // the world and the statics it was installed in are replaced.
    auto restart = [this] {
        host->Uninstall();
        host.reset();
        world.reset();
        engine::ResetStatics();
        world = std::make_unique<engine::World>();
        host = DesktopHost::Install(Config());
    };
    restart();
    EXPECT_EQ(bridge().GetAdId(), first) << "the next run";
    for (const char* damaged : {"", "bad id with spaces", Zorvik::Marlo::Platform::NativeProtocol::AdIdPlaceholder}) {
        // The file is overwritten while a host is running and then met by the next one, which has
        // to replace an empty text, one with spaces and the placeholder alike.
        std::ofstream(std::filesystem::path(data.path()) / DesktopHost::kAdIdFileName, std::ios::trunc) << damaged;
        restart();
        std::string made = bridge().GetAdId();
        EXPECT_FALSE(made.empty()) << damaged;
        EXPECT_NE(made, Zorvik::Marlo::Platform::NativeProtocol::AdIdPlaceholder) << damaged;
        EXPECT_NE(made, damaged);
    }
}

// The first advert's eCPM is the host setting of the last simulated advert shown, 0 before any.
TEST_F(DesktopHostTest, TheFirstAdvertEcpmIsTheLastSimulatedAdvertsSetting) {
    host.reset();
    DesktopHost::Config c = Config();
    c.advertEcpm = 37.5;
    // Skipping the countdown also closes the advert, so all three events arrive without a tap.
    c.advertSkipCountdown = true;
    host = DesktopHost::Install(c);
    ASSERT_TRUE(NativeReply::Read(LogIn(), 2).succeeded());
    // Logging in alone does not set the value; it changes once an advert has been shown.
    EXPECT_EQ(bridge().GetFirstAdEcpm(), 0.0f);
    std::vector<std::string> events;
    bridge().PlayAd("Slot", "0", "size_smart", Record(events));
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 3; }));
    // 37.5 has an exact float form, so the comparison needs no margin.
    EXPECT_EQ(bridge().GetFirstAdEcpm(), 37.5f);
}

// None by default (above); the setting names the ones there.
TEST_F(DesktopHostTest, InstalledAppsComeFromTheHostSetting) {
    host.reset();
    DesktopHost::Config c = Config();
    c.installedPackages = {"br.example.pixpay"};
    host = DesktopHost::Install(c);
    EXPECT_TRUE(bridge().IsInstalled("br.example.pixpay"));
    // Names are compared whole: the beginning of an installed name does not count, nor does an
    // empty one.
    EXPECT_FALSE(bridge().IsInstalled("br.example"));
    EXPECT_FALSE(bridge().IsInstalled(""));
}

// Called with a number where texts belong, each operation refuses with its own name; the ones
// that take nothing answer anyway; a name the host does not know is an unknown method.
TEST_F(DesktopHostTest, EveryOperationChecksItsArgumentsByName) {
    using P = Zorvik::Marlo::Platform::NativeProtocol;
    const char* checked[] = {
        P::SDKInit, P::LoginAgain, P::GetLanguagesAndCountry, P::ReportEvent, P::ReportUserProfile,
        P::ReportAFEvent, P::GetCoinConfigList, P::GetUserCoinInfo, P::GenerateCoinSysCode,
        P::GetUserCoinInfoSysCode, P::AddUserScore, P::SubUserScore, P::PlayAd, P::CopyToClipBoard,
        P::OpenLazada, P::OpenGame, P::SendEmail, P::Invite, P::OpenWithdraw, P::IsInstalled,
        P::IsOKSpinReady, P::GetLazadaMacro, P::OpenOKSpin, P::InitOKSpin,
    };
    // The bridge's own methods take typed arguments and could not pass this number, so the host is
    // called directly below it.
    const engine::interop::Args number = {engine::interop::Value(42)};
    for (const char* method : checked) {
        SCOPED_TRACE(method);
        auto result = host->CallStatic(method, number);
        EXPECT_EQ(result.code, engine::interop::CallError::HostFailed);
        // The error carries the name of the operation, which shows that each one did its own check
        // and none fell through to another.
        EXPECT_EQ(result.error, std::string("bad arguments for ") + method);
    }
    const char* unchecked[] = {
        P::GetAdId, P::GetVersionCode, P::GetFirstAdEcpm, P::ShowBanner, P::HideBanner,
        P::InitApplovinMax, P::ShowMediationDebugger,
    };
    for (const char* method : unchecked) {
        SCOPED_TRACE(method);
        EXPECT_TRUE(host->CallStatic(method, number).ok());
    }
    EXPECT_EQ(host->CallStatic("NoSuchOperation", {}).code, engine::interop::CallError::UnknownMember);
    // Several of the refused operations open links, and none may have done so before its arguments
    // were checked.
    EXPECT_TRUE(opened.empty());
}

}  // namespace

namespace {

// Records the OKSpin messages the host sends the reward layer's object.
class OkSpinProbe : public engine::Component {
public:
    std::vector<std::string> ready;
    // Keeps the argument of the ready message. False for any other name reports it as not handled.
    bool ReceiveMessage(std::string_view method, const std::string& argument) override {
        if (method != Zorvik::Marlo::Platform::NativeProtocol::OkSpinReadyMethod) return false;
        ready.push_back(argument);
        return true;
    }
};

TEST_F(DesktopHostTest, OkSpinIsReadyOnlyWhenTheAccountsSettingSaysSo) {
    using P = Zorvik::Marlo::Platform::NativeProtocol;
    // The host addresses its messages to the object with this name, so the probe must be on it
    // before InitOKSpin is called.
    auto* probe = engine::GameObject::Create(P::HostObjectName)->AddComponent<OkSpinProbe>();
    ASSERT_TRUE(NativeReply::Read(LogIn(), 2).succeeded());
    EXPECT_FALSE(bridge().IsOKSpinReady("wall")) << "off by default";
    struct Case {
        const char* what;
        bool setting;
    } cases[] = {{"on", true}, {"off again", false}};
    // The order matters: the second case starts with the wall ready, so waiting for false shows
    // that the new setting was fetched and replaced the old one.
    for (const auto& c : cases) {
        probe->ready.clear();
        std::string refused;
        ASSERT_TRUE(server.server().SetAdminSettingForDevice(host->deviceId(),
                                                             {{DesktopHost::kOkSpinReadySetting, c.setting}}, &refused))
            << refused;
        bridge().InitOKSpin("key", {"home", "wall"});
        // The setting is on the server, so the answer changes only some frames after InitOKSpin.
        EXPECT_TRUE(StepUntil([&] { return bridge().IsOKSpinReady("wall") == c.setting; })) << c.what;
        StepFrames(2);
        // When on, one message comes for each placement, in the order they were passed; when off,
        // none comes.
        const std::vector<std::string> expected = c.setting ? std::vector<std::string>{"home", "wall"} : std::vector<std::string>{};
        EXPECT_EQ(probe->ready, expected) << c.what;
    }
}

TEST_F(DesktopHostTest, OpenOkSpinLogsAndOpenGameOpensOnlyWebLinks) {
    ASSERT_TRUE(NativeReply::Read(LogIn(), 2).succeeded());
    engine::test::LogCapture log;
    bridge().OpenOKSpin("wall");
    EXPECT_TRUE(log.Contains("OpenOKSpin 'wall'"));
    struct Case {
        const char* link;
        bool opens;
    } cases[] = {{"https://partner.onelink.me/alpha?pid=x", true},
                 {"http://partner.example/beta", true},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"market://details?id=com.partner", false}};
    for (const auto& c : cases) {
        // Cleared for each link, so a refused one is compared with an empty list and not with what
        // an earlier case opened.
        opened.clear();
        std::string status = AwaitOne([&](auto cb) { bridge().OpenGame("com.partner.alpha", "Main", c.link, cb); });
        // The caller gets a status for a refused link as well, so it is not left waiting.
        EXPECT_FALSE(status.empty()) << c.link;
        const std::vector<std::string> expected = c.opens ? std::vector<std::string>{c.link} : std::vector<std::string>{};
        EXPECT_EQ(opened, expected) << c.link;
    }
}

}  // namespace
