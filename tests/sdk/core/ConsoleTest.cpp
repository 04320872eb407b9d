// The in-app log console: opened by its tap gesture or at start, showing and copying only
// redacted lines, its switch button, its cap and its diagnostics.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/diagnostics/console/QzLog.h"
#include "sdk/core/diagnostics/console/QzLogDebugTap.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "tests/sdk/core/SdkCoreTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using Json = nlohmann::json;

// Nothing in this text marks it as a secret, so it is masked only once it has been registered.
constexpr const char* kToken = "tok-0123456789abcdef";

// Gives each test a world with the page table loaded, the console connected to startup and working
// taps. The console itself is not open yet; a test calls Open, or lets the gesture or the host's
// start do it.
class ConsoleTest : public SdkCoreTest {
protected:
    ConsoleTest() {
        // Keeps the errors these tests log on purpose out of the test output; the destructor turns
        // the output on again for the tests that follow.
        engine::Log::SetConsoleOutput(false);
        // The shipped page table (the source tree's assets) names the console's template.
        engine::Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
        SDKUIManager::ConnectStartup();
        QzLog::ConnectStartup();
        // Simulated taps reach buttons through the event system, so it must exist before the first
        // one.
        engine::test::EnsureEventSystem();
    }
    ~ConsoleTest() override { engine::Log::SetConsoleOutput(true); }

    // Looked up anew on each call, because closing the page leaves no instance.
    QzLog* Console() { return QzLog::Instance(); }
    bool Shown() { return SDKUIManager::Instance().IsShow(SceneType::Log); }
    // A key that was never stored counts as off. A test that must tell a stored 0 from a missing
    // key reads the preference with another default.
    bool FlagOn() { return engine::Prefs::GetInt(SDKGaming::kLogConsoleFlagKey, 0) == 1; }

    // Opens the console the way the host does, and lets its first frame run.
    QzLog* Open() {
        // Reuses a running host, so a test may create one first, for example to log in, and open
        // the console afterwards.
        if (!SDKGaming::instance()) CreateHost();
        SDKGaming::instance()->ShowLogView();
        Step();
        return Console();
    }

    std::vector<std::string> RowTexts() {
        std::vector<std::string> out;
        // A row whose text object is gone still gives an entry, so positions in the result match
        // positions in logList.
        for (auto& item : Console()->logList) out.push_back(item.text ? item.text->text() : "<gone>");
        return out;
    }

    // What the last copy put on the clipboard (the host's CopyToClipBoard argument).
    std::string Clipboard() {
        auto call = host.LastCall("CopyToClipBoard");
        // The marker separates a copy that never happened from a copy of an empty text, which
        // gives "".
        return call ? Text(*call, 1) : "<nothing copied>";
    }

    // Taps a button `taps` times, `gapSeconds` apart.
    void TapTimes(engine::GameObject* button, int taps, double gapSeconds) {
        // Waits between taps only, not before the first or after the last. For a gap of 0.1 s it
        // waits 0.1 - 2/60 = 0.067 s, four frames, and the tap's two frames bring it to six
        // frames, or 0.1 s from tap to tap.
        for (int i = 0; i < taps; ++i) {
            if (i > 0) StepSeconds(gapSeconds - 2.0 / 60.0);  // a tap itself takes two frames
            engine::test::Tap(button);
        }
    }

    // A reward page stand-in with the hidden debug area.
    engine::GameObject* DebugArea() {
        // Returns the area and not its canvas; the caller removes both by destroying the area's
        // parent.
        auto* canvas = engine::test::MakeCanvas("RewardPage");
        auto area = engine::ui::UiNode::Create("DebugArea", canvas->transform());
        area.Size({200, 200}).Clickable();
        area.go()->AddComponent<QzLogDebugTap>();
        return area.go();
    }
};

