/*
 * Feeds simulated pointer, touch and key input through the event system and checks what buttons,
 * toggles, canvas groups and plain handlers get from it. A test builds boxes on the fixture's
 * canvas and injects input, and a Step lets one frame dispatch it. Probes given the journal's
 * address write lines such as "panel.click" into it, which Take reads and empties. Screen points
 * count from the bottom left of a 1080x1920 screen, so a box centred at {0, 0} lies around (540,
 * 960). A few tests leave the pointer out and call Press, ExecuteEvents or an Event directly.
 */
#include <SDL.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Input.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/CoreUiTest.h"

using namespace engine;
using namespace engine::ui;
using Lines = std::vector<std::string>;

namespace {

class CoreEventTest : public test::CoreUiTest {
protected:
    // Empties the journal as it returns it, so each check sees only what was logged since the last
    // Take.
    Lines Take() { return std::exchange(journal, {}); }
    // `clicks` may be null for a button without a counter. Otherwise the listener keeps the raw
    // pointer, so the counter has to outlive the last click.
    Button* MakeButton(const std::string& name, Vector2 center, int* clicks) {
        auto* image = Box(name, nullptr, center, {200, 100});
        auto* button = image->gameObject()->AddComponent<Button>();
        if (clicks) button->onClick().AddListener([clicks] { ++*clicks; });
        return button;
    }
    // Probes hold a pointer to this object, so it is emptied in place and lives as long as the
    // fixture.
    Lines journal;
};

// One press and release, with the clicks that buttons A and B should each have counted afterwards.
struct PressCase {
    const char* name;
    Vector2 press, release;  // screen points
    int clicksA, clicksB;
};

class CoreClickTest : public CoreEventTest, public ::testing::WithParamInterface<PressCase> {};

// Press, move and release each get a frame of their own, so the release is judged by where the
// pointer already is. Pressing at x 300 (on A) and letting go at x 700 (on B) clicks neither.
TEST_P(CoreClickTest, ClickOnlyWhenReleasedOverTheSameButton) {
    const PressCase& c = GetParam();
    int a = 0, b = 0;
    MakeButton("A", {-200, 0}, &a);  // screen x 240..440
    MakeButton("B", {200, 0}, &b);   // screen x 640..840
    test::PointerDown(c.press);
    Step();
    test::PointerMove(c.release);
    Step();
    test::PointerUp(c.release);
    Step();
    EXPECT_EQ(a, c.clicksA) << c.name;
    EXPECT_EQ(b, c.clicksB) << c.name;
}

// Both buttons cover y 910..1010. The x of 540 used for "outside" falls in the gap between A,
// which ends at 440, and B, which starts at 640.
INSTANTIATE_TEST_SUITE_P(Presses, CoreClickTest,
                         ::testing::Values(PressCase{"same button", {300, 960}, {400, 980}, 1, 0},
                                           PressCase{"slid to the other button", {300, 960}, {700, 960}, 0, 0},
                                           PressCase{"pressed outside", {540, 960}, {300, 960}, 0, 0},
                                           PressCase{"released outside", {700, 960}, {540, 960}, 0, 0},
                                           PressCase{"left and came back", {700, 960}, {710, 960}, 0, 1}));

// The icon is what the pointer hits, but the events climb to the panel, the first object above it
// with a handler, and the journal names that one.
TEST_F(CoreEventTest, PressDeliversDownUpClickToTheNearestHandlerAbove) {
    auto* panel = Box("panel", nullptr, {0, 0}, {400, 400});
    panel->gameObject()->AddComponent<test::ClickProbe>(&journal);
    auto* icon = Box("icon", panel->transform(), {0, 0}, {50, 50});  // no handler of its own
    Step();
    // Drops whatever the first frame logged, so that the list below starts with the tap.
    Take();
    test::Tap(icon->gameObject());
    EXPECT_EQ(Take(), (Lines{"panel.enter", "panel.down", "panel.up", "panel.click"}));
    // The pointer stays over the panel until it leaves.
    test::PointerMove({10, 10});
    Step();
    EXPECT_EQ(Take(), (Lines{"panel.exit"}));
}

// Each press of the frame is kept with what it landed on, until the next frame's input:
// a press on a button whose click destroys it still reads as a press on something.
TEST_F(CoreEventTest, ThePressesOfAFrameNameWhatTheyLandedOn) {
    // No counter is needed here: the only listener is the one added below, which destroys the
    // button.
    auto* button = MakeButton("Closer", {-200, 0}, nullptr);  // screen x 240..440
    // The listener holds a Ref rather than a raw pointer, because a Ref tests false once its
    // object has been destroyed.
    engine::Ref<GameObject> closer(button->gameObject());
    button->onClick().AddListener([closer] {
        if (closer) DestroyImmediate(closer.get());
    });
    EventSystem* events = EventSystem::current();
    ASSERT_NE(events, nullptr);

    // Down and up within one frame on the button, which goes with the click.
    Input::InjectMouseDown({300, 960});
    // No Step between the two: one frame has to handle press, release and click, and still report
    // the press after the button has gone.
    Input::InjectMouseUp({300, 960});
    Step();
    ASSERT_EQ(events->pressesThisFrame().size(), 1u);
    // Read only before the next Step, which empties the list.
    const auto& press = events->pressesThisFrame().front();
    // The injected mouse press goes by id -1, whereas a touch goes by its finger id, as the 7 in
    // the SDL test further down.
    EXPECT_EQ(press.pointerId, -1);
    EXPECT_EQ(press.position, (Vector2{300, 960}));
    // Whether something was hit is recorded apart from the reference to it, so it survives the
    // object's destruction.
    EXPECT_TRUE(press.hitSomething);
    EXPECT_FALSE(press.hit) << "its object is gone, yet the press was not on empty screen";

    Step();
    EXPECT_TRUE(events->pressesThisFrame().empty()) << "a frame without presses has none";

    // On empty screen.
    test::PointerDown({900, 200});
    Step();
    ASSERT_EQ(events->pressesThisFrame().size(), 1u);
    EXPECT_FALSE(events->pressesThisFrame().front().hitSomething);
    test::PointerUp({900, 200});
    Step();
    EXPECT_TRUE(events->pressesThisFrame().empty()) << "a release is no press";
}

// The second tap follows at once and counts as 2; after a second's pause the count starts again at
// 1.
TEST_F(CoreEventTest, ClickCountGrowsForQuickRepeatedTaps) {
    auto* box = Box("box", nullptr, {0, 0}, {100, 100});
    auto* probe = box->gameObject()->AddComponent<test::ClickProbe>(&journal);
    test::Tap(box->gameObject());
    test::Tap(box->gameObject());
    EXPECT_EQ(probe->lastClickCount, 2);
    StepSeconds(1);
    test::Tap(box->gameObject());
    EXPECT_EQ(probe->lastClickCount, 1);
}

TEST_F(CoreEventTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
    auto* area = Box("area", nullptr, {0, 0}, {600, 600});
    auto* drag = area->gameObject()->AddComponent<test::DragProbe>(&journal);
    Vector2 from{540, 960};

    // 4 px at full resolution is under the 10 px threshold: no drag.
    test::Drag(from, from + Vector2{4, 0}, 4);
    EXPECT_TRUE(Take().empty());

    // Five steps of (20, -10) each.
    test::Drag(from, from + Vector2{100, -50}, 5);
    Lines got = Take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), "area.beginDrag");
    EXPECT_EQ(got.back(), "area.endDrag");
    EXPECT_EQ(std::count(got.begin(), got.end(), "area.beginDrag"), 1);
    // The first step (20 px) passes the threshold, so every step drags.
    EXPECT_EQ(std::count(got.begin(), got.end(), "area.drag"), 5);
    // The five steps add up to the whole path, so the motion that crossed the threshold is
    // delivered too and not lost.
    EXPECT_NEAR(drag->moved.x, 100, 1e-3);
    EXPECT_NEAR(drag->moved.y, -50, 1e-3);
}

// The press lands on the item, which has no drag handler, so the drag goes to the list above it.
// The item then gets its up early and no click.
TEST_F(CoreEventTest, DraggingAContainerCancelsTheClickOfTheButtonPressed) {
    auto* list = Box("list", nullptr, {0, 0}, {800, 800});
    list->gameObject()->AddComponent<test::DragProbe>(&journal);
    int clicks = 0;
    auto* item = Box("item", list->transform(), {0, 0}, {200, 100});
    item->gameObject()->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    auto* probe = item->gameObject()->AddComponent<test::ClickProbe>(&journal);
    (void)probe;

    Vector2 at = test::ScreenCenterOf(item->gameObject());
    test::Drag(at, at + Vector2{0, 60}, 3);
    EXPECT_EQ(clicks, 0);
    Lines got = Take();
    // The button's press ends when the drag takes over (up before the drag moves).
    auto up = std::find(got.begin(), got.end(), "item.up");
    auto firstDrag = std::find(got.begin(), got.end(), "list.drag");
    ASSERT_NE(up, got.end());
    // "item.up" standing before the first "list.drag" shows that the drag ended the press, not the
    // release of the pointer at the end.
    EXPECT_LT(up - got.begin(), firstDrag - got.begin());
    EXPECT_EQ(std::count(got.begin(), got.end(), "item.click"), 0);

    // A still tap is a click.
    test::TapAt(at);
    EXPECT_EQ(clicks, 1);
}

// A guide over everything: it takes the tap and passes it to whatever is below it.
class PassThrough : public Component, public IPointerClickHandler {
public:
    // Casts again at the click's position and hands the event to the first hit other than itself,
    // climbing from there to the nearest handler. Only that one hit is tried, even if nothing
    // above it handles the click.
    void OnPointerClick(PointerEventData& e) override {
        // Cleared first, so that a click with nothing below it reads as null and not as the
        // previous receiver.
        passedTo = nullptr;
        for (auto& hit : EventSystem::Raycast(e.position)) {
            // The guide is itself among the hits. Passing the click to it would call this method
            // again without end.
            if (hit.gameObject.get() == gameObject()) continue;
            // Gives the object that handled the click, which can be an ancestor of the one hit, or
            // null if none did.
            passedTo = ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(hit.gameObject.get(), e);
            return;
        }
    }
    GameObject* passedTo = nullptr;
};

// The guide covers the screen and takes the tap aimed at the label. The next hit is the label,
// which has no handler, so the click climbs to the button.
TEST_F(CoreEventTest, PassThroughExecutesTheClickOnTheNearestHandlerBelow) {
    int clicks = 0;
    auto* button = MakeButton("button", {0, 0}, &clicks);
    auto* label = Box("label", button->transform(), {0, 0}, {100, 40});  // the hit, no handler
    auto* guide = Box("guide", nullptr, {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f});
    auto* pass = guide->gameObject()->AddComponent<PassThrough>();

    test::Tap(label->gameObject());
    EXPECT_EQ(pass->passedTo, button->gameObject());
    EXPECT_EQ(clicks, 1);

    // Nothing handles a click under an empty spot: the event goes nowhere.
    test::TapAt({100, 100});
    // The guide did get this tap: its handler is what set the pointer back from the button to
    // null.
    EXPECT_EQ(pass->passedTo, nullptr);
    EXPECT_EQ(clicks, 1);
}

// Execute looks at the given object alone, while ExecuteHierarchy also climbs its parents and
// returns the one that handled the event. A disabled handler is passed over as if it were absent.
TEST_F(CoreEventTest, ExecuteReachesOnlyActiveEnabledHandlersOfTheObject) {
    auto* parent = GameObject::CreateUI("parent", canvas->transform());
    auto* parentProbe = parent->AddComponent<test::ClickProbe>(&journal);
    auto* child = GameObject::CreateUI("child", parent->transform());
    PointerEventData data;
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(child, data));
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(child, data), parent);
    EXPECT_EQ(Take(), (Lines{"parent.click"}));
    parentProbe->SetEnabled(false);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(child, data), nullptr);
    EXPECT_TRUE(Take().empty());
}

// Enters and exits are reported from the innermost object outward. Moving from a to b leaves their
// common parent out, as the pointer never left it.
TEST_F(CoreEventTest, HoverEntersAndExitsUpToTheCommonAncestor) {
    auto* outer = Box("outer", nullptr, {0, 0}, {600, 600});
    outer->gameObject()->AddComponent<test::ClickProbe>(&journal);
    auto* a = Box("a", outer->transform(), {-150, 0}, {200, 200});
    a->gameObject()->AddComponent<test::ClickProbe>(&journal);
    auto* b = Box("b", outer->transform(), {150, 0}, {200, 200});
    b->gameObject()->AddComponent<test::ClickProbe>(&journal);

    test::PointerMove(test::ScreenCenterOf(a->gameObject()));
    Step();
    EXPECT_EQ(Take(), (Lines{"a.enter", "outer.enter"}));
    test::PointerMove(test::ScreenCenterOf(b->gameObject()));
    Step();
    EXPECT_EQ(Take(), (Lines{"a.exit", "b.enter"}));
    test::PointerMove({5, 5});
    Step();
    EXPECT_EQ(Take(), (Lines{"b.exit", "outer.exit"}));
}

// A button can be locked by its own flag or by a group on an ancestor, and either lock stops both
// a tap and a direct Press.
TEST_F(CoreEventTest, NonInteractableButtonsDoNotClick) {
    int clicks = 0;
    auto* button = MakeButton("button", {0, 0}, &clicks);
    button->SetInteractable(false);
    test::Tap(button->gameObject());
    button->Press();
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    test::Tap(button->gameObject());
    button->Press();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);

    group->SetInteractable(true);
    test::Tap(button->gameObject());
    button->Press();
    // One click from the tap and one from Press; the attempts made while locked were dropped, not
    // saved up.
    EXPECT_EQ(clicks, 2);
}

// A button asks every frame whether the groups above let it act; it must see every change of
// those groups and of its place in the tree, at once.
TEST_F(CoreEventTest, AButtonFollowsTheGroupsAboveItAsTheyChange) {
    // The steps build on each other: each changes the state the one before left behind, so their
    // order matters.
    auto* button = MakeButton("button", {0, 0}, nullptr);
    auto* panel = Box("panel", nullptr, {0, 300}, {100, 100});
    auto* locked = panel->gameObject()->AddComponent<CanvasGroup>();
    locked->SetInteractable(false);
    // Runs a frame before asking, so each answer comes after the button's per-frame check has seen
    // the change.
    auto interactable = [&] {
        Step();
        return button->IsInteractable();
    };
    ASSERT_TRUE(interactable());

    button->transform()->SetParent(panel->transform());
    EXPECT_FALSE(interactable()) << "moved under a locked panel";
    locked->SetInteractable(true);
    EXPECT_TRUE(interactable()) << "the panel unlocked";
    locked->SetInteractable(false);
    locked->SetEnabled(false);
    EXPECT_TRUE(interactable()) << "the locking group disabled";
    // The group's interactable flag is still off from before, so enabling it locks the panel
    // again. Only then does ignoring the parent groups make a difference.
    locked->SetEnabled(true);
    auto* own = button->gameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_TRUE(interactable()) << "its own group ignores the panel's";
    own->SetIgnoreParentGroups(false);
    EXPECT_FALSE(interactable()) << "its own group no longer ignores the panel's";
    DestroyImmediate(locked);
    EXPECT_TRUE(interactable()) << "the locking group destroyed";
    button->transform()->SetParent(canvas->transform());
    // The button's own group is still there but no longer ignores its parents, so a lock on the
    // canvas reaches through it.
    canvas->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_FALSE(interactable()) << "a locked group added at the top";
}

