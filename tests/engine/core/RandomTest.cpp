/*
 * Checks the shared generator behind Random: sequences that follow a seed, range bounds, a
 * replaceable source of draws, and GUIDs built from those draws. The generator's state is static,
 * so the fixture resets the statics before and after each of its tests, and no seed or scripted
 * source passes from one to the next. The GUID test uses no fixture and sets its own seed before
 * drawing.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <random>
#include <vector>

#include "engine/core/Statics.h"

using engine::Random;

namespace {

class RandomTest : public ::testing::Test {
protected:
    RandomTest() { engine::ResetStatics(); }
    ~RandomTest() override { engine::ResetStatics(); }

    static std::vector<uint32_t> Draws(int n) {
        std::vector<uint32_t> out;
        for (int i = 0; i < n; ++i) out.push_back(Random::Next());
        return out;
    }
};

TEST_F(RandomTest, TheSameSeedGivesTheSameSequenceAsTheStandardTwister) {
    Random::SetSeed(20240611);
    EXPECT_EQ(Random::seed(), 20240611u);
    auto first = Draws(64);
    Random::SetSeed(20240611);
    EXPECT_EQ(Draws(64), first);
    // Code that used a std::mt19937 of its own keeps its sequences on the shared generator.
    std::mt19937 twister(20240611);
    for (uint32_t value : first) EXPECT_EQ(value, twister());

    Random::SetSeed(20240612);
    EXPECT_NE(Draws(64), first);
}

TEST_F(RandomTest, AnUnseededGeneratorSeedsItselfOnceFromTheClock) {
    // The fixture's reset leaves no seed set, so this read must already settle on one: the draws
    // below have to replay from the value it returns.
    uint32_t seed = Random::seed();
    EXPECT_EQ(Random::seed(), seed);
    auto draws = Draws(8);
    Random::SetSeed(seed);
    EXPECT_EQ(Draws(8), draws) << "the seed it reports replays it";
}

TEST_F(RandomTest, RangesKeepToTheirBounds) {
    struct IntCase {
        int min, max;
    };
    for (auto c : {IntCase{0, 1}, IntCase{3, 7}, IntCase{-5, 5}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        // One slot per possible value. The upper bound is exclusive, so {3, 7} needs 4 slots, for
        // 3 to 6.
        std::vector<bool> seen(static_cast<size_t>(c.max - c.min), false);
        // At most 10 values are possible, so 400 draws leave one unseen with a negligible chance,
        // even though the seed differs between runs.
        for (int i = 0; i < 400; ++i) {
            int v = Random::Range(c.min, c.max);
            // These stop the test before a value out of range could index outside seen.
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen[static_cast<size_t>(v - c.min)] = true;
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
    }
    // An empty or reversed range gives its lower argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(Random::Range(2.5f, 1.0f), 2.5f);
    // The float range is closed: a source at its extremes lands on (or next to) the ends, never past.
    Random::SetSource([] { return Random::Generator::max(); });
    float top = Random::Range(-1.0f, 1.0f);
    EXPECT_LE(top, 1.0f);
    EXPECT_GT(top, 0.9999f);
    Random::SetSource([] { return Random::Generator::min(); });
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), -1.0f);
}

TEST_F(RandomTest, AScriptedSourceDrawsUntilASeedReplacesIt) {
    std::vector<uint32_t> script = {7, 0, 0xFFFFFFFFu};
    size_t next = 0;
    // The index wraps, so a caller may draw more than three values. The lambda refers to locals,
    // and SetSeed below replaces it before they go away.
    Random::SetSource([&] { return script[next++ % script.size()]; });
    EXPECT_EQ(Draws(3), script);
    std::vector<int> items = {1, 2, 3, 4};
    std::shuffle(items.begin(), items.end(), Random::generator());
    EXPECT_GT(next, 3u) << "std algorithms draw from the source too";

    Random::SetSeed(1);
    std::mt19937 twister(1);
    EXPECT_EQ(Random::Next(), twister());
}

}  // namespace

namespace {

// GUIDs: the standard form, the version and variant digits, new each time, and replayed by
// a seed like every other draw.
TEST(RandomGuidTest, GuidsTakeTheStandardFormAndFollowTheSeed) {
    engine::Random::SetSeed(7);
    std::vector<std::string> first;
    for (int i = 0; i < 50; ++i) first.push_back(engine::Random::NewGuid());
    for (const auto& g : first) {
        ASSERT_EQ(g.size(), 36u) << g;
        for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(g[i], '-') << g;
        EXPECT_EQ(g[14], '4') << g;
        EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos) << g;
        EXPECT_EQ(std::count_if(g.begin(), g.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c)); }), 32) << g;
    }
    // Sorting puts duplicates side by side for std::unique. It works on a copy because first[0]
    // must stay the first GUID drawn for the replay below.
    std::vector<std::string> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    engine::Random::SetSeed(7);
    EXPECT_EQ(engine::Random::NewGuid(), first[0]);
}

}  // namespace
