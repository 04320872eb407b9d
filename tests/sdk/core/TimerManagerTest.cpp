/*
 * Checks timers that TimerManager keeps in two tables: CallActionDelta timers advance in DoUpdate
 * and CallActionDelay timers in DoFixUpdate. Both calls take a callback, an interval, a count and
 * a start delay, and return an id that the pause, delete and keep calls use. Nothing fires by
 * itself when engine time moves; a test has to step the table as well, which the fixture's Frame
 * does for the game-time one.
 */
#include "sdk/core/time/TimerManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/EngineTest.h"

namespace Zorvik::Marlo::QzSDK {
namespace {

class TimerManagerTest : public engine::test::EngineTest {
protected:
    TimerManager& timers = TimerManager::Instance();
    // One frame of `dt` seconds, then a game-time step, as the reward host does each frame.
    void Frame(float dt = 0.1f) {
        // Engine time moves first, so that DoUpdate sees this frame's clock.
        Step(dt);
        timers.DoUpdate();
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
};

TEST_F(TimerManagerTest, ACountedTimerFiresItsCountAfterTheStartDelay) {
    int fired = 0;
    // A positive start replaces the first interval and is not added to it: with interval 1 and
    // start 3 the timer fires at about 3 s, not 4 s. Its count of 1 is then used up and its id is
    // gone.
    int id = timers.CallActionDelta([&] { ++fired; }, 1, 1, 3);
    Frames(29);  // 2.9 s
    EXPECT_EQ(fired, 0);
    Frames(2);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timers.ContainTimer(id));
    Frames(30);
    EXPECT_EQ(fired, 1);

