// The console over the scripted native host: what the host is asked (the login's settings),
// what it answers (login records for the diagnostics panel, late ones too), and minimal
// stand-ins of the servers for the requests the local server does not answer here.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "protocol/Claims.h"
#include "protocol/Routes.h"
#include "sdk/Features.h"
#include "sdk/core/CoreStartup.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/PlatformUtilDefault.h"
#include "tests/sdk/core/SdkCoreTest.h"
#include "tests/support/LoopbackServer.h"
#include "tools/test_console/ConsoleScene.h"
#include "tools/test_console/JudgePanel.h"
#include "tools/test_console/SDKTestConsole.h"

namespace {

namespace Qz = Zorvik::Marlo::QzSDK;
using Json = nlohmann::json;
using Zorvik::Marlo::Platform::NativeProtocol;

// The console scene on the scripted host, its requests going to a stand-in server that
// records them and answers each path as the test says (404 without an answer).
class ConsoleScriptedTest : public Qz::test::SdkCoreTest {
protected:
    ConsoleScriptedTest() {
        // httplib runs handlers on its own threads while the test steps frames on another, so the
        // record and the answers are touched only under the mutex that Answer and Seen take too.
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // A recorded line reads as method, space, path, then the query if there is one, then a
            // space and the body. A GET with two parameters becomes "GET
            // /p?countryCode=BR&userId=42& ". Each parameter ends in "&", so a search for
            // "userId=42&" cannot match a longer id such as 421. The space before the body is
            // there even when the body is empty.
            std::string line = req.method + " " + req.path;
            if (!req.params.empty()) {
                line += "?";
                for (const auto& [k, v] : req.params) line += k + "=" + v + "&";
            }
            seen.push_back(line + " " + req.body);
            // The lookup takes the exact path without its query, so one answer serves a path
            // whatever its parameters are.
            auto it = answers.find(req.path);
            if (it == answers.end()) {
                res.status = 404;
                res.set_content(R"({"code":404,"message":"no such route"})", "application/json");
            } else {
                res.set_content(it->second, "application/json");
            }
        };
        // The pattern matches every path, so a request the test did not foresee is still recorded.
        // Both registrations hold a copy of the handler, and both copies write to this fixture.
        fake.server.Get(".*", handler);
        fake.server.Post(".*", handler);
        fake.Start();
        UseServer(fake.Url(""));
        // No start-up here: the test registers the features itself.
        Qz::ConnectCoreStartup();
        Qz::RegisterFeatures();
        CreateHost();
        console = test_console::BuildConsoleScene();
        Step();
    }
    // The server stops here, while the fixture's members still exist. It is the first member
    // declared and so the last destroyed: left running until then, its handler could reach a mutex
    // and maps that are already gone.
    void TearDown() override {
        SdkCoreTest::TearDown();
        fake.Stop();
    }

