/*
 * Checks when trigger enter and exit callbacks fire and what is left behind when colliders or
 * objects go away. Ball gives an object a collider and a Recorder, the recorders of a test write
 * into the fixture's shared journal, and Take hands over and empties that journal. A test changes
 * the scene, runs Step and compares the lines written since the last Take, so the order of
 * callbacks is checked too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::physics;

namespace {

using Lines = std::vector<std::string>;

Lines NamesOf(const std::vector<CircleCollider2D*>& hits) {
    Lines out;
    for (auto* c : hits) out.push_back(c->name());
    return out;
}

// Writes "<self> enter <other>" / "<self> exit <other>" into a shared journal.
class Recorder : public Component, public ITriggerHandler2D {
public:
    explicit Recorder(Lines* journal) : journal_(journal) {}
    std::function<void(CircleCollider2D&)> onEnter;

    // The line is written before the hook runs, so it stands even if the hook destroys either
    // object, and the exit caused by that destruction follows it in the journal.
    void OnTriggerEnter2D(CircleCollider2D& other) override {
        journal_->push_back(name() + " enter " + other.name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(CircleCollider2D& other) override { journal_->push_back(name() + " exit " + other.name()); }

private:
    // Not owned: the journal belongs to the fixture and must be there whenever a callback can
    // fire.
    Lines* journal_;
};

class TriggerTest : public test::EngineTest {
protected:
    // The collider is added before the recorder. TriggerLeave expects a leaving ball to hear its
    // own exit, which needs the handler to be disabled after the collider.
    CircleCollider2D* Ball(const std::string& name, Vector2 at, float radius, bool trigger) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<CircleCollider2D>(radius, Vector2{}, trigger);
        go->AddComponent<Recorder>(&journal);
        return c;
    }
    // Emptying the journal on each read keeps lines from earlier phases out of the next
    // expectation.
    Lines Take() { return std::exchange(journal, {}); }
    PhysicsWorld& physics() { return PhysicsWorld::Current(); }
    Lines journal;
};

// The radii add up to 1, so the pair overlaps at distance 0.9 and is apart at 1.2.
TEST_F(TriggerTest, EnterOnceWhenOverlapStartsExitOnceWhenItEnds) {
    auto* zone = Ball("zone", {0, 0}, 0.5f, true);
    auto* ball = Ball("ball", {5, 0}, 0.5f, false);
    Step();
    EXPECT_TRUE(Take().empty());

    ball->transform()->SetPosition({0.9f, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter ball", "ball enter zone"}));
    StepFrames(3);
    EXPECT_TRUE(Take().empty()) << "no repeat while the overlap lasts";

    ball->transform()->SetPosition({1.2f, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"zone exit ball", "ball exit zone"}));
    (void)zone;
}

// a and b overlap throughout, 0.5 apart with a reach of 1, but neither is a trigger. Adding t
// inside both yields pairs with t only and still nothing between a and b.
TEST_F(TriggerTest, OnlyPairsWithATriggerReport) {
    Ball("a", {0, 0}, 0.5f, false);
    Ball("b", {0.5f, 0}, 0.5f, false);
    Step();
    EXPECT_TRUE(Take().empty());

    Ball("t", {0.25f, 0}, 0.1f, true);
    Step();
    EXPECT_EQ(Take(), (Lines{"a enter t", "t enter a", "b enter t", "t enter b"}));
}

TEST_F(TriggerTest, TurningTheTriggerFlagOffEndsItsPairs) {
    auto* zone = Ball("zone", {0, 0}, 1, true);
    Ball("ball", {0.5f, 0}, 0.2f, false);
    Step();
    Take();
    // The circles still overlap after this, so the exits come from the pair no longer holding a
    // trigger.
    zone->SetIsTrigger(false);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone exit ball", "ball exit zone"}));
}

TEST_F(TriggerTest, GrowingRadiusEntersAtTheFrameItReaches) {
    auto* zone = Ball("zone", {0, 0}, 0.1f, true);
    Ball("ball", {1, 0}, 0.4f, false);
    std::vector<int> enterFrames;
    // At i = 4 the reach is 0.5 + 0.4 = 0.9, still short of the distance 1, and at i = 5 it is
    // 1.0. Later rounds grow the overlap further but must add no second enter.
    for (int i = 0; i < 10; ++i) {
        zone->SetRadius(0.1f * static_cast<float>(i + 1));
        Step();
        if (!Take().empty()) enterFrames.push_back(i);
    }
    EXPECT_EQ(enterFrames, (std::vector<int>{5})) << "radius 0.6 + 0.4 touches at distance 1";
}

TEST_F(TriggerTest, DisabledHandlerHearsNothingButThePairIsStillTracked) {
    Ball("zone", {0, 0}, 0.5f, true);
    auto* ball = Ball("ball", {0.5f, 0}, 0.5f, false);
    // Only the handler is disabled, not the collider, so the zone still meets the ball and reports
    // it.
    ball->GetComponent<Recorder>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter ball"}));
    ball->GetComponent<Recorder>()->SetEnabled(true);
    StepFrames(2);
    EXPECT_TRUE(Take().empty()) << "enabling the handler does not replay the enter";
}

struct LeaveCase {
    const char* label;
    std::function<void(CircleCollider2D& ball)> leave;
};

class TriggerLeave : public TriggerTest, public ::testing::WithParamInterface<LeaveCase> {};

// A collider that goes away mid-overlap ends the pair at once: both sides hear the exit while
// the leaving one still exists (its own handler too, being disabled after the collider), and
// nothing dangles afterwards.
TEST_P(TriggerLeave, EndsThePairWithoutDanglingState) {
    const auto& c = GetParam();
    Ball("zone", {0, 0}, 0.5f, true);
    auto* ball = Ball("ball", {0.5f, 0}, 0.5f, false);
    Step();
    Take();
    c.leave(*ball);
    // The journal is read only after this frame, so one expectation serves all the ways of
    // leaving, whether the exits are written during the call or during the frame.
    Step();
    EXPECT_EQ(Take(), (Lines{"zone exit ball", "ball exit zone"})) << c.label;
    StepFrames(2);
    EXPECT_TRUE(Take().empty()) << c.label;
    EXPECT_EQ(physics().bodyCount(), 1) << c.label;
    // The probe sits at the ball's old centre, where the ball would be found if it were still
    // registered. The zone's rim passes through that point, so it alone answers.
    EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0.5f, 0}, 0.1f)), (Lines{"zone"})) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerLeave,
    ::testing::Values(
        LeaveCase{"destroyed", [](auto& b) { Destroy(b.gameObject()); }},
        LeaveCase{"collider_destroyed", [](auto& b) { Destroy(&b); }},
        LeaveCase{"destroyed_immediately", [](auto& b) { DestroyImmediate(b.gameObject()); }},
        LeaveCase{"collider_disabled", [](auto& b) { b.SetEnabled(false); }},
        LeaveCase{"object_deactivated", [](auto& b) { b.gameObject()->SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TriggerTest, ReEnabledColliderEntersAgain) {
    Ball("zone", {0, 0}, 0.5f, true);
    auto* ball = Ball("ball", {0.5f, 0}, 0.5f, false);
    Step();
    Take();
    ball->SetEnabled(false);
    Step();
    // Drops the exit lines, leaving only what re-enabling causes.
    Take();
    ball->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter ball", "ball enter zone"}));
}

// Destroying a partner inside the callback changes the set of colliders while pairs are still
// being reported, and the walk must go on to b. a and b are 1 apart with radii of 0.2 and are not
// triggers, so they form no pair of their own.
TEST_F(TriggerTest, HandlerMayDestroyColliderDuringItsCallback) {
    auto* zone = Ball("zone", {0, 0}, 1, true);
    Ball("a", {0.5f, 0}, 0.2f, false);
    Ball("b", {-0.5f, 0}, 0.2f, false);
    // The zone swallows the first thing it meets, at once.
    zone->GetComponent<Recorder>()->onEnter = [](CircleCollider2D& other) { DestroyImmediate(other.gameObject()); };
    Step();
    // a is destroyed inside zone's callback: the pair ends, and a, which never heard the
    // enter, hears no exit either. b is then met and destroyed the same way.
    EXPECT_EQ(Take(), (Lines{"zone enter a", "zone exit a", "zone enter b", "zone exit b"}));
    EXPECT_EQ(physics().bodyCount(), 1);
    StepFrames(2);
    EXPECT_TRUE(Take().empty());
}

// Here the reporting side vanishes in its own callback. a never hears the enter, so it gets no
// exit either, and it is the one body left.
TEST_F(TriggerTest, HandlerMayDestroyItsOwnObject) {
    auto* zone = Ball("zone", {0, 0}, 1, true);
    Ball("a", {0.5f, 0}, 0.2f, false);
    zone->GetComponent<Recorder>()->onEnter = [zone](CircleCollider2D&) { DestroyImmediate(zone->gameObject()); };
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter a", "zone exit a"}));
    EXPECT_EQ(physics().bodyCount(), 1);
}

TEST_F(TriggerTest, DestroyingAParentRemovesEveryBodyBelowIt) {
    auto* root = GameObject::Create("board");
    for (int i = 0; i < 5; ++i) {
        auto* go = GameObject::Create("ball" + std::to_string(i), root->transform());
        go->transform()->SetLocalPosition({static_cast<float>(i), 0});
        // Even balls are triggers and neighbours just touch, so the four adjacent pairs each hold
        // one trigger and are being tracked when the parent is destroyed.
        go->AddComponent<CircleCollider2D>(0.5f, Vector2{}, i % 2 == 0);
    }
    Step();
    EXPECT_EQ(physics().bodyCount(), 5);
    Destroy(root);
    Step();
    EXPECT_EQ(physics().bodyCount(), 0);
    EXPECT_EQ(physics().colliderCount(), 0);
    // A radius of 5 around the middle ball covers all five former positions.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({2, 0}, 5).empty());
    StepFrames(2);  // trigger bookkeeping held nothing of the dead balls
}

}  // namespace
