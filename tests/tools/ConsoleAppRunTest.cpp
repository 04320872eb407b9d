// ballpop --test-console as the app runs it, headless: the console's scene, not the game's.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/AppShell.h"
#include "host/AppStartup.h"
#include "host/ConsoleScene.h"
#include "host/GameScene.h"
#include "tests/support/EngineTest.h"
#include "tools/test_console/SDKTestConsole.h"

namespace {

// Run turns the flags into a command line, parses it, runs the app to its end and reads back the
// saved picture. Both scenes therefore pass through the same path, and differ only by the flags
// and the shot name.
class ConsoleAppRunTest : public engine::test::EngineTest {
protected:
    // One headless run with these flags, building the scene as the app's main does; answers the
    // screenshot's bytes.
    std::string Run(std::vector<std::string> flags, const std::string& shot) {
        const std::string path = engine::test::ScreenshotPath(shot);
        flags.insert(flags.begin(), "ballpop");
        for (const char* f : {"--headless", "--frames", "20", "--seed", "3"}) flags.emplace_back(f);
        flags.emplace_back("--screenshot");
        flags.push_back(path);
        flags.emplace_back("--data-dir");
        // The directory is named after the shot, so the second run does not start from data the
        // first one saved.
        flags.push_back(data.path() + "/" + shot);
        std::vector<char*> argv;
        // These pointers lead into the strings of `flags`, so they are taken after the last
        // append; growing the vector later could leave them dangling.
        for (auto& f : flags) argv.push_back(f.data());
        host::AppOptions options;
        std::string usage;
        // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void.
        EXPECT_TRUE(host::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, usage)) << usage;
        std::unique_ptr<AppStartup> startup;
        EXPECT_EQ(host::RunApp(options,
                               [&startup](const host::AppOptions& opt) {
                                   // The result is kept in Run's own variable, so it outlives this
                                   // callback and lasts for the whole run.
                                   startup = opt.testConsole ? host::BuildConsoleScene(opt) : host::BuildGameScene(opt);
                               }),
                  0);
        startup.reset();
        // A missing file reads as an empty string, which the test checks for.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    engine::test::TempDir data;
};

TEST_F(ConsoleAppRunTest, TheTestConsoleFlagShowsTheConsoleInsteadOfTheGame) {
    engine::test::LogCapture log;
    std::string console = Run({"--test-console"}, "app_test_console.png");
    EXPECT_TRUE(log.Contains(std::string("scene ") + SDKTestConsole::kSceneName + " started"));
    // The console does not log in by itself.
    EXPECT_FALSE(log.Contains("reward layer: logged in"));
    int consoleLines = 0;
    // This counts lines, not occurrences: a line with the name twice adds one.
    for (const auto& line : log.lines) consoleLines += line.find(SDKTestConsole::kSceneName) != std::string::npos;
    EXPECT_EQ(consoleLines, 1);

    engine::test::LogCapture gameLog;
    std::string game = Run({}, "app_game.png");
    EXPECT_FALSE(gameLog.Contains(SDKTestConsole::kSceneName));
    // Checked before the comparison, because a missing picture would also differ from a present
    // one and let it pass.
    ASSERT_FALSE(console.empty());
    ASSERT_FALSE(game.empty());
    EXPECT_NE(console, game);
}

}  // namespace
