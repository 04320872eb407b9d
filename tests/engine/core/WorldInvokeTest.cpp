#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Host : public Component {};

class WorldInvokeTest : public test::EngineTest {
protected:
    std::vector<std::string> ran;
    auto Record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
};

// Frames of 0.02 s add up to a hair under whole seconds; every kind of wait must still end on
// the same frame for the same delay.
TEST_F(WorldInvokeTest, EveryWaitOfOneSecondEndsOnTheSameFrame) {
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::pair<std::string, int>> ended;
    auto mark = [&](std::string name) { return [&ended, name] { ended.emplace_back(name, Time::frameCount()); }; };
    world->Invoke(mark("world, scaled"), 1.0);
    world->Invoke(mark("world, real"), 1.0, TimeClock::Real);
    host->Invoke(mark("component"), 1.0f);
    host->StartCoroutine([](std::function<void()> done) -> Task {
        co_await Seconds(1.0);
        done();
    }(mark("coroutine, scaled")));
    host->StartCoroutine([](std::function<void()> done) -> Task {
        co_await RealSeconds(1.0);
        done();
    }(mark("coroutine, real")));
    StepFrames(49, 0.02f);
    EXPECT_TRUE(ended.empty());
    StepFrames(2, 0.02f);
    ASSERT_EQ(ended.size(), 5u);
    for (const auto& [name, frame] : ended) EXPECT_EQ(frame, 50) << name;
}

TEST_F(WorldInvokeTest, ACallRunsOnceOnItsClockAndNeedsNoComponent) {
    Time::SetTimeScale(0.5f);
    world->Invoke(Record("scaled"), 1.0);
    world->Invoke(Record("real"), 1.0, TimeClock::Real);
    // A scene change destroys every object; the world's calls stay.
    world->LoadScene([] { GameObject::Create("next scene"); });
    StepSeconds(1.05, 0.1f);
    EXPECT_EQ(ran, std::vector<std::string>{"real"});
    StepSeconds(1.0, 0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"real", "scaled"}));
    StepSeconds(3.0, 0.1f);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(WorldInvokeTest, CancelledCallsDoNotRunAndIdsTellWhatIsWaiting) {
    uint64_t kept = world->Invoke(Record("kept"), 0.2);
    uint64_t dropped = world->Invoke(Record("dropped"), 0.2);
    EXPECT_NE(kept, dropped);
    EXPECT_EQ(world->Invoke(nullptr, 0.2), 0u);
    world->CancelInvoke(dropped);
    EXPECT_TRUE(world->IsInvoking(kept));
    EXPECT_FALSE(world->IsInvoking(dropped));
    // A call may cancel another that is due on the same frame.
    uint64_t later = 0;
    world->Invoke([&] { world->CancelInvoke(later); }, 0.1);
    later = world->Invoke(Record("cancelled by an earlier call"), 0.15);
    StepSeconds(0.5, 0.25f);
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
    EXPECT_FALSE(world->IsInvoking(kept));
}

TEST_F(WorldInvokeTest, CallsDueOnOneFrameRunInTheOrderOfTheirDueTimes) {
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    world->Invoke(Record("0.5"), 0.5);
    world->Invoke(Record("0.2 first"), 0.2);
    host->Invoke(Record("0.3 component"), 0.3f);
    world->Invoke(Record("0.2 second"), 0.2);
    world->Invoke(Record("0.1 real"), 0.1, TimeClock::Real);
    Step(1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"0.1 real", "0.2 first", "0.2 second", "0.3 component", "0.5"}));
}

TEST_F(WorldInvokeTest, ACallMadeByACallWaitsForTheNextStep) {
    world->Invoke(
        [&] {
            ran.push_back("outer");
            world->Invoke(Record("inner"), 0);
        },
        0);
    Step();
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(WorldInvokeTest, CallsEndUnrunWithTheirWorld) {
    int calls = 0;
    {
        World inner;
        inner.Invoke([&] { ++calls; }, 0.1);
        EXPECT_EQ(&World::Current(), &inner);
    }
    EXPECT_EQ(&World::Current(), world.get());
    StepSeconds(1.0);
    EXPECT_EQ(calls, 0);
}

}  // namespace
