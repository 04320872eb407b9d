/*
 * Checks the life of a single tween: timing, loops, update phases, control calls, callbacks,
 * targets and ids, changes made from inside callbacks, value types, virtual tweens and coroutine
 * waits. Most tests tween a local variable through the fixture's Number helper, which sets linear
 * easing, and advance the clock in steps that are exact in binary so that values can be compared
 * closely. Callbacks append to a journal, and Take returns and clears it, so the order of the
 * checks matters. Locals are captured by reference and have to outlive the stepping.
 */
#include <cmath>
#include <limits>

#include "tests/engine/tween/TweenFixture.h"

namespace engine::tween::test {
namespace {

// ---- timing ----

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = 0;
    // Made directly with DOTween::To, because Number would set Linear and hide the default ease.
    DOTween::To([&] { return value; }, [&](float v) { value = v; }, 100.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 75);  // OutQuad(0.5) = 1 - 0.5^2
    EXPECT_EQ(DOTween::DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenTest, DefaultEaseCanBeChangedForNewTweens) {
    DOTween::SetDefaultEase(Ease::Linear);
    float value = 0;
    DOTween::To([&] { return value; }, [&](float v) { value = v; }, 100.0f, 1.0f);
    Step(0.25f);
    // Linear gives 25 at a quarter of the time; OutQuad would give 43.75.
    EXPECT_FLOAT_EQ(value, 25);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsNotWhenMade) {
    float value = 0;
    Number(value, 10, 1).SetDelay(0.5f);
    value = 6;  // moved by someone else before the delay ends
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 6);
    Step(0.5f);
    // Halfway from 6 to 10 is 8. A start value of 0 read at creation would give 5.
    EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndOnStartWaitsForIt) {
    float value = 0;
    Tween t = Number(value, 10, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("complete"));
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(Take().empty());
    // A tween waiting out its delay already counts as playing.
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(t.ElapsedDelay(), 0.25f);
    // The frame is split: 0.25 s uses up the rest of the delay and the other 0.25 s moves the
    // value. Elapsed leaves the delay out.
    Step(0.5f);  // 0.25 s past the delay
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(Take(), Lines{"start"});
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(Take(), Lines{"complete"});
    EXPECT_FALSE(t.IsActive());  // auto-killed
}

// `at` is a time in seconds from the start and has to be a multiple of 0.25, the step used by the
// test.
struct LoopCase {
    const char* name;
    LoopType type;
    float at;
    float expected;
};

class LoopTable : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTable, ValueThroughThreeLoops) {
    const LoopCase& c = GetParam();
    float value = 0;
    Number(value, 10, 1).SetLoops(3, c.type);
    // Quarter steps are exact in binary, so `at` is reached exactly.
    for (int i = 0; i < static_cast<int>(c.at * 4); ++i) Step(0.25f);
    EXPECT_FLOAT_EQ(value, c.expected) << c.name << " at " << c.at;
}