    int three = 0;
    timers.CallActionDelta([&] { ++three; }, 0.5f, 3, 0);
    Frames(50);
    EXPECT_EQ(three, 3);
}

TEST_F(TimerManagerTest, AnEndlessTimerRepeatsUntilDeleted) {
    int fired = 0;
    // Count 0 means no limit, and start 0 means that the first firing waits one full interval.
    int id = timers.CallActionDelta([&] { ++fired; }, 2, 0, 0);
    Frames(19);
    EXPECT_EQ(fired, 0);
    Frames(2);
    EXPECT_EQ(fired, 1);
    Frames(80);  // 8 s more: every 2 s plus the frame drift
    // Repeats on exact 2 s marks give five firings in the 10.1 s stepped so far. If each one lands
    // a frame late, at 2.1 s, only four fit, the last at 8.4 s.
    EXPECT_GE(fired, 4);
    EXPECT_LE(fired, 5);
    EXPECT_TRUE(timers.ContainTimer(id));
    timers.DeleteTimer(id);
    int before = fired;
    Frames(50);
    EXPECT_EQ(fired, before);
    EXPECT_FALSE(timers.ContainTimer(id));
}

TEST_F(TimerManagerTest, ArgumentsAreCheckedAsEachTableSays) {
    struct Case {
        const char* name;
        bool delta;
        float interval;
        int count;
        float start;
        bool accepted;
    };
    // The two tables differ on one point: a negative start is accepted in game time and refused in
    // real time. A zero interval is valid, while a negative interval is refused by both.
    const Case cases[] = {
        {"negative start, game time", true, 1, 1, -5, true},
        {"negative start, real time", false, 1, 1, -5, false},
        {"negative interval", true, -1, 1, 0, false},
        {"negative count", true, 1, -1, 0, false},
        {"negative interval, real time", false, -1, 1, 0, false},
        {"zero interval", true, 0, 2, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a refusal logged by an earlier case cannot satisfy this
        // one.
        engine::test::LogCapture log;
        int id = c.delta ? timers.CallActionDelta([] {}, c.interval, c.count, c.start)
                         : timers.CallActionDelay([] {}, c.interval, c.count, c.start);
        EXPECT_EQ(id != 0, c.accepted);
        EXPECT_EQ(log.Contains("refused"), !c.accepted);
    }
    int fired = 0;
    timers.CallActionDelta([&] { ++fired; }, 1, 1, -5);
    // The frame is far shorter than the 1 s interval, so a firing here shows that a negative start
    // makes the timer due at the next step.
    Frame(0.01f);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, IdsCountFromOneAcrossBothTables) {
    EXPECT_EQ(timers.CallActionDelta([] {}, 1, 1, 0), 1);
    EXPECT_EQ(timers.CallActionDelay([] {}, 1, 1, 0), 2);
    EXPECT_EQ(timers.CallActionDelta([] {}, 1, 1, 0), 3);
    // A refused call returns 0 and uses up no number, so the next timer gets 4.
    EXPECT_EQ(timers.CallActionDelta([] {}, -1, 1, 0), 0);
    EXPECT_EQ(timers.CallActionDelta([] {}, 1, 1, 0), 4);
    // Init keeps ids unique while timers exist.
    timers.Init();
    EXPECT_EQ(timers.CallActionDelta([] {}, 1, 1, 0), 5);
}

TEST_F(TimerManagerTest, ACallbackMayDeleteItselfOrCreateTimersDuringTheStep) {
    int self = 0;
    int id = 0;
    // The callback reads id by reference. It runs only in a later step, when the assignment has
    // been made.
    id = timers.CallActionDelta(
        [&] {
            ++self;
            timers.DeleteTimer(id);
        },
        0.1f, 0, 0);
    int created = 0;
    int spawned = 0;
    timers.CallActionDelta(
        [&] {
            ++created;
            // The start of -1 makes this timer due at once, so only the snapshot of the running
            // step can hold it back until the next frame.
            timers.CallActionDelta([&] { ++spawned; }, 0, 1, -1);
        },
        0.1f, 1, 0);
    Frame(0.2f);
    EXPECT_EQ(self, 1);
    EXPECT_FALSE(timers.ContainTimer(id));
    EXPECT_EQ(created, 1);
    EXPECT_EQ(spawned, 0);  // not in this step's snapshot
    Frame(0.2f);
    EXPECT_EQ(spawned, 1);
    Frames(10);
    EXPECT_EQ(self, 1);
}

TEST_F(TimerManagerTest, ACallbackThatDeletesAnotherTimerStopsIt) {
    int other = 0;
    int otherId = timers.CallActionDelta([&] { ++other; }, 0.1f, 0, 0);
    // The start of -1 makes this timer fire in the 0.05 s frame, before the other one is due at
    // 0.1 s.
    timers.CallActionDelta([&] { timers.DeleteTimer(otherId); }, 0.1f, 1, -1);
    Frame(0.05f);
    Frames(10);
    EXPECT_EQ(other, 0);
}

TEST_F(TimerManagerTest, AThrowingCallbackIsLoggedAndCountedLikeAFiring) {
    engine::test::LogCapture log;
    int after = 0;
    // Both throws use up the count of 2, so the timer is removed like one that succeeded. The
    // second timer shows that an exception does not stop the remaining timers.
    int id = timers.CallActionDelta([] { throw std::runtime_error("boom"); }, 0.1f, 2, 0);
    timers.CallActionDelta([&] { ++after; }, 0.1f, 1, 0);
    Frames(5);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(timers.ContainTimer(id));
}

TEST_F(TimerManagerTest, APausedTimerFiresOnceAfterItIsResumed) {
    int fired = 0;
    int id = timers.CallActionDelta([&] { ++fired; }, 0.5f, 0, 0);
    timers.PauseTimer(id);
    // Three seconds cover six intervals, yet only one firing follows the resume: missed firings
    // are not made up, and the next one is a full interval away.
    Frames(30);
    EXPECT_EQ(fired, 0);
    timers.RecoverTimer(id);
    Frame();
    EXPECT_EQ(fired, 1);
    Frame();
    EXPECT_EQ(fired, 1);

    engine::test::LogCapture log;
    timers.PauseTimer(999);
    timers.RecoverTimer(999);
    timers.SetFixTimerStatus(999, true);
    // Pausing, resuming and keeping an unknown id log one line each.
    EXPECT_EQ(log.lines.size(), 3u);
    timers.DeleteTimer(999);  // silently ignored
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(TimerManagerTest, CancelAllKeepsFixedTimersOfBothTables) {
    int keptDelta = timers.CallActionDelta([] {}, 1, 0, 0);
    int goneDelta = timers.CallActionDelta([] {}, 1, 0, 0);
    int keptReal = timers.CallActionDelay([] {}, 1, 0, 0);
    int goneReal = timers.CallActionDelay([] {}, 1, 0, 0);
    timers.SetFixTimerStatus(keptDelta, true);
    timers.SetFixTimerStatus(keptReal, true);
    timers.CancelAllTime();
    EXPECT_TRUE(timers.ContainTimer(keptDelta));
    EXPECT_TRUE(timers.ContainTimer(keptReal));
    EXPECT_FALSE(timers.ContainTimer(goneDelta));
    EXPECT_FALSE(timers.ContainTimer(goneReal));
}

TEST_F(TimerManagerTest, RealTimeTimersFireOnlyWhenTheirTableIsStepped) {
    int fired = 0;
    timers.CallActionDelay([&] { ++fired; }, 0.5f, 1, 0);
    // Two seconds pass, but Frame steps only the game-time table. The overdue timer fires on the
    // first DoFixUpdate.
    Frames(20);
    EXPECT_EQ(fired, 0);
    timers.DoFixUpdate();
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, ATimerCountsFromThePreviousStepsClock) {
    Frames(10);  // clock at 1.0
    // Moves engine time without DoUpdate, so the manager's clock stays at 1.0.
    StepFrames(3, 0.3f);  // engine time 1.9, no timer step yet
    int fired = 0;
    timers.CallActionDelta([&] { ++fired; }, 1, 1, 0);  // due at 2.0, not 2.9
    // Brings engine time to 2.05, just past the due time of 2.0. A timer counted from the engine's
    // own clock would still be waiting.
    Frame(0.15f);
    EXPECT_EQ(fired, 1);
}

// Frames of 0.02 s add up to a hair under whole seconds; both tables still end a 1 s timer on
// the frame that the engine's own waits of 1 s end.
TEST_F(TimerManagerTest, TimersEndOnTheFrameOfAnEngineWaitOfTheirLength) {
    int gameTimer = 0, realTimer = 0, scaledWait = 0, realWait = 0;
    // Builds a callback that stores the number of the frame it runs in, so the four ways of
    // waiting can be compared exactly.
    auto at = [](int& frame) { return [&frame] { frame = engine::Time::frameCount(); }; };
    timers.CallActionDelta(at(gameTimer), 1, 1, 0);
    timers.CallActionDelay(at(realTimer), 1, 1, 0);
    world->Invoke(at(scaledWait), 1.0);
    world->Invoke(at(realWait), 1.0, engine::TimeClock::Real);
    // 1 s / 0.02 s = 50 frames; the ten extra ones let a late timer show its wrong frame number
    // and not just a 0.
    for (int i = 0; i < 60; ++i) {
        Frame(0.02f);
        timers.DoFixUpdate();
    }
    EXPECT_EQ(scaledWait, 50);
    EXPECT_EQ(realWait, 50);
    EXPECT_EQ(gameTimer, 50);
    EXPECT_EQ(realTimer, 50);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK
