/*
 * Pins the order of a component's callbacks by having probes write each one into a shared journal
 * and comparing that journal with an exact list. Make creates an object with a probe on it, Step
 * and its relatives run frames, and Take hands over the lines so far and empties the journal, so
 * an expectation covers what happened since the Take before it. Whatever should happen inside a
 * callback goes into the probe's hooks. Probes write through a raw pointer, so the journal has to
 * outlive any probe that can still log.
 */
#include <gtest/gtest.h>

#include "engine/core/LiveRefs.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Records every callback as "name.Callback" into a shared journal.
struct Journal {
    std::vector<std::string> entries;
    void Add(const std::string& s) { entries.push_back(s); }
};

// Each callback logs first and runs its hook last, so the line is in the journal, and no member is
// read afterwards, even when the hook destroys the probe.
class Probe : public Component {
public:
    explicit Probe(Journal* j) : journal(j) {}
    Journal* journal;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onStart;

protected:
    void Awake() override { Log("Awake"); if (onAwake) onAwake(*this); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); if (onStart) onStart(*this); }
    void Update() override { Log("Update"); if (onUpdate) onUpdate(*this); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    // The hook runs on gain and on loss of focus alike, so a test can trigger it with
    // SetApplicationFocus(false).
    void OnApplicationFocus(bool focus) override {
        Log(focus ? "Focus" : "FocusLost");
        if (onFocus) onFocus(*this);
    }
    void OnApplicationPause(bool paused) override { Log(paused ? "Pause" : "Resume"); }

public:
    std::function<void(Probe&)> onFocus;

private:
    // The name is asked for at each call, also from OnDestroy, so it must still be readable while
    // the object is being torn down.
    void Log(const char* what) { journal->Add(name() + "." + what); }
};