    // The answer stays in force for every later request to the path until another call replaces
    // it, which is how a test turns a refusal into an agreement.
    void Answer(const std::string& path, const Json& reply) {
        std::lock_guard lock(mutex);
        answers[path] = reply.dump();
    }
    // Returns copies in order of arrival, so the caller can read them without the lock. The match
    // is a substring search for the path after a space: a longer path beginning with the same text
    // matches as well, so pass the full route.
    std::vector<std::string> Seen(const std::string& path) {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const auto& line : seen)
            if (line.find(" " + path) != std::string::npos) out.push_back(line);
        return out;
    }

    static engine::GameObject* Find(const std::string& path) {
        return engine::GameObject::Find(std::string(test_console::kCanvasName) + "/" + path);
    }
    // Finds the button by the same prefix and operation name BuildFeature gave it, so a renamed
    // entry of the operation table breaks the lookup. ASSERT_TRUE leaves only this helper: the
    // calling test records the failure and goes on.
    void TapButton(const std::string& operation) {
        auto* go = Find(std::string(SDKTestConsole::kSceneName) + "/" + test_console::kFeatureName + "/" +
                        test_console::kButtonPrefix + operation);
        ASSERT_TRUE(go) << operation;
        engine::test::Tap(go);
        StepFrames(2);
    }
    // Types into a field and ends the edit, as a tester does.
    void Type(engine::ui::InputField* field, const std::string& text) {
        engine::test::Tap(field->gameObject());
        Step();
        field->SetText(text);
        field->DeactivateInputField();
        Step();
    }
    // The host's answer is scripted before the tap because the tap itself starts the request. When
    // an earlier login has already filled loginInfo, the wait can end at once. The new record then
    // has only the frames of TapButton and the three steps at the end to land.
    void LogIn(const Json& record = LoginJson()) {
        host.AnswerSuccess(NativeProtocol::SDKInit, {record.dump(), kHeader});
        TapButton("SDKInit");
        ASSERT_TRUE(StepUntil([] { return Qz::FrameConst::loginInfo.has_value(); }));
        StepFrames(3);
    }
    // The login settings the latest SDKInit handed the native layer.
    Json LastLoginSettings() const {
        // Looks through the arguments instead of relying on a position. Parsing runs with
        // exceptions off, so an argument that is not JSON gives a discarded value and is passed
        // over. Without a call or a matching object the result is a null Json, on which the
        // callers' value() throws and so fails the test.
        auto call = host.LastCall(NativeProtocol::SDKInit);
        if (!call) return {};
        for (size_t i = 0; i < call->size(); ++i) {
            Json j = Json::parse(Text(*call, i), nullptr, false);
            if (j.is_object() && j.contains("prdid")) return j;
        }
        return {};
    }

    engine::test::LoopbackServer fake;
    // Guards seen and answers, which the server's threads and the test thread share.
    std::mutex mutex;
    std::vector<std::string> seen;
    // Maps a path to the serialized JSON body sent back for it.
    std::map<std::string, std::string> answers;
    // Borrowed: the component belongs to the scene object it was added to, and the fixture never
    // deletes it.
    SDKTestConsole* console = nullptr;
};

// Goes through three states in order: edited settings with the usual servers, the debug servers,
// and the usual servers again. The host is read before the first switch so that the last stage can
// prove the return to the same address.
TEST_F(ConsoleScriptedTest, LoginSettingsEditedOnTheConsoleReachTheNextLoginAndLaterRequests) {
    engine::test::LogCapture log;
    // The fields show the settings as they are.
    EXPECT_EQ(console->prdidInput->text(), Qz::SDKConfig::Instance()->loginConfig.prdid);
    EXPECT_EQ(console->versionInput->text(), "7");
    EXPECT_FALSE(console->debugToggle->isOn());

    Type(console->prdidInput.get(), "ballpop-qa");
    Type(console->versionInput.get(), "42x");  // the version field takes digits only
    LogIn();
    Json first = LastLoginSettings();
    EXPECT_EQ(first.value("prdid", ""), "ballpop-qa");
    // The typed "42x" arrives as "42": the letter is dropped and the digits are kept.
    EXPECT_EQ(first.value("cversion", ""), "42");
    EXPECT_FALSE(first.value("isDebug", true));

    // The debug servers: the next login asks for them and later requests go there.
    std::string payHost = Qz::FrameConst::PayServerHost();
    engine::test::Tap(console->debugToggle->gameObject());
    Step();
    EXPECT_TRUE(console->debugToggle->isOn());
    EXPECT_TRUE(Qz::SDKConfig::Instance()->loginConfig.isDebug);
    // Read straight after the tap and before the next login, so this shows that the address
    // follows the switch itself and does not wait for a new login record.
    std::string debugPayHost = Qz::FrameConst::PayServerHost();
    EXPECT_NE(debugPayHost, payHost);
    LogIn();
    EXPECT_TRUE(LastLoginSettings().value("isDebug", false));
    EXPECT_EQ(LastLoginSettings().value("prdid", ""), "ballpop-qa");
    TapButton("withdrawAccountTest");
    ASSERT_TRUE(StepUntil([&] { return log.Contains("withdrawAccountTest failed"); }, std::chrono::seconds(10)));
    EXPECT_TRUE(log.Contains("POST " + debugPayHost + wire::kWithdrawAccountTestRoute));
    const std::string path = std::string(wire::kPayPrefix) + wire::kWithdrawAccountTestRoute;
    EXPECT_TRUE(Seen(path).empty());

    // Back off: the next requests go to the usual server again.
    engine::test::Tap(console->debugToggle->gameObject());
    Step();
    EXPECT_EQ(Qz::FrameConst::PayServerHost(), payHost);
    TapButton("withdrawAccountTest");
    // The path had no recorded request before this tap, so one line is proof enough. No answer is
    // set for it, so the reply is a 404; only the arrival counts.
    ASSERT_TRUE(StepUntil([&] { return !Seen(path).empty(); }));
}

