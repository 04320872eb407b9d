// The first levels played as a player plays them: read the board, tap a real group, wait,
// and now and then change the window. The level may end only when no group is left.
#include <cmath>

#include "game/PanelEnd.h"
#include "game/PanelRevival.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

namespace {

class PlayThroughTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ReachMainAsReturningPlayer();
    }

    // The groups as the player sees them: balls of one colour whose centres are a board step
    // apart (118 canvas units; the next spacing of the layouts is 204). Read from the layout,
    // not from the game's own search.
    std::vector<std::vector<Ball*>> SeenGroups() {
        const std::vector<Ball*> balls = engine::Live(game()->mLeftBalls).ToVector();
        std::vector<int> seen(balls.size(), 0);
        std::vector<std::vector<Ball*>> groups;
        auto pos = [](Ball* b) { return b->gameObject()->rectTransform()->anchoredPosition(); };
        for (size_t i = 0; i < balls.size(); ++i) {
            if (seen[i]) continue;
            std::vector<size_t> stack{i};
            std::vector<Ball*> group;
            seen[i] = 1;
            while (!stack.empty()) {
                size_t k = stack.back();
                stack.pop_back();
                group.push_back(balls[k]);
                for (size_t j = 0; j < balls.size(); ++j) {
                    if (seen[j] || balls[j]->ballType != balls[k]->ballType) continue;
                    if ((pos(balls[j]) - pos(balls[k])).magnitude() > 160) continue;
                    seen[j] = 1;
                    stack.push_back(j);
                }
            }
            if (group.size() >= 2) groups.push_back(group);
        }
        return groups;
    }

    // Taps the largest group until none is left; every few taps waits long enough for the end
    // check, which must find the groups still there. `midway` runs once, half-way through.
    void PlayLevel(const std::function<void()>& midway) {
        int taps = 0;
        bool midwayDone = !midway;
        for (;;) {
            auto groups = SeenGroups();
            if (groups.empty()) break;
            ASSERT_FALSE(game()->levelEnded) << "the level ended with " << groups.size() << " groups left";
            auto largest = std::max_element(groups.begin(), groups.end(),
                                            [](const auto& a, const auto& b) { return a.size() < b.size(); });
            size_t before = game()->mLeftBalls.size();
            TapBall(largest->front());
            ASSERT_EQ(game()->mLeftBalls.size(), before - largest->size())
                << "a real group pops when tapped (" << engine::Application::screenWidth() << "x"
                << engine::Application::screenHeight() << ", tap " << taps << ")";
            ++taps;
            StepSeconds(0.1 + 0.05 * static_cast<double>(largest->size()));
            if (!midwayDone && game()->mLeftBalls.size() < 45) {
                midwayDone = true;
                midway();
            }
            if (taps % 3 == 0) {
                // Past the postponed end check: it runs and finds a group.
                StepSeconds(2.6);
                if (!SeenGroups().empty()) {
                    ASSERT_FALSE(game()->levelEnded) << "the end check found no group where the player sees one";
                }
            }
        }
        EXPECT_GE(taps, 3);
        // No group left: the end check ends the level within its two-second rhythm.
        ASSERT_GE(StepUntil([this] { return game()->levelEnded; }, 4.5), 0) << "a board without groups must end";
    }

    // Past the end of a level: the end screen leads to the next one.
    void NextLevel() {
        ASSERT_GE(StepUntil([] { return PanelEnd::IsShown() || PanelRevival::IsShown(); }, 6), 0);
        ASSERT_TRUE(PanelEnd::IsShown()) << "the level was passed (score " << player().ScoreTemp() << ")";
        StepSeconds(1);
        engine::test::Tap(PanelEnd::I()->btnNextLevel->gameObject());
        PassIntro();
    }

    void Resize(int w, int h) {
        engine::Application::SetScreenSize(w, h);
        // The pointer leaves the window, then the window settles at its new size.
        StepSeconds(1.5);
    }
};

TEST_F(PlayThroughTest, LevelsOneToThreeEndOnlyWhenNoGroupIsLeftThroughResizes) {
    StartFromMain();
    ASSERT_EQ(player().CurrLevel(), 0);
    ASSERT_NO_FATAL_FAILURE(PlayLevel([this] { Resize(600, 760); }));
    ASSERT_NO_FATAL_FAILURE(NextLevel());
    ASSERT_EQ(player().CurrLevel(), 1);
    ASSERT_NO_FATAL_FAILURE(PlayLevel([this] { Resize(360, 640); }));
    ASSERT_NO_FATAL_FAILURE(NextLevel());
    ASSERT_EQ(player().CurrLevel(), 2);
    ASSERT_NO_FATAL_FAILURE(PlayLevel([this] { Resize(1080, 1920); }));
    ASSERT_NO_FATAL_FAILURE(NextLevel());
    EXPECT_EQ(player().CurrLevel(), 3);
}

// A resize to any window shape leaves every group as it was: the board's own search finds,
// from every ball, the same group before and after.
TEST_F(PlayThroughTest, EveryGroupStaysTheSameThroughAResizeToAnyShape) {
    StartFromMain();
    auto groupsNow = [this] {
        std::vector<size_t> sizes;
        for (Ball* ball : engine::Live(game()->mLeftBalls)) {
            std::vector<Ball*> group;
            ball->CollectGroup(ball->transform(), group);
            sizes.push_back(group.size());
        }
        return sizes;
    };
    auto before = groupsNow();
    ASSERT_EQ(before.size(), 72u);
    for (auto [w, h] : {std::pair{600, 760}, std::pair{600, 700}, std::pair{600, 800}, std::pair{360, 640},
                        std::pair{300, 1000}, std::pair{1600, 700}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Application::SetScreenSize(w, h);
        StepFrames(2);
        EXPECT_EQ(groupsNow(), before);
    }
    StepSeconds(3);
    EXPECT_FALSE(game()->levelEnded);
}

}  // namespace
