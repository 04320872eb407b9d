/*
 * Checks how a Sequence lays tweens, intervals and callbacks on one timeline and then drives them
 * as a unit. Tests build the sequence first, because its contents are fixed once it plays, then
 * step quarter-second frames or jump with Goto and compare values with the timeline. Callbacks
 * write into the fixture's journal, which Take empties, so each check sees what was recorded since
 * the previous one. The later tests cover ownership: nesting, refused children, killing and
 * destroyed targets.
 */
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tween::test {
namespace {

class SequenceTest : public TweenTest {
protected:
    Tween MoveX(Transform* t, float to, float d) { return DOMoveX(t, to, d).SetEase(Ease::Linear); }
    // The clock is read when the callback runs, not when it is made. std::to_string gives six
    // decimals, so four characters keep two of them for times below 10, as in "1.00".
    std::function<void()> NoteTime(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(Time::time()).substr(0, 4)); };
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackTiming) {
    Transform *a = Obj("a"), *b = Obj("b"), *c = Obj("c"), *d = Obj("d");
    Sequence s = DOTween::Sequence()
                     .Append(MoveX(a, 10, 1))           // 0    .. 1
                     .AppendInterval(0.5f)              // 1    .. 1.5
                     .Append(MoveX(b, 10, 1))           // 1.5  .. 2.5
                     .Join(MoveX(c, 10, 0.5f))          // 1.5  .. 2
                     .Insert(0.25f, MoveX(d, 10, 0.5f)) // 0.25 .. 0.75
                     .InsertCallback(1, NoteTime("insert"))
                     .AppendCallback(NoteTime("append"))
                     .OnComplete(NoteTime("complete"));
    // The last appended tween ends at 2.5. The joined and inserted ones finish earlier, so they
    // overlap without adding length.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    // `t` is a clock time; the other fields are the expected x of the transform with the same
    // name.
    struct Row {
        float t, a, b, c, d;
    };
    const Row rows[] = {
        {0.25f, 2.5f, 0, 0, 0}, {0.5f, 5, 0, 0, 5},       {0.75f, 7.5f, 0, 0, 10}, {1.0f, 10, 0, 0, 10},
        {1.5f, 10, 0, 0, 10},   {1.75f, 10, 2.5f, 5, 10}, {2.0f, 10, 5, 10, 10},   {2.5f, 10, 10, 10, 10},
    };
    // Steps up to each row's time. The small slack keeps a rounding error in the clock from
    // costing an extra frame.
    for (const Row& r : rows) {
        while (Time::time() < r.t - 1e-4) Step(0.25f);
        EXPECT_FLOAT_EQ(a->position().x, r.a) << "t=" << r.t;
        EXPECT_FLOAT_EQ(b->position().x, r.b) << "t=" << r.t;
        EXPECT_FLOAT_EQ(c->position().x, r.c) << "t=" << r.t;
        EXPECT_FLOAT_EQ(d->position().x, r.d) << "t=" << r.t;
    }
    // The appended callback sits at the very end of the timeline and still runs before OnComplete.
    EXPECT_EQ(Take(), (Lines{"insert@1.00", "append@2.50", "complete@2.50"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependAndPrependIntervalShiftWhatIsThere) {
    Transform *a = Obj("a"), *b = Obj("b");
    Sequence s = DOTween::Sequence().Append(MoveX(a, 10, 1)).Prepend(MoveX(b, 10, 0.5f)).PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);  // b: 0.25 .. 0.75, a: 0.75 .. 1.75
    // At 0.5 s, b is 0.25 s into its half second, so at 5, while a has not begun. At 1.25 s, a is
    // halfway.
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(b->position().x, 5);
    EXPECT_FLOAT_EQ(a->position().x, 0);
    StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(a->position().x, 5);
}

TEST_F(SequenceTest, NestedTweenDelayPlacesItLaterOnTheTimeline) {
    float v = 0;
    Sequence s = DOTween::Sequence().Append(Number(v, 10, 1).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // 1 s minus the child's 0.5 s delay is half of its duration, hence 5.
    StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(v, 5);
}

TEST_F(SequenceTest, ChildrenOfOneTargetChainAndLoopsRewindThemInOrder) {
    Transform* a = Obj("a");
    // Both children drive the same x: the first starts from 0, the second from 5. A rewind has to
    // restore the later child before the earlier one for x to end up at 0.
    DOTween::Sequence().Append(MoveX(a, 5, 1)).Append(MoveX(a, 0, 1)).SetLoops(2);
    StepFrames(6, 0.25f);
    EXPECT_FLOAT_EQ(a->position().x, 2.5f);  // the second child starts where the first ended
    StepFrames(3, 0.25f);                    // 2.25: second loop, first child again from 0
    EXPECT_FLOAT_EQ(a->position().x, 1.25f);
}

TEST_F(SequenceTest, DefaultEaseIsLinearAndSequenceEaseShapesTheWholeTimeline) {
    float plain = 0, eased = 0;
    DOTween::Sequence().Append(Number(plain, 10, 1));
    DOTween::Sequence().Append(Number(eased, 10, 1)).SetEase(Ease::InQuad);
    Step(0.5f);
    EXPECT_FLOAT_EQ(plain, 5);
    // InQuad(0.5) = 0.25 picks the point on the timeline, and the linear child there gives 2.5.
    EXPECT_FLOAT_EQ(eased, 2.5f);
}

// One row per loop type: the value a quarter into the second loop, and the whole journal after
// both loops.
struct SeqLoopCase {
    const char* name;
    LoopType type;
    float valueAt1_25;
    Lines callbacks;
};

class SequenceLoopTable : public SequenceTest, public ::testing::WithParamInterface<SeqLoopCase> {};

TEST_P(SequenceLoopTable, TwoLoops) {
    const SeqLoopCase& c = GetParam();
    float v = 0;
    // PrependCallback puts "start" at 0 and AppendCallback puts "end" at 1, although the tween was
    // appended before either of them.
    DOTween::Sequence()
        .Append(Number(v, 10, 1))
        .PrependCallback(Note("start"))
        .AppendCallback(Note("end"))
        .SetLoops(2, c.type)
        .OnStepComplete(Note("step"));
    // 1.25 s is a quarter into loop 2: Restart gives 2.5, while Yoyo is on its way back from 10
    // and gives 7.5.
    StepFrames(5, 0.25f);
    EXPECT_FLOAT_EQ(v, c.valueAt1_25);
    StepFrames(3, 0.25f);
    // Two yoyo loops finish where they began; two restart loops finish at the end value.
    EXPECT_FLOAT_EQ(v, c.type == LoopType::Yoyo ? 0 : 10);
    EXPECT_EQ(Take(), c.callbacks);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, SequenceLoopTable,
    ::testing::Values(SeqLoopCase{"Restart", LoopType::Restart, 2.5f, {"start", "end", "step", "start", "end", "step"}},
                      // timeline callbacks fire on the way back too; the turning point fires once
                      SeqLoopCase{"Yoyo", LoopType::Yoyo, 7.5f, {"start", "end", "step", "start", "step"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    float v = 0;
    Tween child = Number(v, 10, 1).OnComplete(Note("child complete")).OnKill(Note("child kill"));
    Sequence s = DOTween::Sequence().Append(child).OnKill(Note("seq kill"));
    EXPECT_TRUE(child.IsNested());
    // A nested tween no longer counts by itself; the total covers the sequence alone.
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    s.Pause();
    child.Play();  // a nested tween takes no orders of its own
    child.Goto(0.5f);
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(v, 0);
    s.Play();
    StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(v, 10);
    // The child completes as the timeline reaches its end. On auto-kill the sequence's OnKill runs
    // before the child's.
    EXPECT_EQ(Take(), (Lines{"child complete", "seq kill", "child kill"}));
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, KillWithCompleteFinishesEveryChild) {
    Transform *a = Obj("a"), *b = Obj("b");
    Sequence s = DOTween::Sequence()
                     .Append(MoveX(a, 10, 1))
                     .Append(MoveX(b, 10, 1))
                     .AppendCallback(Note("inner callback"))
                     .OnComplete(Note("complete"));
    Step(0.25f);
    // b has not begun at 0.25 s, yet completing must still carry it to its end value.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a->position().x, 10);
    EXPECT_FLOAT_EQ(b->position().x, 10);
    EXPECT_EQ(Take(), Lines{"complete"});  // jumps skip timeline callbacks
}

TEST_F(SequenceTest, GotoJumpsTheWholeTimeline) {
    Transform *a = Obj("a"), *b = Obj("b");
    Sequence s = DOTween::Sequence().Append(MoveX(a, 10, 1)).Append(MoveX(b, 10, 1));
    s.Goto(1.5f);
    EXPECT_FLOAT_EQ(a->position().x, 10);
    EXPECT_FLOAT_EQ(b->position().x, 5);
    // Going back across the border between the children has to return b to its start as well as
    // put a at its midpoint.
    s.Goto(0.5f);
    EXPECT_FLOAT_EQ(a->position().x, 5);
    EXPECT_FLOAT_EQ(b->position().x, 0);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SequenceTest, SequencesNest) {
    float a = 0, b = 0;
    Sequence inner = DOTween::Sequence().Append(Number(a, 10, 1));
    // The delay shifts the whole timeline: b runs from 0.5 to 1.5 and the inner sequence from 1.5
    // to 2.5. At 2 s, a is therefore halfway.
    DOTween::Sequence().Append(Number(b, 10, 1)).Append(inner).SetDelay(0.5f);
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(b, 0);
    StepFrames(6, 0.25f);
    EXPECT_FLOAT_EQ(b, 10);
    EXPECT_FLOAT_EQ(a, 5);
}

TEST_F(SequenceTest, BuildingStopsOnceTheSequencePlays) {
    engine::test::LogCapture log;
    float v = 0, w = 0;
    Sequence s = DOTween::Sequence().Append(Number(v, 10, 1));
    // This first step starts the sequence, and from then on Append is refused with a log entry.
    Step(0.25f);
    Tween late = Number(w, 10, 1);
    s.Append(late);
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_FALSE(late.IsNested());
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(w, 2.5f);  // still runs on its own
}

TEST_F(SequenceTest, RefusesRunningOrAlreadyNestedTweensAndItsOwnParent) {
    engine::test::LogCapture log;
    float v = 0;
    Tween running = Number(v, 10, 1);
    Step(0.25f);
    Sequence a = DOTween::Sequence().Append(running);
    EXPECT_FALSE(running.IsNested());
    Sequence inner = DOTween::Sequence();
    Sequence outer = DOTween::Sequence().Append(inner);
    // inner already lies inside outer, so accepting this would make a cycle. The refusal leaves
    // inner's duration at 0.
    inner.Append(outer);
    EXPECT_FLOAT_EQ(inner.Duration(), 0);
    Sequence other = DOTween::Sequence().Append(inner);  // already nested
    // One log entry for each refusal: the running tween, the sequence's own parent, and the child
    // that already has a parent.
    EXPECT_EQ(log.types.size(), 3u);
}

TEST_F(SequenceTest, ChildOfADestroyedTargetIsSkippedAndTheRestCarriesOn) {
    Transform* a = Obj("a");
    float v = 0;
    Sequence s = DOTween::Sequence().Append(MoveX(a, 10, 1)).Join(Number(v, 10, 1)).OnComplete(Note("complete"));
    Step(0.25f);
    // The move loses its target in mid-play. The joined number still runs to 10 and the sequence
    // still completes.
    DestroyImmediate(a->gameObject());
    StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(Take(), Lines{"complete"});
}

TEST_F(SequenceTest, SequenceWithATargetDiesWithIt) {
    Transform* a = Obj("a");
    float v = 0;
    Sequence s = DOTween::Sequence().Append(Number(v, 10, 1)).SetTarget(a).OnComplete(Note("complete"));
    Step(0.25f);
    // The sequence is found through its own target, although its child is a plain number tween
    // that has none.
    EXPECT_EQ(DOKill(a), 1);
    EXPECT_FALSE(s.IsActive());
    Sequence t = DOTween::Sequence().Append(Number(v, 0, 1)).SetTarget(a);
    DestroyImmediate(a->gameObject());
    // The destroyed target is noticed during stepping, so a frame passes before the handle is
    // checked. OnComplete runs in neither case.
    Step(0.25f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(Take().empty());
}

TEST_F(SequenceTest, EmptySequenceAndCallbackOnlySequenceCompleteAtOnce) {
    DOTween::Sequence().OnComplete(Note("empty"));
    DOTween::Sequence().AppendCallback(Note("callback"));
    // Both timelines have zero length, so a single step completes them, in the order they were
    // made.
    Step();
    EXPECT_EQ(Take(), (Lines{"empty", "callback"}));
}

}  // namespace
}  // namespace engine::tween::test