// The state colour is kept in the tint, apart from the image's own colour, so a press can't
// overwrite what the game has set.
TEST_F(CoreEventTest, PressTintsTheTargetGraphicWithoutTouchingItsColor) {
    auto* button = MakeButton("button", {0, 0}, nullptr);
    auto* image = button->GetComponent<Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    Vector2 at = test::ScreenCenterOf(button->gameObject());
    test::PointerDown(at);
    Step();
    EXPECT_EQ(image->tint(), button->colors().pressedColor);
    test::PointerUp(at);
    Step();
    // Highlighted rather than normal, because the pointer is still over the button after the
    // release.
    EXPECT_EQ(image->tint(), button->colors().highlightedColor);
    EXPECT_EQ(image->color(), (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(CoreEventTest, ClickEventCanBeSwappedOutAndRestored) {
    int original = 0, borrowed = 0;
    auto* button = MakeButton("button", {0, 0}, &original);
    Button::ButtonClickedEvent guideClick;
    guideClick.AddListener([&] { ++borrowed; });
    // SetOnClick returns the event it replaces with its listeners, so the caller can put them back
    // later.
    Button::ButtonClickedEvent saved = button->SetOnClick(std::move(guideClick));
    test::Tap(button->gameObject());
    EXPECT_EQ(original, 0);
    EXPECT_EQ(borrowed, 1);

    button->SetOnClick(std::move(saved));
    test::Tap(button->gameObject());
    EXPECT_EQ(original, 1);
    EXPECT_EQ(borrowed, 1);
}

// A listener removed during a run is skipped even if its turn had not yet come, and one added
// during a run waits for the next Invoke.
TEST_F(CoreEventTest, ListenersMayChangeTheEventWhileItRuns) {
    Event<int> e;
    Lines calls;
    // Captured by reference, as the first listener is added before the second one's id is known.
    int second = 0;
    e.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.RemoveListener(second);                                           // not called this time
        e.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });  // next time
    });
    second = e.AddListener([&](int) { calls.push_back("second"); });
    e.Invoke(1);
    EXPECT_EQ(calls, (Lines{"first 1"}));
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (Lines{"first 2", "late 2"}));
    // Each of the two runs added a "late" listener: first, late and late make 3. Removing the
    // second listener again in run 2 changed nothing.
    EXPECT_EQ(e.listenerCount(), 3);
    e.RemoveAllListeners();
    // If the first listener were still there, this run would add another "late" one and the count
    // below would not be 0.
    e.Invoke(3);
    EXPECT_EQ(e.listenerCount(), 0);
}

// The listener replaces the very event that is calling it. The new event does not run within the
// same press, so `after` stays 0 until the second Press.
TEST_F(CoreEventTest, ButtonSurvivesItsClickBeingReplacedByAListener) {
    int after = 0;
    auto* button = MakeButton("button", {0, 0}, nullptr);
    button->onClick().AddListener([&] {
        Button::ButtonClickedEvent next;
        next.AddListener([&] { ++after; });
        button->SetOnClick(std::move(next));
    });
    button->Press();
    EXPECT_EQ(after, 0);
    button->Press();
    EXPECT_EQ(after, 1);
}

