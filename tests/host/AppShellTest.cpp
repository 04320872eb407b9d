/*
 * Feeds command lines to host::ParseOptions, then runs the app headless for one frame with what
 * was parsed, to show that the options take effect early enough. The parsing tests walk tables of
 * accepted and refused flags. The run tests pass RunApp a callback in place of the real scene
 * builder, which records the engine state found at the moment a scene would be built.
 */
#include "host/AppShell.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

namespace {

class AppShellTest : public engine::test::EngineTest {
protected:
    // The program name goes in front because argument parsing starts after argv[0]. It must be
    // inserted before the pointers are gathered, since an insert may move the strings and leave
    // earlier pointers dangling. The flags are taken by value, so the parser gets writable text
    // that lives until it returns.
    static bool Parse(std::vector<std::string> flags, host::AppOptions& options) {
        flags.insert(flags.begin(), "ballpop");
        std::vector<char*> argv;
        for (auto& f : flags) argv.push_back(f.data());
        std::string usage;
        return host::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, usage);
    }
};

TEST_F(AppShellTest, SeedFlagsAreReadOrRefused) {
    struct Case {
        std::vector<std::string> flags;
        bool accepted;
        std::optional<uint32_t> seed;
    };
    // The bounds are those of uint32_t: 4294967295 is the largest value and passes, one more is
    // refused rather than wrapped to 0. No flag leaves the seed empty, which differs from an
    // explicit 0.
    const Case cases[] = {
        {{}, true, std::nullopt},
        {{"--seed", "42"}, true, 42u},
        {{"--seed", "0"}, true, 0u},
        {{"--seed", "4294967295"}, true, 4294967295u},
        {{"--seed", "4294967296"}, false, std::nullopt},
        {{"--seed", "-1"}, false, std::nullopt},
        {{"--seed", "7x"}, false, std::nullopt},
        {{"--seed"}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        host::AppOptions options;
        EXPECT_EQ(Parse(c.flags, options), c.accepted);
        // Refused rows carry a filler value, so what a failed parse leaves in the options is not
        // checked.
        if (c.accepted) {
            EXPECT_EQ(options.seed, c.seed);
        }
    }
}

// --notch: the pixels a top notch covers, from none to the whole height.
TEST_F(AppShellTest, NotchFlagsAreReadOrRefused) {
    struct Case {
        std::vector<std::string> flags;
        bool accepted;
        int notch;
    };
    const Case cases[] = {
        {{}, true, 0},
        {{"--notch", "44"}, true, 44},
        {{"--notch", "0"}, true, 0},
        {{"--notch", "960"}, true, 960},
        {{"--notch", "961"}, false, 0},
        {{"--notch", "-1"}, false, 0},
        {{"--notch", "4.5"}, false, 0},
        {{"--notch"}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        host::AppOptions options;
        EXPECT_EQ(Parse(c.flags, options), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(options.notch, c.notch);
        }
    }
}

// The scene of a run with a notch reads a safe area that ends below it.
TEST_F(AppShellTest, TheNotchFlagSetsTheSafeAreaBeforeTheFirstScene) {
    for (int notch : {0, 44}) {
        SCOPED_TRACE(notch);
        host::AppOptions options;
        ASSERT_TRUE(Parse({"--headless", "--frames", "1", "--notch", std::to_string(notch)}, options));
        engine::Rect area;
        // The area starts at the origin and loses height only: a notch of 44 gives 960 - 44 = 916,
        // a notch of 0 the full 960.
        EXPECT_EQ(host::RunApp(options, [&area](const host::AppOptions&) { area = engine::Application::safeArea(); }),
                  0);
        EXPECT_EQ(area, (engine::Rect{0, 0, 540, static_cast<float>(960 - notch)}));
    }
}

// The app run: --seed reaches the generator before the first scene is built, so a seeded run
// replays its draws.
TEST_F(AppShellTest, TheSeedFlagSeedsTheAppsGeneratorBeforeTheFirstScene) {
    auto drawsOfARun = [](std::vector<std::string> flags) {
        host::AppOptions options;
        // EXPECT rather than ASSERT, because a fatal assertion returns void and this lambda
        // returns the draws.
        EXPECT_TRUE(Parse(std::move(flags), options));
        std::vector<uint32_t> draws;
        int status = host::RunApp(options, [&draws](const host::AppOptions&) {
            for (int i = 0; i < 4; ++i) draws.push_back(engine::Random::Next());
        });
        EXPECT_EQ(status, 0);
        return draws;
    };
    auto seeded = drawsOfARun({"--headless", "--frames", "1", "--seed", "42"});
    // The standard generator with the same seed is the reference, so Next() has to hand out its
    // raw 32-bit outputs, in order and with none drawn before the scene callback.
    std::mt19937 twister(42);
    std::vector<uint32_t> expected;
    for (int i = 0; i < 4; ++i) expected.push_back(twister());
    EXPECT_EQ(seeded, expected);
    EXPECT_EQ(drawsOfARun({"--headless", "--frames", "1", "--seed", "42"}), seeded);
    EXPECT_EQ(engine::Random::seed(), 42u);

    engine::test::LogCapture log;
    auto unseeded = drawsOfARun({"--headless", "--frames", "1"});
    // Read after the run, when the seed in use is known. Setting it again restarts the sequence,
    // so the four draws must come out the same.
    uint32_t clockSeed = engine::Random::seed();
    EXPECT_TRUE(log.Contains("random seed " + std::to_string(clockSeed))) << "the log tells how to replay it";
    engine::Random::SetSeed(clockSeed);
    for (uint32_t value : unseeded) EXPECT_EQ(engine::Random::Next(), value);
}

}  // namespace
