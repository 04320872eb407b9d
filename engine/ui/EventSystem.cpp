/*
 * Once a frame, the current system replays the queued pointer events against the UI. Moves,
 * presses and releases update that pointer's record, a ray cast finds the topmost graphic under
 * it, and the press, drag, release and hover handlers are then chosen from that result. Records in
 * pointers_ outlive single events, so the objects fixed at the press are the ones later drags and
 * the release go to. Position and hit must therefore be brought up to date before any handler step
 * runs. The ray cast itself is static and also serves callers that have no EventSystem.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

// Enabled event systems, oldest first; the last one of the current world is current.
std::vector<Ref<EventSystem>>& Systems() {
    // Built on the first call, so it can be used during static initialisation whatever the order
    // of the translation units.
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}
StaticReset resetSystems([] { Systems().clear(); });

// Compared with the time between two presses, not between releases. The limit is exclusive: 0.25 s
// apart can continue a run of clicks, 0.3 s or more starts again at 1.
constexpr double kMultiClickSeconds = 0.3;

// Takes each ancestor of a, starting with a itself, and looks for it among b and its ancestors, so
// the first match is the deepest shared object. If one contains the other, the container is
// returned; null when either is null or they sit in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

// Walks from the newest entry back. Systems of other worlds stay in the list and are passed over,
// so the answer can change with the current world without any re-registration.
EventSystem* EventSystem::current() {
    World* world = World::CurrentOrNull();
    auto& systems = Systems();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
        EventSystem* s = it->get();
        if (s && s->isActiveAndEnabled() && s->gameObject()->world() == world) return s;
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    Input::mousePosition();  // the input state's frame hook must run before ours
    Systems().emplace_back(this);
    // Every enabled system installs a hook, but the current() test lets just one dispatch; without
    // it, two enabled systems would each send the same events. The hook captures this, so
    // OnDisable has to remove it.
    hookId_ = World::Current().AddFrameHook(World::Phase::Input, [this] {
        if (current() == this) Process();
    });
}

// The system leaves the list before ReleaseAll, because that call runs handlers, and one that asks
// for current() must not be given the system being shut down.
void EventSystem::OnDisable() {
    if (World* w = World::CurrentOrNull()) w->RemoveFrameHook(hookId_);
    hookId_ = 0;
    auto& systems = Systems();
    std::erase_if(systems, [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
    ReleaseAll();
}

void EventSystem::OnDestroy() {
    auto& systems = Systems();
    std::erase_if(systems, [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
}

// The result is in real screen pixels, since HandleDrag compares it with distances between raw
// pointer positions.
float EventSystem::EffectiveDragThreshold() const {
    Vector2 screen{static_cast<float>(Application::screenWidth()), static_cast<float>(Application::screenHeight())};
    return dragThreshold_ * CanvasScaler::ScaleWithScreenSize(screen, {1080, 1920}, 0.5f);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const { return Raycast(screenPosition); }

std::vector<RaycastResult> EventSystem::Raycast(Vector2 screenPosition) {
    std::vector<RaycastResult> results;
    RaycastInto(screenPosition, results, false);
    return results;
}

void EventSystem::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    RaycastInto(screenPosition, results, false);
}

void EventSystem::RaycastInto(Vector2 screenPosition, std::vector<RaycastResult>& results, bool topmostOnly) {
    // Placements are refreshed before any canvas is read, so the hit test uses this frame's layout
    // rather than the last one.
    results.clear();
    Canvas::UpdateAllPlacements();
    int w = Application::screenWidth(), h = Application::screenHeight();
    const auto& canvases = Canvas::CanvasesInDrawOrder();
    // Kept between calls: a ray cast per pointer event must not allocate.
    static std::vector<Canvas::DrawItem> items;
    // Back to front is draw order, so walk both lists from the end: topmost first.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        Canvas* canvas = *c;
        items.clear();
        canvas->CollectDrawItems(items, w, h);
        render::Camera* camera = canvas->eventCamera();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            Graphic* g = it->graphic;
            // A graphic that fails any of these tests is skipped, not treated as a blocker, so the
            // ray goes on to whatever is drawn beneath it.
            if (!it->raycastable || !it->blocksRaycasts || !g->raycastTarget()) continue;
            if (it->clip && !it->clip->Contains(screenPosition)) continue;
            if (!g->Raycast(screenPosition, camera)) continue;
            RaycastResult& r = results.emplace_back();
            r.gameObject = g->gameObject();
            r.graphic = g;
            r.canvas = canvas;
            r.sortingLayer = canvas->sortingLayerIndex();
            r.sortingOrder = canvas->sortingOrder();
            r.depth = g->depth();
            // emplace_back has already grown the list, so the nearest hit gets index 0, the next
            // one 1.
            r.index = static_cast<int>(results.size()) - 1;
            r.screenPosition = screenPosition;
            RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), screenPosition, camera,
                                                                     r.worldPosition);
            if (topmostOnly) return;
        }
    }
}

// Reads the hit stored by the pointer's last cast and makes no new one. A pointer with no record
// yet gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerCurrentRaycast.isValid();
}

// The address points into a std::map node, so it survives the adding of other pointers, but not
// ReleaseAll, which clears the map.
const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.get() == go) return;
    PointerEventData data;
    GameObject* old = selected_.get();
    // Stored before any handler runs, so a handler that asks for the selection sees the new one.
    // The deselect handler may select something else or destroy go; the second comparison below
    // then fails and the stale select is not sent.
    selected_ = go;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, data);
    if (go && selected_.get() == go) ExecuteEvents::Execute<ISelectHandler>(go, data);
}

// Touch flag and button are set only when the record is created. Ids -2 and -3 are the right and
// middle mouse buttons; any other id, touches included, counts as left.
EventSystem::Pointer& EventSystem::PointerFor(int pointerId, bool touch) {
    auto [it, added] = pointers_.try_emplace(pointerId);
    Pointer& p = it->second;
    if (added) {
        p.data.pointerId = pointerId;
        p.touch = touch;
        p.data.button = pointerId == -2   ? PointerEventData::InputButton::Right
                        : pointerId == -3 ? PointerEventData::InputButton::Middle
                                          : PointerEventData::InputButton::Left;
    }
    return p;
}

void EventSystem::Process() {
    // Copied: handlers may inject input, which goes to the next frame.
    std::vector<Input::PointerEvent> events = Input::pointerEvents();
    presses_.clear();
    bool mouseMoved = false;
    for (size_t i = 0; i < events.size(); ++i) {
        using Kind = Input::PointerEvent::Kind;
        const auto& e = events[i];
        if (!e.touch) mouseSeen_ = true;
        // A run of moves of one pointer is handled once, at its end (deltas still add up).
        if (e.kind == Kind::Move && i + 1 < events.size()) {
            // Deltas are taken from the stored position, so skipping loses no distance: from
            // (0,0), moves to (1,0), (2,0) and (5,0) become one move with delta (5,0). An event of
            // another pointer or kind in between ends the run.
            const auto& next = events[i + 1];
            if (next.kind == Kind::Move && next.pointerId == e.pointerId && next.touch == e.touch) continue;
        }
        switch (e.kind) {
            case Kind::Move:
                if (e.touch) {
                    HandleMove(PointerFor(e.pointerId, true), e.position);
                } else {
                    mouseMoved = true;
                    // Every mouse button follows the one cursor; hover belongs to the left one.
                    HandleMove(PointerFor(-1, false), e.position);
                    // Looked up with find rather than PointerFor, so a button that was never used
                    // gets no record and costs no ray cast.
                    for (int id : {-2, -3})
                        if (auto it = pointers_.find(id); it != pointers_.end()) HandleMove(it->second, e.position);
                }
                break;
            case Kind::Down: {
                Pointer& p = PointerFor(e.pointerId, e.touch);
                // The left button may arrive without a move to where it went down: hover first.
                // One ray cast per press: the move's, when there was one.
                if (e.pointerId == -1 && !e.touch && p.data.position != e.position) {
                    mouseMoved = true;
                    HandleMove(p, e.position);
                } else {
                    MoveTo(p, e.position);
                    Hit(p.data);
                }
                HandlePress(p);
                break;
            }
            case Kind::Up: {
                Pointer& p = PointerFor(e.pointerId, e.touch);
                // A release at a new place first runs as a move, so a drag receives its last step
                // before it ends. Otherwise only the hit is refreshed, as the UI may have changed
                // since the last cast.
                if (p.data.position != e.position) HandleMove(p, e.position);
                else Hit(p.data);
                HandleRelease(p);
                break;
            }
            case Kind::Scroll: {
                Pointer& p = PointerFor(-1, false);
                PointerEventData& d = p.data;
                d.scrollDelta = e.scroll;
                // Scrolling uses the mouse's last stored hit without casting again. The delta is
                // cleared afterwards so that later events on this record don't carry it.
                GameObject* target = d.pointerCurrentRaycast.gameObject.get();
                if (target) ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, d);
                d.scrollDelta = {};
                break;
            }
        }
    }
    // The UI may move under a still mouse: keep hover current (Hit casts again only when
    // something that decides the hit changed).
    if (mouseSeen_ && !mouseMoved) {
        // mouseSeen_ guards this: with touch input alone, PointerFor would create a mouse record
        // and hover whatever lies at its default position.
        Pointer& p = PointerFor(-1, false);
        p.data.delta = {};
        Hit(p.data);
        UpdateHover(p.data, p.data.pointerCurrentRaycast.gameObject.get());
    }
}

// Besides returning the key, this refills cameraSizes_, which callers compare or store together
// with it.
EventSystem::CastKey EventSystem::CurrentCastKey(Vector2 position) {
    cameraSizes_.clear();
    cameraSizes_.push_back(render::Camera::main()->orthographicSize);
    for (const render::Camera* camera : render::Camera::allCameras()) cameraSizes_.push_back(camera->orthographicSize);
    return {World::sceneVersion(), position, Application::screenWidth(), Application::screenHeight()};
}

bool EventSystem::LastCastStands(Vector2 position) {
    // The order of the tests matters: CurrentCastKey must run before cameraSizes_ is compared,
    // because it fills that list.
    return castKeyValid_ && CurrentCastKey(position) == castKey_ && cameraSizes_ == castCameraSizes_;
}

void EventSystem::MoveTo(Pointer& p, Vector2 position) {
    p.data.delta = position - p.data.position;
    p.data.position = position;
}

void EventSystem::Hit(PointerEventData& data) {
    if (data.pointerId == -1) {
        // The mouse's last answer stands while neither it nor anything that decides its hit
        // changed: a still mouse, or a press where the move of the same frame was cast.
        // Placements first: a new screen size moves the root canvases.
        Canvas::UpdateAllPlacements();
        if (LastCastStands(data.position)) return;
        // Computed again because LastCastStands skips it while castKeyValid_ is false, which would
        // leave cameraSizes_ out of date. The swap then keeps both buffers' capacity for reuse.
        castKey_ = CurrentCastKey(data.position);
        castCameraSizes_.swap(cameraSizes_);
        castKeyValid_ = true;
    }
    ++rayCasts_;
    // Only the topmost hit is kept, into a list kept between frames.
    RaycastInto(data.position, hits_, true);
    data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    // Set after a miss too, so handlers can read the position even when nothing was hit.
    data.pointerCurrentRaycast.screenPosition = data.position;
}

void EventSystem::HandleMove(Pointer& p, Vector2 position) {
    MoveTo(p, position);
    Hit(p.data);
    // A touch hovers only while it is down; the left mouse pointer always does.
    if (!p.touch && p.data.pointerId == -1) UpdateHover(p.data, p.data.pointerCurrentRaycast.gameObject.get());
    else if (p.touch && p.pressed) UpdateHover(p.data, p.data.pointerCurrentRaycast.gameObject.get());
    HandleDrag(p);
}

void EventSystem::HandlePress(Pointer& p) {
    PointerEventData& d = p.data;
    p.pressed = true;
    d.Reset();
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* hit = d.pointerCurrentRaycast.gameObject.get();
    // Logged before any handler of this press runs, while the hit object is still there.
    presses_.push_back({d.pointerId, d.position, hit != nullptr, hit});

    // Pressing anything but the selection drops it.
    if (selected_ && ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.get())
        SetSelectedGameObject(nullptr);

    if (p.touch) UpdateHover(d, hit);

    GameObject* pressed = hit ? ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, d) : nullptr;
    // Without a down handler, the nearest click handler stands in, so an object that only handles
    // clicks can still match at release.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    double now = Time::unscaledTime();
    if (pressed && d.lastPress.get() == pressed && now - d.clickTime < kMultiClickSeconds) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;

    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // Searched separately from the press target, so the two may differ: pressing a button inside a
    // scroll view can give the button as pointerPress and the view as pointerDrag.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (d.pointerDrag) ExecuteEvents::Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(), d);
}

void EventSystem::HandleDrag(Pointer& p) {
    PointerEventData& d = p.data;
    if (!p.pressed || !d.pointerDrag) return;
    if (!d.dragging) {
        Vector2 moved = d.position - d.pressPosition;
        float threshold = EffectiveDragThreshold();
        // Squared lengths avoid a root. With a threshold of 10, a move of (6,7) gives 85 < 100 and
        // waits, while (6,8) gives 100 and begins the drag. Begin and the first drag step go out
        // on the same event.
        if (d.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(), d);
        d.dragging = true;
    }
    // The begin handler may have destroyed the dragged object, so the reference is tested again.
    if (!d.pointerDrag) return;
    // A drag of something other than the pressed object cancels the press (no click).
    if (d.pointerPress && d.pointerPress.get() != d.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), d);
        d.eligibleForClick = false;
        // Clearing the target here keeps HandleRelease from sending a second up. If one object
        // takes both press and drag, this block is skipped and a release over it can still click.
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), d);
}

void EventSystem::HandleRelease(Pointer& p) {
    PointerEventData& d = p.data;
    if (!p.pressed) return;
    p.pressed = false;
    GameObject* hit = d.pointerCurrentRaycast.gameObject.get();
    if (d.pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), d);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the object chosen at the press to be the nearest click handler under the
    // pointer now; sliding off before release gives up without click.
    if (d.pointerPress && d.pointerPress.get() == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, d);
    if (d.pointerDrag && d.dragging) ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), d);
    d.eligibleForClick = false;
    // Null after a drag that cancelled the press, so the next press starts counting at 1.
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.dragging = false;
    d.pointerDrag = nullptr;
    if (p.touch) UpdateHover(d, nullptr);
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* newEnter) {
    // pointerEnter is also null when the hovered object was destroyed. Its surviving ancestors in
    // hovered then get their exit here, and the chain of newEnter is entered afresh below.
    if (!newEnter || !data.pointerEnter) {
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        // Innermost first: the hovered chain, then anything that has been moved out of it.
        for (GameObject* t = data.pointerEnter.get(); t; t = t->parent()) {
            auto it = std::find_if(hovered.begin(), hovered.end(), [t](const Ref<GameObject>& r) { return r.get() == t; });
            if (it == hovered.end()) continue;
            hovered.erase(it);
            ExecuteEvents::Execute<IPointerExitHandler>(t, data);
        }
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            if (*it) ExecuteEvents::Execute<IPointerExitHandler>(it->get(), data);
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;
    // Objects containing both old and new target get neither exit nor enter. Going from
    // Panel/Button/Label to Panel/Icon exits Label and Button, enters Icon and leaves Panel alone.
    GameObject* common = CommonRoot(data.pointerEnter.get(), newEnter);
    if (GameObject* old = data.pointerEnter.get()) {
        for (GameObject* t = old; t && t != common; t = t->parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(t, data);
            std::erase_if(data.hovered, [t](const Ref<GameObject>& r) { return !r || r.get() == t; });
        }
    }
    data.pointerEnter = newEnter;
    Ref<GameObject> target = newEnter;
    for (GameObject* t = newEnter; t && t != common; t = t->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, data);
        data.hovered.emplace_back(t);
        if (!target) break;  // destroyed by a handler
    }
}

// Closes what is open without sending a click: pressed objects get up, running drags get their
// end, hovered ones get exit. The selection is left as it is.
void EventSystem::ReleaseAll() {
    for (auto& [id, p] : pointers_) {
        PointerEventData& d = p.data;
        if (p.pressed) {
            if (d.pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), d);
            if (d.pointerDrag && d.dragging) ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), d);
        }
        UpdateHover(d, nullptr);
    }
    pointers_.clear();
    presses_.clear();
    mouseSeen_ = false;
    // The next mouse record starts with an empty hit. Were the old key still valid, Hit could
    // return early for an unchanged position and leave it empty.
    castKeyValid_ = false;
}

}  // namespace engine::ui