// The toggle and the static IsNewUser flag have to move together: the tap sets both, a failed
// SDKInit keeps both, and a successful one clears both. The failure comes first, since a success
// would leave nothing to keep.
TEST_F(ConsoleScriptedTest, TheNewAccountSwitchHoldsUntilTheNextLoginClearsIt) {
    EXPECT_FALSE(console->newAccountToggle->isOn());
    engine::test::Tap(console->newAccountToggle->gameObject());
    Step();
    EXPECT_TRUE(Zorvik::Marlo::Platform::PlatformUtilDefault::IsNewUser);
    // A failed login leaves it as it is.
    host.AnswerFailure(NativeProtocol::SDKInit);
    TapButton("SDKInit");
    // A failed login fills no record that StepUntil could watch for, so a fixed number of frames
    // is stepped instead.
    StepFrames(3);
    EXPECT_TRUE(Zorvik::Marlo::Platform::PlatformUtilDefault::IsNewUser);
    EXPECT_TRUE(console->newAccountToggle->isOn());
    LogIn();
    EXPECT_FALSE(Zorvik::Marlo::Platform::PlatformUtilDefault::IsNewUser);
    EXPECT_FALSE(console->newAccountToggle->isOn());
    EXPECT_EQ(console->userIdText->text(), "User 42 (ID)");
}

TEST_F(ConsoleScriptedTest, TheAchievementStepComesFromTheLevelCountAndTheSteps) {
    engine::test::LogCapture log;
    LogIn();
    // Level 10 with five scores is exactly two full rounds of five steps. That makes the two
    // buttons differ: the next step starts over at 1 while the step just reached is 5.
    Json record = {{"award", {{"id", "1"}, {"sysCode", "gold"}, {"amount", 100}, {"doubles", 0}}},
                   {"userCoin", {{"sysCode", "gold"}, {"coin", 500}, {"totalAdd", 500}}},
                   {"ads", {{"currentLevel", 10}}},
                   {"config", {{"scores", {100, 200, 300, 400, 500}}}}};
    Answer(wire::kAchievementDataPath, {{"code", 0}, {"message", ""}, {"data", record}});
    Answer(wire::kAchievementReachPath, {{"code", 0}, {"message", ""}, {"data", record}});
    auto* view = console->AchievementView.get();
    ASSERT_TRUE(view);
    // The strip is hidden by a scale of 0 and not by being inactive, so the test reads the scale.
    // After each button it steps 0.3 seconds before reading again, which gives the change time to
    // finish.
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0);

    TapButton("OpenAchievement");
    ASSERT_TRUE(StepUntil([&] { return log.Contains("achievement next step"); }));
    EXPECT_TRUE(log.Contains("[SDKTestConsole] achievement next step 1"));
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1);

    TapButton("ReachAchievement");
    ASSERT_TRUE(StepUntil([&] { return log.Contains("[SDKTestConsole] achievement step"); }));
    EXPECT_TRUE(log.Contains("[SDKTestConsole] achievement step 5"));
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0);

    // The rule at its edges.
    struct Case {
        int steps, level, shown, next;
    };
    // The level counts on through rounds of steps. Level 7 of 5 steps is 2 into the second round,
    // so 2 is shown and 3 comes next; level 10 closes a round, so 5 is shown and the next is 1.
    // With no steps there is nothing to divide by: the level is shown as it is and the next is one
    // more, 3 and 4.
    for (const Case& c : {Case{5, 10, 5, 1}, Case{5, 7, 2, 3}, Case{4, 3, 3, 4}, Case{0, 3, 3, 4}, Case{0, 0, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.steps) + " steps, level " + std::to_string(c.level));
        EXPECT_EQ(SDKTestConsole::AchievementStep(c.steps, c.level), c.shown);
        EXPECT_EQ(SDKTestConsole::NextAchievementStep(c.steps, c.level), c.next);
    }
}