class LifecycleTest : public test::EngineTest {
protected:
    // On an active object Awake and OnEnable have already run when this returns, so setting
    // onAwake on the result comes too late. A test that needs that hook adds the probe to an
    // inactive object by hand.
    Probe* Make(const std::string& name, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        return go->AddComponent<Probe>(&journal);
    }
    std::vector<std::string> Take() { return std::exchange(journal.entries, {}); }
    Journal journal;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableRunAtOnceStartWaitsForTheNextFrame) {
    Make("a");
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsOnTheFollowingFrame) {
    auto* a = Make("a");
    a->onUpdate = [this](Probe& self) {
        // Without the guard, a would make another b in every frame it updates.
        if (Time::frameCount() == 2) Make("b");
        (void)self;
    };
    StepFrames(1);
    Take();
    Step();  // frame 2: b is made during a's Update
    EXPECT_EQ(Take(), (Lines{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    Step();
    // Pending Starts run before the first Update of the frame, so b.Start comes ahead of a.Update
    // although a stands before b.
    EXPECT_EQ(Take(), (Lines{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectGetsNoCallbacksUntilActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Probe>(&journal);
    Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnEnable"}));  // Awake only once
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>(&journal);
    // Switched off while the object is still inactive, so that activation finds the component
    // disabled: Awake needs just an active object, OnEnable and Start also need the component
    // enabled.
    p->SetEnabled(false);
    go->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"a.Awake"}));
    p->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    auto* parent = Make("p");
    Make("c", parent->transform());
    Step();
    Take();
    Ref<Probe> ref(parent);
    parent->onUpdate = [](Probe& self) { Destroy(self.gameObject()); };
    Step();
    // Destroy inside p's Update lets both objects finish the frame, LateUpdate included. The
    // teardown then goes from child to parent, the reverse of the update order.
    EXPECT_EQ(Take(), (Lines{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "c.OnDisable", "c.OnDestroy",
                             "p.OnDisable", "p.OnDestroy"}));
    // The Ref can still be asked after the object has gone; the raw pointer parent must not be
    // used from here on.
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("p"), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsScaledTime) {
    auto* a = Make("a");
    Ref<Probe> ref(a);
    Time::SetTimeScale(0.5f);
    Destroy(a->gameObject(), 1.0f);
    StepSeconds(1.9);  // 0.95 s of game time
    EXPECT_TRUE(ref);
    // Adds 0.1 s of game time, 1.05 s in all, which passes the delay of 1.0 s.
    StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateRunsCallbacksNowAndRefEmpties) {
    auto* a = Make("a");
    Ref<GameObject> go(a->gameObject());
    Take();
    DestroyImmediate(a->gameObject());
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, DestroyImmediateOfALaterObjectDuringUpdateSkipsIt) {
    auto* a = Make("a");
    auto* b = Make("b");
    Step();
    Take();
    // The hook holds a raw pointer to b and would use it again on the next update, so the test
    // runs a single frame after setting it.
    a->onUpdate = [b](Probe&) { DestroyImmediate(b->gameObject()); };
    Step();
    EXPECT_EQ(Take(), (Lines{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    auto* a = Make("a");
    Step();
    Take();
    // Takes the component, not its object. Although called between frames, it too waits for the
    // end of the next frame, so the probe gets one more Update and LateUpdate.
    Destroy(a);
    Step();
    EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    ASSERT_NE(GameObject::Find("a"), nullptr);
    EXPECT_EQ(GameObject::Find("a")->GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndRefsStayValid) {
    auto* p = Make("p");
    auto* c = Make("c", p->transform());
    Take();
    p->gameObject()->SetActive(false);
    // Disabling goes from parent to child, unlike destruction. The child's own flag stays on; it
    // counts as inactive because its parent is.
    EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c.OnDisable"}));
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, SelfDestructionInsideAwakeIsSafe) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>(&journal);
    // Set before SetActive(true), which is what runs Awake here.
    p->onAwake = [](Probe& self) { DestroyImmediate(self.gameObject()); };
    Ref<GameObject> ref(go);
    go->SetActive(true);
    EXPECT_FALSE(ref);
    // One more frame, so that the update pass also runs after the object has gone.
    Step();
}

TEST_F(LifecycleTest, WorldTeardownDestroysEverything) {
    Make("a");
    Take();
    // Ends the world while the journal still lives, so the callbacks of the teardown can be read
    // below.
    world.reset();
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyPersistentRoots) {
    auto* keep = Make("keep");
    Make("drop");
    DontDestroyOnLoad(keep->gameObject());
    bool built = false;
    world->LoadScene([&] {
        built = true;
        GameObject::Create("fresh");
    });
    Step();
    EXPECT_TRUE(built);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_EQ(GameObject::Find("drop"), nullptr);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
}

}  // namespace

// The update pass reuses its list of components while nothing changes; every kind of change
// between two frames must show in the next frame's updates, in hierarchy order.
TEST_F(LifecycleTest, UpdatesFollowEveryHierarchyChangeBetweenFrames) {
    struct Case {
        const char* what;
        std::function<void(Probe* a, Probe* b, Probe* c)> change;
        Lines updates;
    };
    // The three roots start in the order a, b, c. Index 5 lies past the last sibling, so a ends up
    // behind c; putting a under c gives the same b, c, a, because a parent updates before its
    // child.
    const std::vector<Case> cases = {
        {"nothing", [](Probe*, Probe*, Probe*) {}, {"a.Update", "b.Update", "c.Update"}},
        {"sibling index", [](Probe* a, Probe*, Probe*) { a->gameObject()->SetSiblingIndex(5); },
         {"b.Update", "c.Update", "a.Update"}},
        {"re-parented", [](Probe* a, Probe*, Probe* c) { a->transform()->SetParent(c->transform()); },
         {"b.Update", "c.Update", "a.Update"}},
        {"deactivated", [](Probe*, Probe* b, Probe*) { b->gameObject()->SetActive(false); },
         {"a.Update", "c.Update"}},
        {"disabled", [](Probe*, Probe*, Probe* c) { c->SetEnabled(false); }, {"a.Update", "b.Update"}},
        {"destroyed now", [](Probe*, Probe* b, Probe*) { DestroyImmediate(b->gameObject()); },
         {"a.Update", "c.Update"}},
        {"component removed", [](Probe* a, Probe*, Probe*) { DestroyImmediate(a); }, {"b.Update", "c.Update"}},
        {"object added", [this](Probe*, Probe*, Probe*) { Make("d"); },
         {"a.Update", "b.Update", "c.Update", "d.Update"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        Probe* a = Make("a");
        Probe* b = Make("b");
        Probe* c = Make("c");
        // Gets Start out of the way and leaves one frame without changes before the change under
        // test.
        StepFrames(2);
        tc.change(a, b, c);
        Step();  // an added object starts here
        Take();
        Step();
        Lines updates;
        for (auto& e : Take())
            if (e.ends_with(".Update")) updates.push_back(e);
        EXPECT_EQ(updates, tc.updates);
        for (auto* go : FindObjectsOfType<Probe>(true)) DestroyImmediate(go->gameObject());
        // Drops the lines from the cleanup, so the next case starts with an empty journal.
        Take();
    }
}

// Like Update, only components that have started hear of focus and pause.
TEST_F(LifecycleTest, FocusAndPauseReachEveryActiveComponentKeptOrNot) {
    Make("a");
    auto* kept = Make("kept");
    DontDestroyOnLoad(kept->gameObject());
    auto* off = Make("off");
    off->gameObject()->SetActive(false);
    auto* child = Make("child", kept->transform());
    child->SetEnabled(false);
    Step();
    Take();
    World::Current().SetApplicationFocus(false);
    World::Current().SetApplicationPause(true);
    World::Current().SetApplicationPause(false);
    World::Current().SetApplicationFocus(true);
    // Two of the four probes hear nothing: off sits on an inactive object and child is disabled.
    // The calls reach the others at once, without a Step in between.
    EXPECT_EQ(Take(), (Lines{"a.FocusLost", "kept.FocusLost", "a.Pause", "kept.Pause", "a.Resume", "kept.Resume",
                             "a.Focus", "kept.Focus"}));
}

TEST_F(LifecycleTest, AComponentDestroyedByAnEarlierFocusHandlerHearsNothing) {
    auto* a = Make("a");
    auto* b = Make("b");
    a->onFocus = [b](Probe&) { DestroyImmediate(b->gameObject()); };
    Step();
    Take();
    World::Current().SetApplicationFocus(false);
    EXPECT_EQ(Take(), (Lines{"a.FocusLost", "b.OnDisable", "b.OnDestroy"}));
}

namespace {

TEST_F(LifecycleTest, LiveSkipsTheHandlesOfDestroyedObjectsWhereverTheyStand) {
    // Gone at the front, in the middle, at the end, and all of them.
    struct Case {
        std::vector<int> destroyed;
        std::vector<std::string> live;
    };
    const std::vector<Case> cases = {
        {{}, {"a", "b", "c", "d"}},
        {{0}, {"b", "c", "d"}},
        {{1, 2}, {"a", "d"}},
        {{3}, {"a", "b", "c"}},
        {{0, 1, 2, 3}, {}},
    };
    for (const auto& c : cases) {
        std::vector<Ref<Probe>> refs;
        for (const char* name : {"a", "b", "c", "d"}) refs.emplace_back(Make(name));
        // Destroying an object empties its handle but keeps the slot, so the indices stay right:
        // for {1, 2}, index 2 still means c after b has gone.
        for (int i : c.destroyed) DestroyImmediate(refs[static_cast<size_t>(i)]->gameObject());
        std::vector<std::string> seen;
        for (Probe* probe : Live(refs)) seen.push_back(probe->name());
        EXPECT_EQ(seen, c.live);
        EXPECT_EQ(Live(refs).ToVector().size(), c.live.size());
        EXPECT_EQ(refs.size(), 4u) << "the list itself is left as it is";
        // Removes the survivors before the next case makes its own four; the check passes over
        // handles that are already empty.
        for (auto& ref : refs)
            if (ref) DestroyImmediate(ref->gameObject());
    }
}

}  // namespace
