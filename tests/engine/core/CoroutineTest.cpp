/*
 * Checks when coroutines and delayed calls run, and what ends them. A test starts a coroutine on a
 * host component, steps frames by hand and compares what the body wrote with the frame count. The
 * coroutine lambdas take what they use as parameters instead of captures: captures live in the
 * lambda object, which is gone after the starting statement, while parameters live in the
 * coroutine itself. New tests should keep to that.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Adds nothing to Component; it is simply something that coroutines and timers can belong to.
class Host : public Component {};

class CoroutineTest : public test::EngineTest {
protected:
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(CoroutineTest, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
    host->StartCoroutine([](std::vector<std::string>& log) -> Task {
        log.push_back("a");
        co_await NextFrame();
        log.push_back("b");
        co_await NextFrame();
        log.push_back("c");
    }(log));
    // No frame has passed yet, so "a" was written inside StartCoroutine.
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    Step();
    // One step more than the body needs: a finished coroutine must not run again.
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

// When does a coroutine waiting (kind) resume, with timeScale 0.5 and 0.1 s frames?
struct WaitCase {
    const char* name;
    std::function<Task(bool&)> body;
    int frameWhenDone;
};

class CoroutineWaitTest : public CoroutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(CoroutineWaitTest, ResumesOnTheExpectedFrame) {
    Time::SetTimeScale(0.5f);
    bool done = false;
    host->StartCoroutine(GetParam().body(done));
    int frame = 0;
    // The cap turns a coroutine that never resumes into a failed comparison instead of an endless
    // loop.
    while (!done && frame < 100) {
        Step(0.1f);
        ++frame;
    }
    EXPECT_EQ(frame, GetParam().frameWhenDone);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, CoroutineWaitTest,
    ::testing::Values(
        // 1 s of game time at half speed is 2 s of frames of 0.1 s.
        WaitCase{"ScaledSeconds", [](bool& d) -> Task { co_await Seconds(1.0); d = true; }, 20},
        WaitCase{"RealSeconds", [](bool& d) -> Task { co_await RealSeconds(1.0); d = true; }, 10},
        WaitCase{"UntilFrame5",
                 [](bool& d) -> Task {
                     co_await Until([] { return Time::frameCount() >= 5; });
                     d = true;
                 },
                 5},
        WaitCase{"NestedTasksAddUp",
                 [](bool& d) -> Task {
                     auto wait = []() -> Task { co_await RealSeconds(0.3); };
                     co_await wait();
                     co_await wait();
                     d = true;
                 },
                 6}),
    [](const auto& info) { return info.param.name; });

TEST_F(CoroutineTest, EndsUnresumedWhenItsHostIsDisabledOrDestroyed) {
    // 0 disables the component, 1 deactivates its object and 2 destroys the object.
    for (auto end : {0, 1, 2}) {
        auto* h = GameObject::Create("h")->AddComponent<Host>();
        int steps = 0;
        auto c = h->StartCoroutine([](int& n) -> Task {
            for (;;) {
                ++n;
                co_await NextFrame();
            }
        }(steps));
        Step();
        // One count from the start and one from the step.
        EXPECT_EQ(steps, 2);
        if (end == 0) h->SetEnabled(false);
        if (end == 1) h->gameObject()->SetActive(false);
        if (end == 2) Destroy(h->gameObject());
        StepFrames(3);
        // Allows one more run after the host is ended, but not one for each of the three frames.
        EXPECT_LE(steps, 3) << "case " << end;
        EXPECT_FALSE(c.running());
    }
}

TEST_F(CoroutineTest, ACoroutineMayDisableItsOwnHost) {
    bool after = false;
    host->StartCoroutine([](Host* h, bool& after) -> Task {
        co_await NextFrame();
        h->gameObject()->SetActive(false);  // stops this very coroutine
        co_await NextFrame();
        after = true;
    }(host, after));
    StepFrames(3);
    EXPECT_FALSE(after);
}

TEST_F(CoroutineTest, StopCoroutineAndAwaitingAnotherCoroutine) {
    auto child = host->StartCoroutine([]() -> Task { co_await Seconds(0.5); }());
    bool parentDone = false;
    host->StartCoroutine([](Coroutine child, bool& done) -> Task {
        co_await child;
        done = true;
    }(child, parentDone));
    // 0.3 s is short of the child's 0.5 s, so the child is still waiting when it is stopped.
    StepSeconds(0.3);
    EXPECT_FALSE(parentDone);
    host->StopCoroutine(child);
    StepFrames(2);
    EXPECT_TRUE(parentDone);  // a stopped coroutine counts as finished for its waiters
}

TEST_F(CoroutineTest, RefusedOnAnInactiveHost) {
    test::LogCapture logs;
    host->gameObject()->SetActive(false);
    auto c = host->StartCoroutine([]() -> Task { co_return; }());
    // A refused start returns an empty handle, which tests as false.
    EXPECT_FALSE(c);
    EXPECT_TRUE(logs.Contains("inactive"));
}

TEST_F(CoroutineTest, ExceptionsAreLoggedAndEndOnlyThatCoroutine) {
    test::LogCapture logs;
    host->StartCoroutine([]() -> Task {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    bool other = false;
    // Needs two frames, so it is still waiting when the first coroutine throws in frame one and
    // has to survive that.
    host->StartCoroutine([](bool& o) -> Task {
        co_await NextFrame();
        co_await NextFrame();
        o = true;
    }(other));
    StepFrames(3);
    EXPECT_TRUE(logs.Contains("boom"));
    EXPECT_TRUE(other);
}

TEST_F(CoroutineTest, EndOfFrameResumesAfterLateUpdateAndDestruction) {
    struct Late : Component {
        std::vector<std::string>* log;
        void LateUpdate() override { log->push_back("late"); }
    };
    auto* late = GameObject::Create("late")->AddComponent<Late>();
    late->log = &log;
    Step();
    // Drops what the first frame logged, so only the frame with the waiting coroutine is compared.
    log.clear();
    host->StartCoroutine([](std::vector<std::string>& log) -> Task {
        co_await EndOfFrame();
        log.push_back("end");
    }(log));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end"}));
}

TEST_F(CoroutineTest, InvokeAndCancelInvoke) {
    int once = 0, repeated = 0, cancelled = 0;
    host->Invoke([&] { ++once; }, 0.5f);
    // The first number is the delay and the second the interval.
    host->InvokeRepeating("tick", [&] { ++repeated; }, 0.1f, 0.2f);
    host->Invoke("never", [&] { ++cancelled; }, 0.3f);
    EXPECT_TRUE(host->IsInvoking("never"));
    host->CancelInvoke("never");
    EXPECT_FALSE(host->IsInvoking("never"));
    // The checks at 0.45 s and 0.55 s lie one frame on either side of the call due at 0.5 s, so
    // small rounding errors in the summed time don't matter.
    StepSeconds(0.45, 0.05f);
    EXPECT_EQ(once, 0);
    StepSeconds(0.1, 0.05f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);  // at 0.1, 0.3, 0.5
    // Without a name it cancels every pending call on the component, the repeating one included.
    host->CancelInvoke();
    StepSeconds(1.0, 0.05f);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(CoroutineTest, InvokeEndsWithItsComponent) {
    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.2f);
    Destroy(host->gameObject());
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineTest, ManyInFlightAndStartedFromAnother) {
    int finished = 0;
    for (int i = 0; i < 50; ++i)
        host->StartCoroutine([](int i, int& f) -> Task {
            // Waits from 1 to 5 frames depending on i, so the coroutines finish in different
            // frames while others are still running.
            for (int k = 0; k < i % 5 + 1; ++k) co_await NextFrame();
            ++f;
        }(i, finished));
    host->StartCoroutine([](Host* h, int& f) -> Task {
        co_await NextFrame();
        co_await h->StartCoroutine([](int& f) -> Task {
            co_await NextFrame();
            ++f;
        }(f));
        ++f;
    }(host, finished));
    StepFrames(10);
    // The 50 from the loop, the inner coroutine and the outer one that awaited it.
    EXPECT_EQ(finished, 52);
}

}  // namespace