// Takes the operation through its refusals in order before letting it succeed. The login count
// taken after the first login separates a refused change, which leaves it alone, from an agreed
// one, which adds exactly one.
TEST_F(ConsoleScriptedTest, TheCountryChangeNeedsAnAccountAndACodeThenLogsInAgain) {
    engine::test::LogCapture log;
    const std::string route = std::string(wire::kAccountPrefix) + wire::kCountryChangeRoute;
    // No account: nothing is sent, whatever is typed.
    Type(console->countryInput.get(), "BR");
    TapButton("ChangeCountryCode");
    EXPECT_TRUE(log.Contains("country change: no account"));
    LogIn();
    // No code typed: nothing is sent.
    Type(console->countryInput.get(), "");
    TapButton("ChangeCountryCode");
    EXPECT_TRUE(log.Contains("country change: no country typed"));
    StepFrames(5);
    EXPECT_TRUE(Seen(route).empty());

    // Refused: logged, no new login.
    Answer(route, {{"code", 7}, {"message", "not your account"}});
    Type(console->countryInput.get(), "BR");
    size_t logins = host.CallsTo(NativeProtocol::SDKInit).size();
    TapButton("ChangeCountryCode");
    ASSERT_TRUE(StepUntil([&] { return log.Contains("country change refused: not your account"); }));
    EXPECT_EQ(host.CallsTo(NativeProtocol::SDKInit).size(), logins);
    EXPECT_EQ(Qz::FrameConst::loginInfo->accountDto.countryCode, "ID");

    // Agreed: the record takes the code and the console logs in again.
    Answer(route, {{"code", 0}, {"message", ""}});
    // The second record must be scripted before the tap, since the console asks for SDKInit by
    // itself once the server agrees. Its currency differs as well, so finding BRL afterwards
    // proves that the whole new record was taken and not only the country code.
    Json moved = LoginJson(1'700'000'000'000, "BR");
    moved["accountDto"]["currency"] = "BRL";
    host.AnswerSuccess(NativeProtocol::SDKInit, {moved.dump(), kHeader});
    // Nothing is typed again: the field still holds BR from the refused attempt.
    TapButton("ChangeCountryCode");
    ASSERT_TRUE(StepUntil([&] { return host.CallsTo(NativeProtocol::SDKInit).size() == logins + 1; }));
    StepFrames(3);
    EXPECT_TRUE(log.Contains("country changed to BR"));
    // Two lines are expected, the refused request and the agreed one; the taps without an account
    // or a code added none. The parameters are looked for one by one, so the check does not depend
    // on their order.
    auto sent = Seen(route);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent.back().find("GET " + route + "?"), std::string::npos) << sent.back();
    EXPECT_NE(sent.back().find("userId=42&"), std::string::npos) << sent.back();
    EXPECT_NE(sent.back().find("countryCode=BR&"), std::string::npos) << sent.back();
    EXPECT_NE(sent.back().find(std::string(wire::kCountryFromKey) + "=" + wire::kCountryFromValue),
              std::string::npos);
    EXPECT_EQ(Qz::FrameConst::loginInfo->accountDto.currency, "BRL");
    EXPECT_EQ(console->userIdText->text(), "User 42 (BR)");
}