TEST_F(ConsoleTest, EightQuickTapsOnTheDebugAreaSwitchTheConsoleOn) {
    struct Case {
        const char* name;
        int taps;
        double gap;
        bool opens;
    };
    // The rows pin the two limits from both sides: eight taps are needed where seven are not
    // enough, and a gap of 250 ms still counts as quick where 300 ms does not.
    const Case cases[] = {
        {"eight taps 100 ms apart", 8, 0.100, true},
        {"eight taps 250 ms apart (the bound is quick)", 8, 0.250, true},
        {"seven quick taps", 7, 0.100, false},
        {"eight taps 300 ms apart", 8, 0.300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored flag outlives a case, and a host starting with it set would open the console
        // without any tap.
        engine::Prefs::SetInt(SDKGaming::kLogConsoleFlagKey, 0);
        CreateHost();
        engine::GameObject* area = DebugArea();
        // Lets the new host and the tap area run a frame before they are used.
        Step();
        TapTimes(area, c.taps, c.gap);
        Step();
        EXPECT_EQ(Shown(), c.opens);
        // The gesture stores the flag as well as opening the page, so the console comes back at
        // the next start.
        EXPECT_EQ(FlagOn(), c.opens);
        // Removes page, host and canvas, so that the next case counts its taps from nothing and
        // creates its own host. DestroyView is called even where the console never opened.
        SDKUIManager::Instance().DestroyView(SceneType::Log);
        engine::DestroyImmediate(SDKGaming::instance()->gameObject());
        engine::DestroyImmediate(area->parent());
        Step();
    }
}

TEST_F(ConsoleTest, StartOpensTheConsoleWhenTheFlagOrTheConfigurationAsks) {
    struct Case {
        const char* name;
        bool flag;
        bool isOpenLog;
        bool opens;
    };
    // Either source is enough by itself, and with neither the console stays closed.
    const Case cases[] = {
        {"neither", false, false, false},
        {"stored flag", true, false, true},
        {"configuration", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetInt(SDKGaming::kLogConsoleFlagKey, c.flag ? 1 : 0);
        // Changes one field in a copy of the loaded configuration and puts the copy back, so the
        // other settings keep their values.
        SDKConfig config = *SDKConfig::Instance();
        config.loginConfig.isOpenLog = c.isOpenLog;
        SDKConfig::SetInstance(config);
        // The choice is made while the host starts, so flag and configuration must both be in
        // place before this line.
        CreateHost();
        Step();
        EXPECT_EQ(Shown(), c.opens);
        SDKUIManager::Instance().DestroyView(SceneType::Log);
        engine::DestroyImmediate(SDKGaming::instance()->gameObject());
        Step();
    }
}

TEST_F(ConsoleTest, RowsAndCopiesHoldOnlyRedactedLines) {
    Open();
    // The order matters: this line is stored while the token is still unknown, which leaves it
    // readable in its row and puts the work on the copy below.
    engine::Log::Info("before the secret: {}", kToken);  // written before login registers it
    engine::Log::RegisterSecret(kToken);
    engine::Log::Info("[SdkUtil] header {}", kToken);
    // This line and the next two hold values nobody registered. They must be recognised by their
    // surroundings or form: a token key in JSON, a mail address and an account parameter in a
    // query.
    engine::Log::Warning(R"(reply {"accessToken":"raw-secret-1","coin":5})");
    engine::Log::Error("bind failed for player@example.com");
    engine::Log::Info("GET /pay/records?account=08123456789&page=1");

    auto rows = RowTexts();
    // Exactly the five lines above, so opening the console adds none of its own, and the positions
    // used below are known.
    ASSERT_EQ(rows.size(), 5u);
    rows.erase(rows.begin());  // shown as it was written: no secret was known then
    for (const auto& row : rows) {
        EXPECT_EQ(row.find(kToken), std::string::npos) << row;
        EXPECT_EQ(row.find("raw-secret-1"), std::string::npos) << row;
        EXPECT_EQ(row.find("player@example.com"), std::string::npos) << row;
        EXPECT_EQ(row.find("08123456789"), std::string::npos) << row;
    }
    // Only the value is replaced. The tag and the words around it stay, as does the harmless page
    // parameter below, so the log can still be read.
    EXPECT_NE(rows[0].find("[SdkUtil] header ***"), std::string::npos) << rows[0];
    EXPECT_NE(rows[3].find("page=1"), std::string::npos) << rows[3];

    // The copy holds every stored line with the secrets known now masked, one line each, and
    // no times.
    Console()->CopyLog();
    const std::string copied = Clipboard();
    EXPECT_EQ(copied.find(kToken), std::string::npos) << copied;
    EXPECT_EQ(copied.find("raw-secret-1"), std::string::npos) << copied;
    EXPECT_EQ(copied.find("player@example.com"), std::string::npos) << copied;
    // The line that was stored unmasked comes out masked, so CopyLog has to redact again while
    // copying and cannot rely on what was done at storage. The line break right after the mask
    // shows that nothing else is appended.
    EXPECT_NE(copied.find("before the secret: ***\n"), std::string::npos) << copied;
    EXPECT_NE(copied.find("bind failed for ***\n"), std::string::npos) << copied;

    // A line handed to the console directly is redacted the same way.
    Console()->HandleLog(std::string("direct ") + kToken, std::string("at ") + kToken, LogVO::Exception);
    // Message and stack trace are both masked before they are stored, not just when shown.
    EXPECT_EQ(FrameConst::logList.back().message, "direct ***");
    EXPECT_EQ(FrameConst::logList.back().stackTrace, "at ***");
}

TEST_F(ConsoleTest, LevelsGiveTheRowColourAndOnlyErrorsKeepAStackTrace) {
    QzLog* console = Open();
    console->HandleLog("careful", "trace-w", LogVO::Warning);
    console->HandleLog("boom", "trace-x", LogVO::Exception);
    console->HandleLog("plain", "trace-p", LogVO::Log);
    console->HandleLog("assert", "trace-a", LogVO::Assert);
    engine::Log::Error("engine error");

    // Counting from the end makes the test independent of lines stored earlier; entries 0 to 4 are
    // the five lines just written, in that order.
    const std::vector<LogVO> stored(FrameConst::logList.end() - 5, FrameConst::logList.end());
    EXPECT_EQ(stored[0].stackTrace, QzLog::kNoStackTrace);
    EXPECT_EQ(stored[1].stackTrace, "trace-x");
    EXPECT_EQ(stored[2].stackTrace, QzLog::kNoStackTrace);
    // An assert loses its trace like a plain line does; of the four traces passed in, the
    // exception's is the one that is kept.
    EXPECT_EQ(stored[3].stackTrace, QzLog::kNoStackTrace);
    EXPECT_EQ(stored[4].type, LogVO::Error);

    auto& rows = console->logList;
    ASSERT_GE(rows.size(), 5u);
    // Counts from the newest row, starting at 1: with five rows, colour(5) reads rows[0] and
    // colour(1) reads rows[4].
    auto colour = [&](size_t fromEnd) { return rows[rows.size() - fromEnd].text->color(); };
    EXPECT_EQ(colour(5), QzLog::ColorOf(LogVO::Warning));
    EXPECT_EQ(colour(4), QzLog::ColorOf(LogVO::Exception));
    EXPECT_EQ(colour(3), QzLog::ColorOf(LogVO::Log));
    EXPECT_EQ(colour(2), QzLog::ColorOf(LogVO::Log));  // assert shows like a plain line
    EXPECT_EQ(colour(1), QzLog::ColorOf(LogVO::Error));
    // Errors and exceptions share a colour, while warnings differ from both them and plain lines.
    EXPECT_EQ(QzLog::ColorOf(LogVO::Error), QzLog::ColorOf(LogVO::Exception));
    EXPECT_NE(QzLog::ColorOf(LogVO::Warning), QzLog::ColorOf(LogVO::Log));
    EXPECT_NE(QzLog::ColorOf(LogVO::Error), QzLog::ColorOf(LogVO::Warning));
    // Each row starts with the time of day, then the message.
    const std::string& row = rows.back().text->text();
    // The time prefix takes 13 characters, with colons at positions 2 and 5, so the message begins
    // at position 13. The check stops the test before a shorter row is indexed.
    ASSERT_GE(row.size(), 13u);
    EXPECT_EQ(row[2], ':');
    EXPECT_EQ(row[5], ':');
    EXPECT_EQ(row.substr(13), "engine error");
}

TEST_F(ConsoleTest, TheStoreAndTheRowsKeepTheLast1001LinesReusingTheOldestRow) {
    QzLog* console = Open();
    // Starts from an empty store, so that the counts below are exact.
    console->ClearLog();
    Step();
    // Numbers 0 to 1000 make 1001 lines, which fills the store without dropping any.
    for (int i = 0; i < 1001; ++i) console->HandleLog("line " + std::to_string(i), "", LogVO::Log);
    EXPECT_EQ(FrameConst::logList.size(), 1001u);
    ASSERT_EQ(console->logList.size(), 1001u);
    // Kept to compare identity later: the row object must be the same one, not a new one with
    // equal content.
    engine::GameObject* firstRow = console->logList.front().obj.get();

    console->HandleLog("line 1001", "", LogVO::Log);
    EXPECT_EQ(FrameConst::logList.size(), 1001u);  // one above the cap: the oldest goes
    EXPECT_EQ(FrameConst::logList.front().message, "line 1");
    EXPECT_EQ(FrameConst::logList.back().message, "line 1001");
    ASSERT_EQ(console->logList.size(), 1001u);
    EXPECT_EQ(console->logList.front().log.message, "line 1");
    // The first row object now shows the newest line, last among its siblings.
    EXPECT_EQ(console->logList.back().obj.get(), firstRow);
    EXPECT_EQ(console->logList.back().log.message, "line 1001");
    // The sibling order has to follow the list order; a reused row left in first place would show
    // the newest line at the top.
    EXPECT_EQ(firstRow->GetSiblingIndex(), firstRow->parent()->childCount() - 1);
    // The number of objects has not grown, so no row was created beside the reused one.
    EXPECT_EQ(console->textParent->gameObject()->childCount(), 1001);
}

TEST_F(ConsoleTest, ClearEmptiesTheStoreAndTheRowsSoACopyIsEmpty) {
    QzLog* console = Open();
    engine::Log::Info("one");
    engine::Log::Info("two");
    console->ClearLog();
    // Gives the removed row objects a frame to leave the hierarchy before the children are
    // counted.
    Step();
    EXPECT_TRUE(FrameConst::logList.empty());
    EXPECT_TRUE(console->logList.empty());
    EXPECT_EQ(console->textParent->gameObject()->childCount(), 0);
    console->CopyLog();
    // Copying an empty log still calls the host, with an empty text; without that call the helper
    // would answer its marker.
    EXPECT_EQ(Clipboard(), "");
}

TEST_F(ConsoleTest, ThreeQuickSwitchTapsCloseTheConsoleAndStoreTheFlagOff) {
    // The flag starts on, so that the closing gesture has something to switch off.
    engine::Prefs::SetInt(SDKGaming::kLogConsoleFlagKey, 1);
    QzLog* console = Open();
    // Both pointers belong to the page and may be used only until the third quick tap destroys it.
    engine::GameObject* panel = console->logRoot.get();
    engine::GameObject* button = console->switchBtn->gameObject();
    ASSERT_TRUE(panel->activeSelf());

    // 300 ms apart: three toggles, the console stays.
    TapTimes(button, 3, 0.300);
    // Three slow taps take the panel from shown to hidden, shown and hidden again. Only the panel
    // toggles; the page and the flag are left alone.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(FlagOn());

    // A pause longer than the quick gap, so the slow taps before it do not count towards the run
    // that follows.
    StepSeconds(1);
    // 200 ms apart: taps one and two toggle, the third closes and stores the flag off.
    engine::test::Tap(button);
    // The panel was hidden by the slow taps, so the first quick tap shows it and the second hides
    // it.
    EXPECT_TRUE(panel->activeSelf());
    StepSeconds(0.2 - 2.0 / 60.0);
    engine::test::Tap(button);
    EXPECT_FALSE(panel->activeSelf());
    StepSeconds(0.2 - 2.0 / 60.0);
    engine::test::Tap(button);
    Step();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(QzLog::Instance(), nullptr);
    EXPECT_FALSE(FlagOn());
    // The default of -1 proves that a 0 was written; with the key merely removed this would read
    // -1, while FlagOn would look the same.
    EXPECT_EQ(engine::Prefs::GetInt(SDKGaming::kLogConsoleFlagKey, -1), 0);

    // The page is gone, and so is its subscription.
    engine::Log::Info("after close");
    EXPECT_EQ(FrameConst::logList.back().message.find("after close"), std::string::npos);
}

TEST_F(ConsoleTest, ALockedConsoleStaysOpenOnTheClosingTapButStoresTheFlagOff) {
    engine::Prefs::SetInt(SDKGaming::kLogConsoleFlagKey, 1);
    QzLog* console = Open();
    // The lock holds back the closing but not the storing of the flag, so the console stays for
    // now and does not return at the next start.
    console->isLockView = true;
    TapTimes(console->switchBtn->gameObject(), 3, 0.1);
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(FlagOn());
    console->Close();
    Step();
    EXPECT_TRUE(Shown());  // Close also waits for the lock
    // Lifting the lock does not carry out the refused closings; a new tap on the close button is
    // needed.
    console->isLockView = false;
    engine::test::Tap(console->closeBtn->gameObject());
    Step();
    EXPECT_FALSE(Shown());
}

TEST_F(ConsoleTest, DiagnosticsShowTheKeysAndTheAccountWithoutSecrets) {
    QzLog* console = Open();
    std::string before = console->configText->text();
    EXPECT_NE(before.find("SDK version: "), std::string::npos);
    EXPECT_GE(before.size(), strlen(QzLog::kNotLoggedIn));
    // The notice must be the very end of the text, so nothing about an account may follow it
    // before login.
    EXPECT_EQ(before.substr(before.size() - strlen(QzLog::kNotLoggedIn)), QzLog::kNotLoggedIn);

    // The answer has to be prepared before SDKInit makes its call. The header is part of it, which
    // is why the panel is searched for it below.
    host.AnswerSuccess("SDKInit", {LoginJson().dump(), kHeader});
    bool loggedIn = false;
    QzSDK::QzSDK::SDKInit([&](const LoginInfo&) { loggedIn = true; }, [] {}, false);
    ASSERT_TRUE(StepUntil([&] { return loggedIn; }));
    // The panel follows the login by itself.
    EXPECT_EQ(console->configText->text().find(QzLog::kNotLoggedIn), std::string::npos);
    EXPECT_NE(console->configText->text().find("userId: 42\n"), std::string::npos);
    // The panel was filled at login, before this source existed, so the link id appears only after
    // the rebuild below.
    QzLog::SetShareLinkIdSource([] { return std::string("link-7"); });

    console->ResetConfigInfo();
    const std::string after = console->configText->text();
    EXPECT_EQ(after.find(QzLog::kNotLoggedIn), std::string::npos);
    EXPECT_NE(after.find("userId: 42\n"), std::string::npos) << after;
    EXPECT_NE(after.find("deviceId: dev-1\n"), std::string::npos) << after;
    EXPECT_NE(after.find("OneLinkId_Android: link-7\n"), std::string::npos) << after;
    EXPECT_NE(after.find("\"Slot\":1"), std::string::npos) << after;
    // The label is shown so that a reader knows the entry is there, while the checks below make
    // sure the token and the header value are not.
    EXPECT_NE(after.find("AdHeader: "), std::string::npos) << after;
    EXPECT_EQ(after.find(kToken), std::string::npos) << after;
    EXPECT_EQ(after.find(kHeader), std::string::npos) << after;

    engine::test::Tap(console->configCopyBtn->gameObject());
    // The button copies exactly what the panel shows, so whatever is kept out of the panel is kept
    // off the clipboard too.
    EXPECT_EQ(Clipboard(), after);
    engine::test::Tap(console->showAdDebugBtn->gameObject());
    EXPECT_TRUE(host.recording().WasCalled("ShowMediationDebugger"));
}

TEST_F(ConsoleTest, LinesFromOtherThreadsAreShownOnTheMainThread) {
    QzLog* console = Open();
    size_t rows = console->logList.size();
    // Joining ends the thread before the count is read, so an unchanged count means the line is
    // waiting for the main thread and not that it is still on its way.
    std::thread([] { engine::Log::Warning("from a helper thread"); }).join();
    EXPECT_EQ(console->logList.size(), rows);
    // Waiting lines are turned into rows during the frame, on the thread that owns the page
    // objects.
    Step();
    ASSERT_EQ(console->logList.size(), rows + 1);
    EXPECT_EQ(console->logList.back().log.message, "from a helper thread");
    EXPECT_EQ(console->logList.back().log.type, LogVO::Warning);
}

// A headless frame of the console over a game-coloured background, left in the build folder.
TEST_F(ConsoleTest, ScreenshotOfTheConsole) {
    // Draws in memory, so the picture needs no window, and the fixed size of 540 by 960 is what
    // the pixel arithmetic below relies on.
    world->Service<engine::render::RenderSystem>().SetRenderer(
        std::make_unique<engine::render::SoftwareRenderer>(540, 960));
    auto* backdrop = engine::test::MakeCanvas("Game");
    engine::ui::UiNode::Create("Back", backdrop->transform()).Stretch().Image(nullptr, engine::Color::FromRGB(0x4A6FA5));

    host.AnswerSuccess("SDKInit", {LoginJson().dump(), kHeader});
    CreateHost();
    bool loggedIn = false;
    QzSDK::QzSDK::SDKInit([&](const LoginInfo&) { loggedIn = true; }, [] {}, false);
    ASSERT_TRUE(StepUntil([&] { return loggedIn; }));
    QzLog* console = Open();
    // Removes the lines written during login, so the picture holds just the ones below.
    console->ClearLog();
    engine::Log::Info("reward layer: logged in as user 42");
    engine::Log::Info(R"([SdkUtil] POST /api/config/sdk body {} -> {"code":0,"data":{"adSwitch":1}})");
    // This line and the failed bind contain values that must show as masked in the saved picture.
    engine::Log::Info("header {}", kToken);
    engine::Log::Warning("[AdModel] interstitial not ready, retrying in 5 s");
    engine::Log::Error("[QzWithdraw] bind failed for player@example.com: code 409");
    engine::Log::Info("[TimerManager] day changed; daily counters reset");
    console->ResetConfigInfo();
    StepSeconds(0.6);

    auto* renderer = world->Service<engine::render::RenderSystem>().renderer();
    ASSERT_TRUE(renderer->SavePNG(engine::test::ScreenshotPath("console_log.png")));
    auto px = renderer->ReadPixels();
    // Four bytes per pixel, 2073600 in all; a buffer of another size would make the index below
    // wrong.
    ASSERT_EQ(px.size(), 540u * 960u * 4u);
    auto at = [&](int x, int y) {
        // Rows lie one after another: the pixel at (270, 300) starts at (300 * 540 + 270) * 4 =
        // 649080. The fourth byte is not read.
        size_t i = (static_cast<size_t>(y) * 540 + x) * 4;
        return engine::Color(px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f);
    };
    // The panel is dark over the blue game; some row pixels carry the warning's yellow and the
    // error's red.
    engine::Color panel = at(270, 300);
    // The bare background adds up to (74 + 111 + 165) / 255, about 1.37, so a sum below 0.6 shows
    // that the dark panel covers it here.
    EXPECT_LT(panel.r + panel.g + panel.b, 0.6f);
    int yellow = 0, red = 0;
    for (int y = 100; y < 560; ++y)
        for (int x = 0; x < 540; ++x) {
            auto c = at(x, y);
            // Yellow needs green above 0.65 and red needs it below 0.5, so no pixel counts for
            // both. Blended glyph edges may match neither, which is why the checks ask for just
            // over 20 pixels.
            if (c.r > 0.8f && c.g > 0.65f && c.b < 0.5f) ++yellow;
            if (c.r > 0.8f && c.g < 0.5f && c.b < 0.5f) ++red;
        }
    EXPECT_GT(yellow, 20);
    EXPECT_GT(red, 20);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