TEST_F(CoreEventTest, TogglesInAGroupKeepOneOn) {
    auto* groupGo = GameObject::CreateUI("group", canvas->transform());
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    Lines changes;
    for (int i = 0; i < 3; ++i) {
        // Centres at x -300, 0 and 300 with a width of 200 leave gaps, so a tap reaches one toggle
        // only.
        auto* box = Box("t" + std::to_string(i), groupGo->transform(), {-300.0f + 300 * i, 0}, {200, 200});
        auto* check = Box("check", box->transform(), {0, 0}, {50, 50});
        auto* t = box->gameObject()->AddComponent<Toggle>();
        t->SetGraphic(check);
        t->SetGroup(group);
        // `i` is captured by value because the loop variable is gone by the time a toggle changes.
        // Turning toggle 2 on is logged as "2+".
        t->onValueChanged().AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    // Forgets the changes made by the setup, so only those caused by taps are compared.
    changes.clear();

    test::Tap(toggles[2]->gameObject());
    // The old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (Lines{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[2]->graphic()->enabled());
    changes.clear();
    test::Tap(toggles[2]->gameObject());  // the one on stays on
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(toggles[2]->isOn());

    // With switching off allowed, a tap on the toggle that is on turns it off, and the group may
    // be left with none on.
    group->SetAllowSwitchOff(true);
    test::Tap(toggles[2]->gameObject());
    EXPECT_EQ(changes, (Lines{"2-"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(CoreEventTest, WithoutAnEventSystemInputIsNotDispatched) {
    auto* box = Box("box", nullptr, {0, 0}, {100, 100});
    box->gameObject()->AddComponent<test::ClickProbe>(&journal);
    // Removes the event system but not Input, which goes on taking pointer positions without it.
    DestroyImmediate(EventSystem::current()->gameObject());
    ASSERT_EQ(EventSystem::current(), nullptr);
    test::Tap(box->gameObject());
    EXPECT_TRUE(Take().empty());
    // Input itself still tracks the pointer.
    EXPECT_EQ(Input::mousePosition(), test::ScreenCenterOf(box->gameObject()));
    // A tap reaches the box again as soon as an event system exists; the box needs no new setup.
    test::EnsureEventSystem();
    test::Tap(box->gameObject());
    EXPECT_FALSE(Take().empty());
}

// SDL counts y from the top and the engine from the bottom. Finger positions are fractions of the
// window, mouse positions are window coordinates.
TEST_F(CoreEventTest, SdlEventsBecomePointerInputInScreenPixels) {
    auto* box = Box("box", nullptr, {0, 0}, {100, 100});
    box->gameObject()->AddComponent<test::ClickProbe>(&journal);
    Step();

    // A finger at the middle of the window (0..1, top-left origin).
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    EXPECT_TRUE(Input::HandleSdlEvent(e));
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    // x is 0.5 * 1080 = 540 and y is (1 - 0.25) * 1920 = 1440, well above the box, which covers y
    // 910..1010.
    EXPECT_EQ(EventSystem::current()->pointerData(7)->position, (Vector2{540, 1440}));
    e.type = SDL_FINGERUP;
    // Now y is (1 - 0.5) * 1920 = 960, on the box.
    e.tfinger.y = 0.5f;
    Input::HandleSdlEvent(e);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // The finger moved onto the box before lifting: up over it is no click (it was not pressed).
    EXPECT_EQ(Take(), (Lines{"box.enter", "box.exit"}));

    // A mouse click; window coordinates have their origin at the top-left.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 540;
    down.button.y = 960;
    // Copies the button and position, so only the event type differs.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    Input::HandleSdlEvent(down);
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A frame without new input: the down flag lasts for one frame only.
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::HandleSdlEvent(up);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Take(), (Lines{"box.enter", "box.down", "box.up", "box.click"}));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL keeps the text in a fixed array inside the event, so the copy is bounded by that array's
    // size.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "hé");
    Input::HandleSdlEvent(text);
    Step();
    EXPECT_EQ(Input::inputString(), "hé");
    Step();
    // Typed text belongs to the frame it arrived in and is not carried over.
    EXPECT_EQ(Input::inputString(), "");
}

// GetKeyDown is true only in the frame of the press, GetKey until the release. SDL events and
// InjectKey lead to the same state.
TEST_F(CoreEventTest, LetterKeysComeFromSdlOrInjectionForOneFrameDown) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Both ends of the alphabet and one inside; shift does not change the key.
    for (const Case& c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_f, KeyCode::F}, Case{SDLK_h, KeyCode::H},
                          Case{SDLK_z, KeyCode::Z}}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.sdl;
        e.key.keysym.mod = KMOD_LSHIFT;
        EXPECT_TRUE(Input::HandleSdlEvent(e)) << c.sdl;
        Step();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << c.sdl;
        EXPECT_TRUE(Input::GetKey(c.key));
        // A key press must not show up under another letter, nor may a letter from an earlier
        // round still be held.
        for (KeyCode other : {KeyCode::A, KeyCode::F, KeyCode::H, KeyCode::Z}) {
            if (other != c.key) {
                EXPECT_FALSE(Input::GetKey(other)) << c.sdl;
            }
        }
        Step();
        EXPECT_FALSE(Input::GetKeyDown(c.key)) << "down holds one frame";
        EXPECT_TRUE(Input::GetKey(c.key)) << "still held";
        // The same event is sent again as a release, with its key unchanged.
        e.type = SDL_KEYUP;
        Input::HandleSdlEvent(e);
        Step();
        EXPECT_FALSE(Input::GetKey(c.key));
    }
    // A digit is no key of ours.
    SDL_Event digit{};
    digit.type = SDL_KEYDOWN;
    digit.key.keysym.sym = SDLK_1;
    // The result tells the caller whether Input made use of the event.
    EXPECT_FALSE(Input::HandleSdlEvent(digit));

    // Injected the same way a test or another host feeds them.
    Input::InjectKey(KeyCode::Q, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    // The frame's list holds this press alone, so nothing is left over from the letters before.
    ASSERT_EQ(Input::keyEvents().size(), 1u);
    EXPECT_EQ(Input::keyEvents()[0].key, KeyCode::Q);
    Input::InjectKey(KeyCode::Q, false);
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
}

}  // namespace