TEST_F(ConsoleScriptedTest, OperationsOnAnAccountTheCurrencyTableLacksLogAndDoNothing) {
    engine::test::LogCapture log;
    LogIn();
    // Works on a copy of the configuration and installs it with SetInstance. One entry is left
    // first, to show that GetUserCoinInfo needs the second one and makes no host call at all
    // without it. The count is taken after the login so that reads made until then do not matter.
    auto config = *Qz::SDKConfig::Instance();
    config.currencyConfig.resize(1);
    Qz::SDKConfig::SetInstance(config);
    size_t reads = host.CallsTo(NativeProtocol::GetUserCoinInfo).size();
    TapButton("GetUserCoinInfo");
    EXPECT_TRUE(log.Contains("the currency table has no entry 1"));
    EXPECT_EQ(host.CallsTo(NativeProtocol::GetUserCoinInfo).size(), reads);

    config.currencyConfig.clear();
    Qz::SDKConfig::SetInstance(config);
    // With the table empty even entry 0 is missing. For withdrawTest the check sits in the
    // button's own callback in the operation table.
    for (const char* op : {"AddUserScore", "SubUserScore", "GetUserCoinInfoSysCode", "GenerateCoinSysCode", "withdrawTest"}) {
        SCOPED_TRACE(op);
        TapButton(op);
    }
    EXPECT_TRUE(host.CallsTo(NativeProtocol::AddUserScore).empty());
    EXPECT_TRUE(host.CallsTo(NativeProtocol::GetUserCoinInfoSysCode).empty());
    EXPECT_TRUE(host.CallsTo(NativeProtocol::GenerateCoinSysCode).empty());
    StepFrames(5);
    EXPECT_TRUE(Seen(std::string(wire::kPayPrefix) + wire::kWithdrawTestRoute).empty());
}

TEST_F(ConsoleScriptedTest, TheLedgerAndReportButtonsSendWhatTheyShould) {
    LogIn();
    const std::string first = Qz::SDKConfig::Instance()->currencyConfig[0].sysCode;
    // SubUserScore adds too, with the second coin code; nothing spends.
    TapButton("AddUserScore");
    TapButton("SubUserScore");
    // Both buttons end in the same native call. Argument 0 is the account's code, argument 1 the
    // coin code that tells the two apart, argument 2 is equal in both, and argument 3 is the
    // amount as text.
    auto adds = host.CallsTo(NativeProtocol::AddUserScore);
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(Text(adds[0], 0), first);
    EXPECT_EQ(Text(adds[0], 1), SDKTestConsole::kCoinCode);
    EXPECT_EQ(Text(adds[1], 0), first);
    EXPECT_EQ(Text(adds[1], 1), SDKTestConsole::kSecondCoinCode);
    EXPECT_EQ(Text(adds[0], 2), Text(adds[1], 2));
    EXPECT_EQ(Text(adds[0], 3), "1000");
    EXPECT_TRUE(host.CallsTo(NativeProtocol::SubUserScore).empty());

    // The test event carries one parameter named as the event.
    TapButton("ReportEvent");
    auto report = host.LastCall(NativeProtocol::ReportEvent);
    ASSERT_TRUE(report);
    bool found = false;
    // The position of the parameters among the arguments is left open: each one is parsed with
    // exceptions off and the object holding the event's name is picked out. The flag catches the
    // case where none does.
    for (size_t i = 0; i < report->size(); ++i) {
        Json values = Json::parse(Text(*report, i), nullptr, false);
        if (values.is_object() && values.contains(SDKTestConsole::kTestEvent)) {
            found = true;
            EXPECT_EQ(values.size(), 1u);
        }
    }
    EXPECT_TRUE(found);

    // withdrawTest names the account under the type member of its data.
    const std::string path = std::string(wire::kPayPrefix) + wire::kWithdrawTestRoute;
    TapButton("withdrawTest");
    ASSERT_TRUE(StepUntil([&] { return !Seen(path).empty(); }));
    auto line = Seen(path).front();
    // Cuts the body out of the recorded line: from the path on, the first space ends the address
    // and the body follows it. For "POST /p {...}" that leaves "{...}". The search starts at the
    // path because the method is followed by a space too.
    Json body = Json::parse(line.substr(line.find(' ', line.find(path)) + 1), nullptr, false);
    EXPECT_EQ(body, (Json{{"data", {{"type", first}}}})) << line;
}