// At exactly 1.0 the value is still the end of loop 1, not the start of loop 2. Incremental loops
// each begin where the last one ended, so 1.25 s gives 10 + 2.5 and three loops reach 30.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTable,
    ::testing::Values(LoopCase{"Restart_end_of_loop_1", LoopType::Restart, 1.0f, 10},
                      LoopCase{"Restart_start_of_loop_2", LoopType::Restart, 1.25f, 2.5f},
                      LoopCase{"Restart_end", LoopType::Restart, 3.0f, 10},
                      LoopCase{"Yoyo_end_of_loop_1", LoopType::Yoyo, 1.0f, 10},
                      LoopCase{"Yoyo_start_of_loop_2", LoopType::Yoyo, 1.25f, 7.5f},
                      LoopCase{"Yoyo_loop_3_forward", LoopType::Yoyo, 2.25f, 2.5f},
                      LoopCase{"Yoyo_end_odd_loops", LoopType::Yoyo, 3.0f, 10},
                      LoopCase{"Incremental_start_of_loop_2", LoopType::Incremental, 1.25f, 12.5f},
                      LoopCase{"Incremental_end", LoopType::Incremental, 3.0f, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, YoyoWithEvenLoopsEndsBackAtTheStart) {
    float value = 0;
    Number(value, 10, 1).SetLoops(2, LoopType::Yoyo);
    StepFrames(8, 0.25f);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, YoyoReturnLegMirrorsTheEaseInTime) {
    float value = 0;
    Number(value, 10, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    StepFrames(5, 0.25f);  // 0.25 s into the way back: the forward curve at 0.75
    // This is 5.625. Starting the ease afresh on the way back would give 10 - 10 * 0.25^2 = 9.375.
    EXPECT_FLOAT_EQ(value, 10 * 0.75f * 0.75f);
}

TEST_F(TweenTest, StepCompleteRunsAtEachLoopEndAndCompleteOnceAtTheLast) {
    float value = 0;
    Number(value, 10, 1).SetLoops(3).OnStepComplete(Note("step")).OnComplete(Note("complete")).OnKill(Note("kill"));
    StepFrames(4, 0.25f);
    EXPECT_EQ(Take(), Lines{"step"});
    // The final loop end reports its step first, then the completion, then the auto-kill.
    StepFrames(8, 0.25f);
    EXPECT_EQ(Take(), (Lines{"step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, OneLongFrameCanCrossSeveralLoops) {
    float value = 0;
    Tween t = Number(value, 10, 1).SetLoops(5).OnStepComplete(Note("step"));
    // Three loop ends are crossed in one step and each gets its callback; the value lands halfway
    // through the fourth loop.
    Step(3.5f);
    EXPECT_EQ(Take().size(), 3u);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(t.CompletedLoops(), 3);
}

TEST_F(TweenTest, InfiniteYoyoKeepsGoingAndCannotComplete) {
    float value = 0;
    Tween t = Number(value, 10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
    StepFrames(41, 0.25f);  // 10.25 s: loop 11, forward
    EXPECT_FLOAT_EQ(value, 2.5f);
    StepFrames(4, 0.25f);  // 11.25 s: loop 12, backward
    EXPECT_FLOAT_EQ(value, 7.5f);
    // An endless tween has no last loop to jump to, so Complete changes nothing and the tween
    // plays on.
    t.Complete();
    EXPECT_TRUE(t.IsPlaying());
    t.Kill(true);  // complete first: impossible, so only killed
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(Take().empty());
}

TEST_F(TweenTest, UnscaledTweenMovesWhileTimeIsStopped) {
    float scaled = 0, unscaled = 0, late = 0;
    Number(scaled, 10, 1);
    Number(unscaled, 10, 1).SetUpdate(true);
    // The unscaled flag goes together with an update phase, so both properties are set in one
    // call.
    Number(late, 10, 1).SetUpdate(UpdateType::Late, true);
    Time::SetTimeScale(0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 5);
    EXPECT_FLOAT_EQ(late, 5);
}

TEST_F(TweenTest, TimeScaleSlowsScaledTweens) {
    float value = 0;
    Number(value, 10, 1);
    Time::SetTimeScale(0.5f);
    // Half a second at half speed is 0.25 s of tween time.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

// Records what the LateUpdate of a component sees: Normal tweens have moved by then, Late ones
// only move at the end of the frame.
class Watcher : public Component {
public:
    // Must be set before the first frame runs, since calling an empty std::function throws.
    std::function<void()> late;

protected:
    void LateUpdate() override { late(); }
};

TEST_F(TweenTest, LateTweensMoveAfterLateUpdateAndManualOnesOnlyWhenAsked) {
    // The two "seen" values start at -1, which these tweens do not produce, so a LateUpdate that
    // did not run would fail the checks.
    float normal = 0, late = 0, manual = 0, normalSeen = -1, lateSeen = -1;
    Number(normal, 10, 1);
    Number(late, 10, 1).SetUpdate(UpdateType::Late);
    Number(manual, 10, 1).SetUpdate(UpdateType::Manual);
    auto* w = GameObject::Create("w")->AddComponent<Watcher>();
    w->late = [&] {
        normalSeen = normal;
        lateSeen = late;
    };
    Step(0.5f);
    EXPECT_FLOAT_EQ(normalSeen, 5);
    EXPECT_FLOAT_EQ(lateSeen, 0);
    EXPECT_FLOAT_EQ(late, 5);
    EXPECT_FLOAT_EQ(manual, 0);
    // Advances the Manual tween by 0.25 s. The Normal one stays at 5, so this call does not step
    // the other phases.
    DOTween::ManualUpdate(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(manual, 2.5f);
    EXPECT_FLOAT_EQ(normal, 5);
}

// ---- control ----

TEST_F(TweenTest, KillWithoutCompleteLeavesTheValueAndSkipsOnComplete) {
    float value = 0;
    Tween t = Number(value, 10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(0.25f);
    t.Kill();
    EXPECT_EQ(Take(), Lines{"kill"});
    EXPECT_FALSE(t.IsActive());
    Step(0.25f);
    // The value stays where the kill left it: no jump to the end and no return to the start.
    EXPECT_FLOAT_EQ(value, 2.5f);
    t.Kill();  // a second kill does nothing
    EXPECT_TRUE(Take().empty());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsOnComplete) {
    float value = 0;
    Tween t = Number(value, 10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(0.25f);
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(Take(), (Lines{"complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillCompleteOnATweenThatNeverPlayedStillReachesTheEnd) {
    float value = 3;
    Tween t = Number(value, 10, 1).SetDelay(5).OnComplete(Note("complete"));
    // The tween is still in its delay and has not read a start value, yet completing must skip the
    // wait and write the end value.
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(Take(), Lines{"complete"});
}

TEST_F(TweenTest, CompleteWithAutoKillOffKeepsTheTweenForRestart) {
    float value = 0;
    Tween t = Number(value, 10, 1).SetAutoKill(false).OnComplete(Note("complete"));
    // Five frames run one past the end, which shows that a finished but kept tween does not
    // complete again.
    StepFrames(5, 0.25f);
    EXPECT_EQ(Take(), Lines{"complete"});
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    // Restart writes the start value at once, before the next step.
    EXPECT_FLOAT_EQ(value, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, PausePlayGotoAndRewind) {
    float value = 0;
    Tween t = Number(value, 10, 2);
    Step(0.5f);
    t.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(t.IsPlaying());
    // A paused tween still exists, so it drops out of the playing count but not out of the active
    // one.
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    t.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    t.Goto(1.5f);  // pauses unless asked to play
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FALSE(t.IsPlaying());
    // Jumps back to 2.5 and keeps playing, so half a second more at 5 units per second gives 5.
    t.Goto(0.5f, true);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FLOAT_EQ(t.Elapsed(), 0);
}

TEST_F(TweenTest, GotoTheEndCompletes) {
    float value = 0;
    Tween t = Number(value, 10, 1).OnComplete(Note("complete"));
    // A time past the end is held to the end. Completion and auto-kill happen inside the call,
    // with no frame stepped.
    t.Goto(5);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(Take(), Lines{"complete"});
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    float value = 0;
    Number(value, 10, 0.5f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    StepFrames(4, 0.25f);
    // Each loop takes two frames. On a frame that ends a loop, the update callback comes before
    // the step callback.
    EXPECT_EQ(Take(), (Lines{"start", "update", "update", "step", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, RelativeAndFrom) {
    float rel = 4, from = 4, fromRel = 4;
    // From 4, a relative 10 means 14. From swaps the direction, so the value runs from 10 back to
    // 4; From(true) adds 10 to the current value and runs from 14 back to 4.
    Number(rel, 10, 1).SetRelative();
    Number(from, 10, 1).From();
    Number(fromRel, 10, 1).From(true);
    EXPECT_FLOAT_EQ(from, 10);  // From jumps at once
    EXPECT_FLOAT_EQ(fromRel, 14);
    Step(0.5f);
    EXPECT_FLOAT_EQ(rel, 9);
    EXPECT_FLOAT_EQ(from, 7);
    EXPECT_FLOAT_EQ(fromRel, 9);
    Step(0.5f);
    EXPECT_FLOAT_EQ(rel, 14);
    EXPECT_FLOAT_EQ(from, 4);
    EXPECT_FLOAT_EQ(fromRel, 4);
}

TEST_F(TweenTest, TimingSettingsAreFixedOnceTheTweenPlays) {
    float value = 0;
    Tween t = Number(value, 10, 1);
    Step(0.25f);
    // All three settings are ignored after the first step, which is why Loops and Delay still
    // report their original values.
    t.SetLoops(3).SetDelay(5).SetRelative();
    EXPECT_EQ(t.Loops(), 1);
    EXPECT_FLOAT_EQ(t.Delay(), 0);
    t.SetEase(Ease::InQuad);  // ease may still change
    Step(0.25f);
    // InQuad(0.5) = 0.25 gives 2.5, so the new ease applies to the time already elapsed; Linear
    // would give 5.
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, CustomEaseCurveAndAnimationCurveLikeObjects) {
    float a = 0, b = 0;
    Number(a, 10, 1).SetEase([](float t) { return t * t * t; });
    // An object with a suitable Evaluate method is accepted as an ease. At exactly 0.5 this one
    // has already switched to 1, hence 10.
    struct Steps {
        float Evaluate(float t) const { return t < 0.5f ? 0.0f : 1.0f; }
    };
    Number(b, 10, 1).SetEase(Steps{});
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 1.25f);
    EXPECT_FLOAT_EQ(b, 10);
}

TEST_F(TweenTest, EmptyHandleIsHarmless) {
    Tween t;
    EXPECT_FALSE(t.IsActive());
    // On an empty handle the setters still return something to chain on and the control calls do
    // nothing, so callers need no check first.
    t.SetEase(Ease::InQuad).SetLoops(2).OnComplete([] {});
    t.Kill(true);
    t.Restart();
    EXPECT_FLOAT_EQ(t.Duration(), 0);
    // A null target yields an inactive handle instead of a tween.
    EXPECT_FALSE(DOMove(nullptr, {1, 1}, 1).IsActive());
}

TEST_F(TweenTest, ZeroDurationTweenJumpsOnItsFirstStep) {
    float value = 0;
    // Endless loops of zero length would have no end, so such a tween completes on one step
    // despite the -1.
    Tween t = Number(value, 10, 0).SetLoops(-1).OnComplete(Note("complete"));
    Step();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(Take(), Lines{"complete"});
    EXPECT_FALSE(t.IsActive());
}

// ---- targets ----

TEST_F(TweenTest, TweenOfADestroyedTargetDiesSilently) {
    Transform* t = Obj();
    Tween tw = DOMoveX(t, 10, 1)
                   .SetEase(Ease::Linear)
                   .OnUpdate(Note("update"))
                   .OnComplete(Note("complete"))
                   .OnKill(Note("kill"));
    Step(0.25f);
    // Drops the first frame's "update", so the next check sees just what happens after Destroy.
    Take();
    Destroy(t->gameObject());
    Step(0.25f);  // still there during this frame (destroyed at its end)
    EXPECT_EQ(Take(), Lines{"update"});
    Step(0.25f);
    // The tween is dropped on finding its target gone; neither OnComplete nor OnKill runs.
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    StepFrames(4, 0.25f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TweenTest, DelayedTweenOfATargetDestroyedBeforeItStartsNeverRuns) {
    Transform* t = Obj();
    Tween tw = DOScale(t, 2, 1).SetDelay(1).OnStart(Note("start"));
    DestroyImmediate(t->gameObject());
    // Two seconds cover the whole delay and duration, so a tween that had survived would have
    // started by now.
    StepFrames(8, 0.25f);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(Take().empty());
}

TEST_F(TweenTest, SetTargetTiesAGenericTweenToAnObject) {
    Transform* t = Obj();
    float value = 0;
    // A To tween knows just its getter and setter. SetTarget ties its life to the object and lets
    // queries by target find it.
    Tween tw = Number(value, 10, 1).SetTarget(t).OnComplete(Note("complete"));
    EXPECT_TRUE(DOTween::IsTweening(t));
    DestroyImmediate(t->gameObject());
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(Take().empty());
}

TEST_F(TweenTest, KillAndQueryByTargetAndId) {
    Transform* a = Obj("a");
    Transform* b = Obj("b");
    Tween ta = DOMoveX(a, 10, 1).OnComplete(Note("a complete"));
    Tween tb = DOMoveX(b, 10, 1).SetId("b-move");
    Tween tc = DOScale(b, 2, 1).SetId(7);
    EXPECT_TRUE(DOTween::IsTweening(a));
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 3);

    EXPECT_EQ(DOKill(a, true), 1);
    // Completing through the target runs the callback and writes the end value without a frame
    // being stepped.
    EXPECT_EQ(Take(), Lines{"a complete"});
    EXPECT_FLOAT_EQ(a->position().x, 10);
    EXPECT_FALSE(DOTween::IsTweening(a));

    tc.Pause();
    EXPECT_TRUE(DOTween::IsTweening(7));
    // With the second argument true, a paused tween no longer counts as tweening.
    EXPECT_FALSE(DOTween::IsTweening(7, true));
    // Killing by id leaves the scale tween alone, although it has the same target.
    EXPECT_EQ(DOTween::Kill("b-move"), 1);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_TRUE(tc.IsActive());
    EXPECT_EQ(DOTween::Kill(7), 1);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, KillAllWithAndWithoutComplete) {
    float a = 0, b = 0;
    Number(a, 10, 1).OnComplete(Note("a"));
    Number(b, 10, 1).OnComplete(Note("b"));
    EXPECT_EQ(DOTween::KillAll(true), 2);
    // Completion follows the order in which the tweens were made.
    EXPECT_EQ(Take(), (Lines{"a", "b"}));
    Number(a, 0, 1).OnComplete(Note("a"));
    EXPECT_EQ(DOTween::KillAll(), 1);
    EXPECT_TRUE(Take().empty());
}

// ---- re-entrancy ----

TEST_F(TweenTest, CallbacksMayCreateAndKillTweensWhileStepping) {
    float a = 0, b = 0, c = 0;
    // Declared before the callback that captures them by reference, since both are assigned later.
    Tween tb, tc;
    Number(a, 10, 0.5f).OnComplete([&] {
        tb.Kill();                   // not yet stepped this frame: must not move
        tc = Number(c, 10, 1);       // starts moving next frame
    });
    // Must be made after a's tween: a is stepped first, so its callback can still kill b before b
    // moves in that frame.
    tb = Number(b, 10, 1);
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(b, 2.5f);  // moved on the first frame only
    EXPECT_FLOAT_EQ(c, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(c, 2.5f);
}

TEST_F(TweenTest, ATweenMayKillOrRestartItselfFromItsOwnCallbacks) {
    float a = 0, b = 0;
    int restarts = 0;
    Tween ta, tb;
    ta = Number(a, 10, 1).OnUpdate([&] {
        if (a >= 5) ta.Kill();
    });
    tb = Number(b, 10, 0.5f).OnComplete([&] {
        // The first two completions restart the tween, at 0.5 s and 1 s. The third, at 1.5 s,
        // raises the count to 3 and lets the auto-kill go ahead.
        if (restarts++ < 2) tb.Restart();
    });
    StepFrames(8, 0.25f);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(restarts, 3);
    EXPECT_FALSE(tb.IsActive());  // the third completion was not restarted: auto-killed
}

TEST_F(TweenTest, KillAllFromACallbackDuringStepping) {
    float a = 0, b = 0;
    // The callback kills its own tween too, and b before b has had its turn in this frame, so b
    // stays at 0.
    Number(a, 10, 0.25f).OnComplete([] { DOTween::KillAll(); });
    Number(b, 10, 1).OnKill(Note("b killed"));
    Step(0.25f);
    EXPECT_EQ(Take(), Lines{"b killed"});
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, AHandleCapturedInItsOwnCallbackIsReleasedWhenTheTweenDies) {
    float value = 0;
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    {
        Tween t = Number(value, 10, 0.25f);
        // The tween now holds a callback that holds a handle to the same tween. Unless the
        // callback is dropped when the tween dies, the two could keep each other alive.
        t.OnComplete([t, alive] { (void)t; });
        // Leaves the callback's copy as the sole owner, so `watch` expires exactly when the
        // callback is destroyed.
        alive.reset();
    }
    Step(0.25f);
    EXPECT_TRUE(watch.expired());
}

// ---- number tweens ----

struct IntCase {
    int from, to;
    float at;
    int expected;
};

class IntTable : public TweenTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntTable, RoundsToTheNearestHalvesAwayFromZero) {
    const IntCase& c = GetParam();
    int value = c.from;
    // The duration is 1 s, so `at` is also the fraction of the way. Goto applies the value without
    // a step.
    DOTween::To([&] { return value; }, [&](int v) { value = v; }, c.to, 1.0f).SetEase(Ease::Linear).Goto(c.at);
    EXPECT_EQ(value, c.expected);
}

// 2.4 gives 2 and 2.5 gives 3; 1.5 gives 2 and -1.5 gives -2. In the last row the distance between
// the ends, 4294967294, does not fit in an int.
INSTANTIATE_TEST_SUITE_P(Ints, IntTable,
                         ::testing::Values(IntCase{0, 10, 0.24f, 2}, IntCase{0, 10, 0.25f, 3}, IntCase{0, 3, 0.5f, 2},
                                           IntCase{0, -3, 0.5f, -2}, IntCase{5, 6, 0.49f, 5}, IntCase{0, 10, 1, 10},
                                           IntCase{-2147483647, 2147483647, 1, 2147483647}));

TEST_F(TweenTest, Int64TweensCarryLargeValuesExactly) {
    long long big = 0;
    DOTween::To([&] { return big; }, [&](long long v) { big = v; }, 5'000'000'000'000LL, 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    // Float has too few bits to hold these values exactly, while double holds both of them.
    EXPECT_EQ(big, 2'500'000'000'000LL);
    Step(0.5f);
    EXPECT_EQ(big, 5'000'000'000'000LL);

    // Beyond double precision: the end still lands on the exact value.
    long long huge = 0;
    // As a double this value would round up to 2^63, which is beyond the range of long long.
    const long long end = std::numeric_limits<long long>::max() - 1;
    DOTween::To([&] { return huge; }, [&](long long v) { huge = v; }, end, 1.0f).Complete();
    EXPECT_EQ(huge, end);
}

TEST_F(TweenTest, DoubleTweensKeepDoublePrecision) {
    double value = 1e12;
    DOTween::To([&] { return value; }, [&](double v) { value = v; }, 1e12 + 1, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);
    // Near 1e12 neighbouring floats are 65536 apart, so passing through float at any point would
    // lose the quarter.
    EXPECT_DOUBLE_EQ(value, 1e12 + 0.25);
}

TEST_F(TweenTest, VectorAndColorValueTweens) {
    Vector3 v{};
    Color c = Color::black();
    DOTween::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3{2, 4, 6}, 1.0f).SetEase(Ease::Linear);
    DOTween::To([&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(v, (Vector3{1, 2, 3}));
    // Black starts with an alpha of 1, so alpha falls to 0.5 halfway to 0.
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 0, 0.5f}));
}

// ---- virtual tweens ----

TEST_F(TweenTest, VirtualFloatHandsEachValueToItsFunction) {
    std::vector<float> seen;
    DOVirtual::Float(10, 20, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    StepFrames(4, 0.25f);
    // The first value handed over comes from the first step; the start value 10 is not reported.
    EXPECT_EQ(seen, (std::vector<float>{12.5f, 15, 17.5f, 20}));
    EXPECT_FLOAT_EQ(DOVirtual::EasedValue(0, 10, 0.5f, Ease::InQuad), 2.5f);
}

TEST_F(TweenTest, DelayedCallIgnoresTimeScaleUnlessAsked) {
    DOVirtual::DelayedCall(0.5f, Note("unscaled"));
    DOVirtual::DelayedCall(0.5f, Note("scaled"), false);
    // With scaled time stopped, the default call still fires after 0.5 s of real time. The other
    // one begins counting when the scale returns to 1.
    Time::SetTimeScale(0);
    StepFrames(2, 0.25f);
    EXPECT_EQ(Take(), Lines{"unscaled"});
    Time::SetTimeScale(1);
    StepFrames(2, 0.25f);
    EXPECT_EQ(Take(), Lines{"scaled"});
}

TEST_F(TweenTest, DelayedCallWithLoopsRepeats) {
    DOVirtual::DelayedCall(0.25f, Note("tick")).SetLoops(3);
    // The third tick falls at 0.75 s; the remaining frames show that the repeats stop there.
    StepFrames(10, 0.25f);
    EXPECT_EQ(Take().size(), 3u);
}

// ---- coroutines ----

class Waiter : public Component {
public:
    Tween tween;
    // Points at the fixture's journal and does not own it. Both this and `tween` have to be set
    // before Run is started.
    std::vector<std::string>* journal = nullptr;
    Task Run() {
        co_await tween.WaitForCompletion();
        journal->push_back("done at " + std::to_string(Time::frameCount()));
    }
};

TEST_F(TweenTest, CoroutineWaitsForCompletion) {
    float value = 0;
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->journal = &journal;
    w->tween = Number(value, 1, 0.5f);
    w->StartCoroutine(w->Run());
    StepFrames(2, 0.25f);  // completes in frame 2's tween phase, after the coroutines ran
    EXPECT_TRUE(Take().empty());
    // The waiting coroutine sees the completion on its next turn, in frame 3.
    Step(0.25f);
    EXPECT_EQ(Take(), Lines{"done at 3"});
}

}  // namespace
}  // namespace engine::tween::test

namespace engine::tween::test {

// A tween kept with auto-kill off is played again to a new end, from where the target is now
// (or from its old start), as the same tween; a tween of another value type is left as it is.
TEST_F(TweenTest, ANewEndValueReplaysTheKeptTween) {
    Transform* hand = Obj("hand", {0, 0, 0});
    Tween move = DOMove(hand, {10, 0, 0}, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Step(1);
    EXPECT_FLOAT_EQ(hand->position().x, 10);
    ASSERT_TRUE(move.IsActive());
    // With true, the new start is the target's current position (10, 0), so x holds still and y is
    // at 10 halfway to 20. Restart is needed because the tween has already finished.
    move.ChangeEndValue(Vector3{10, 20, 0}, true).Restart();
    Step(0.5f);
    EXPECT_FLOAT_EQ(hand->position().x, 10);
    EXPECT_FLOAT_EQ(hand->position().y, 10);
    Step(0.5f);
    EXPECT_FLOAT_EQ(hand->position().y, 20);
    // Without snapping the start stays where the last play began.
    move.ChangeEndValue(Vector3{0, 0, 0}).Restart();
    // The target stood at (10, 20), but the kept start is (10, 0), so halfway to the origin is (5,
    // 0).
    Step(0.5f);
    EXPECT_FLOAT_EQ(hand->position().x, 5);
    EXPECT_FLOAT_EQ(hand->position().y, 0);
    // The wrong value type changes nothing.
    move.ChangeEndValue(3.0f).Restart();
    Step(1);
    // The float was ignored, so Restart simply replayed the move from (10, 0) to the origin.
    EXPECT_FLOAT_EQ(hand->position().x, 0);
    EXPECT_FLOAT_EQ(hand->position().y, 0);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
}

}  // namespace engine::tween::test