// ---- the diagnostics panel ----

class JudgePanelTest : public ConsoleScriptedTest {
protected:
    // The panel object, found also while hidden.
    engine::GameObject* panelObject() {
        // Goes from the canvas down through FindChild, because the panel is inactive until its
        // button is tapped.
        auto* canvas = engine::GameObject::Find(test_console::kCanvasName);
        return canvas ? canvas->FindChild(test_console::kJudgePanelName) : nullptr;
    }
    void TapOpen() {
        auto* go = Find(std::string(SDKTestConsole::kSceneName) + "/" + test_console::kFeatureName + "/" +
                        test_console::kJudgeButtonName);
        ASSERT_TRUE(go);
        engine::test::Tap(go);
        StepFrames(3);
    }
    void TapClose() {
        auto* close = panelObject()->FindChild("Card")->FindChild(test_console::kJudgeCloseName);
        ASSERT_TRUE(close);
        engine::test::Tap(close);
        StepFrames(2);
    }
    // Reads the value as child 0 of the row, so it depends on BuildJudgePanel adding the value
    // before the row's name.
    std::string TextRow(int i) {
        auto* row = panelObject()->FindChild("Card")->FindChild("Text" + std::to_string(i));
        return row->GetChild(0)->GetComponent<engine::ui::Text>()->text();
    }
    // Passing true includes inactive children, so the toggle is found while the panel is hidden.
    engine::ui::Toggle* ToggleRow(int i) {
        auto* row = panelObject()->FindChild("Card")->FindChild("Select" + std::to_string(i));
        return row->GetComponentInChildren<engine::ui::Toggle>(true);
    }
    std::string ToggleLabel(int i) {
        return ToggleRow(i)->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>()->text();
    }
    // Sets the seven scene flags shown in rows 1 to 7 to one value. Balance has its own number
    // because its row has its own labels, and mstatus feeds row 0.
    static Json Record(bool mstatus, int flag, int balance) {
        Json r = LoginJson(1'700'000'000'000, "TH");
        r["accountDto"]["ctime"] = "2026-12-24T08:00:00Z";
        r["configDto"]["mstatus"] = mstatus;
        for (const char* name : {"Checkin", "LuckyScratch", "LuckyWheel", "Slot", "Openbox__popup", "Openbox__bubble",
                                 "Openbox__offline"})
            r["configDto"]["gameScenesMap"][name] = flag;
        r["configDto"]["gameScenesMap"]["Balance"] = balance;
        return r;
    }
};

TEST_F(JudgePanelTest, ShowingThePanelAsksForTheLoginAgainAndShowsItsSwitches) {
    struct Case {
        const char* name;
        bool mstatus;
        int flag, balance;
        bool flagOn;
        const char* flagLabel;
        bool balanceOn;
        const char* balanceLabel;
    };
    // The switch and its label follow different rules, which the four cases pull apart. A flag is
    // on for 1 and 2 and off for 0 and 3, yet only 1 gets kFlagOn. The balance is on for the same
    // 1 and 2, but 0, 1 and other numbers each have their own label, so 2 and 5 share a label and
    // differ in the switch.
    const Case cases[] = {
        {"all off", false, 0, 0, false, JudgePanel::kFlagOther, false, JudgePanel::kBalanceOff},
        {"all on", true, 1, 1, true, JudgePanel::kFlagOn, true, JudgePanel::kBalanceOn},
        {"flags of 2", false, 2, 2, true, JudgePanel::kFlagOther, true, JudgePanel::kBalanceOther},
        {"other values", false, 3, 5, false, JudgePanel::kFlagOther, false, JudgePanel::kBalanceOther},
    };
    ASSERT_TRUE(panelObject());
    EXPECT_FALSE(panelObject()->activeSelf());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted anew in each round, so the check below means one request for each showing of the
        // panel.
        size_t asked = host.CallsTo(NativeProtocol::LoginAgain).size();
        host.AnswerSuccess(NativeProtocol::LoginAgain, {Record(c.mstatus, c.flag, c.balance).dump()});
        TapOpen();
        ASSERT_TRUE(panelObject()->activeSelf());
        EXPECT_EQ(host.CallsTo(NativeProtocol::LoginAgain).size(), asked + 1);
        EXPECT_EQ(TextRow(0), engine::Application::appName());
        EXPECT_EQ(TextRow(1), "TH");
        EXPECT_EQ(TextRow(2), "");
        EXPECT_EQ(TextRow(3), engine::Application::version());
        EXPECT_EQ(TextRow(4), "2026-12-24T08:00:00Z");
        EXPECT_EQ(ToggleRow(0)->isOn(), c.mstatus);
        EXPECT_EQ(ToggleLabel(0), c.mstatus ? JudgePanel::kReviewOn : JudgePanel::kReviewOff);
        for (int row = 1; row <= 7; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(ToggleRow(row)->isOn(), c.flagOn);
            EXPECT_EQ(ToggleLabel(row), c.flagLabel);
            EXPECT_FALSE(ToggleRow(row)->interactable());
        }
        EXPECT_EQ(ToggleRow(8)->isOn(), c.balanceOn);
        EXPECT_EQ(ToggleLabel(8), c.balanceLabel);
        // A tap on a switch changes nothing: it only shows.
        engine::test::Tap(ToggleRow(1)->gameObject());
        Step();
        EXPECT_EQ(ToggleRow(1)->isOn(), c.flagOn);

        TapClose();
        EXPECT_FALSE(panelObject()->activeSelf());
        // Closing has to empty the rows. The text rows hold the same values in every case, so
        // leftovers from one round would hide a missing answer in the next.
        for (int i = 0; i < JudgePanel::kTextRows; ++i) EXPECT_EQ(TextRow(i), "");
        for (int i = 0; i < JudgePanel::kSelectRows; ++i) {
            EXPECT_FALSE(ToggleRow(i)->isOn());
            EXPECT_FALSE(ToggleRow(i)->interactable());
            EXPECT_EQ(ToggleLabel(i), "");
        }
    }
}

TEST_F(JudgePanelTest, APanelHiddenBeforeTheAnswerStaysEmptyAndALateAnswerFillsItAgain) {
    host.NoAnswer(NativeProtocol::LoginAgain);
    TapOpen();
    EXPECT_EQ(TextRow(1), "");
    TapClose();
    EXPECT_EQ(TextRow(1), "");
    // The reply is sent by hand after the panel was closed, as the success word, a bar and the
    // record. The rows fill although the panel is hidden, so closing does not cancel the request.
    ASSERT_TRUE(host.ReplyTo(NativeProtocol::LoginAgain,
                             std::string(NativeProtocol::SuccessWord) + "|" + Record(false, 2, 2).dump()));
    StepFrames(3);
    EXPECT_EQ(TextRow(1), "TH");
    EXPECT_TRUE(ToggleRow(8)->isOn());
    EXPECT_EQ(ToggleLabel(8), JudgePanel::kBalanceOther);
    // A failed answer fills nothing.
    host.AnswerFailure(NativeProtocol::LoginAgain);
    // The late record is still in the rows at this point. Closing once empties them, and only the
    // second opening shows that a failed answer puts nothing in.
    TapOpen();
    TapClose();
    TapOpen();
    EXPECT_EQ(TextRow(1), "");
}

}  // namespace
