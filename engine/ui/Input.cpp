/*
 * Collects pointer, key and text input in queues and, once per frame, turns them into the state
 * that the getters read. Host events enter through HandleSdlEvent, which converts SDL coordinates
 * and codes and then calls the same Inject functions that tests use. The state belongs to the
 * current World; without one, getters give empty answers and injected input is dropped. Getters
 * don't see injected input until the next BeginFrame.
 */
#include "engine/ui/Input.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/World.h"

namespace engine::ui {

namespace {

// Input of one World: what was queued since the last frame, and this frame's state.
class InputState {
public:
    InputState() {
        // The hook captures this, so the destructor has to remove it before the object goes away.
        hook_ = World::Current().AddFrameHook(World::Phase::Input, [this] { BeginFrame(); });
    }
    ~InputState() {
        if (World* w = World::CurrentOrNull()) w->RemoveFrameHook(hook_);
    }

    // Clears the one-frame answers, takes over the queues, then replays the events in arrival
    // order on the lasting state. A press and release queued for the same frame set both down and
    // up and leave held false, so a quick click is still seen.
    void BeginFrame() {
        std::fill(std::begin(down), std::end(down), false);
        std::fill(std::begin(up), std::end(up), false);
        scroll = {};
        keysDown.clear();
        frameEvents = std::move(queuedEvents);
        // A moved-from container has no guaranteed content, so it is cleared before it is filled
        // again.
        queuedEvents.clear();
        frameKeys = std::move(queuedKeys);
        queuedKeys.clear();
        frameText = std::move(queuedText);
        queuedText.clear();
        for (const auto& e : frameEvents) {
            using Kind = Input::PointerEvent::Kind;
            // Fingers are only tracked as a set of ids here; they neither move the mouse position
            // nor press mouse buttons.
            if (e.touch) {
                if (e.kind == Kind::Down) touches.insert(e.pointerId);
                if (e.kind == Kind::Up) touches.erase(e.pointerId);
                continue;
            }
            // A scroll event's position is borrowed from earlier input, possibly a touch, so it
            // must not move the mouse.
            if (e.kind != Kind::Scroll) mouse = e.position;
            // Pointer ids -1, -2 and -3 become buttons 0, 1 and 2; the range checks below keep
            // other ids out of the arrays.
            int b = -1 - e.pointerId;
            if (e.kind == Kind::Down && b >= 0 && b < 3) held[b] = down[b] = true;
            if (e.kind == Kind::Up && b >= 0 && b < 3) {
                held[b] = false;
                up[b] = true;
            }
            // Several wheel events in a frame add up.
            if (e.kind == Kind::Scroll) scroll += e.scroll;
        }
        for (const auto& k : frameKeys) {
            if (k.down) {
                keysHeld.insert(k.key);
                keysDown.insert(k.key);
            } else {
                // keysDown keeps the key, so a tap within one frame still answers GetKeyDown.
                keysHeld.erase(k.key);
            }
        }
    }

    // The Inject functions fill the queued half of each pair; the getters return references to the
    // frame half, whose content is replaced at the next BeginFrame.
    std::vector<Input::PointerEvent> queuedEvents, frameEvents;
    std::vector<Input::KeyEvent> queuedKeys, frameKeys;
    std::string queuedText, frameText;
    Vector2 mouse;
    // held lasts from press to release, while down and up are reset every frame.
    bool held[3] = {}, down[3] = {}, up[3] = {};
    Vector2 scroll;
    std::set<int> touches;
    std::set<KeyCode> keysHeld, keysDown;

private:
    int hook_ = 0;
};

// Null when no World is current, which callers have to check.
InputState* State() {
    World* w = World::CurrentOrNull();
    return w ? &w->Service<InputState>() : nullptr;
}

// The getters return references, so they need objects that outlive the call when there is no
// state.
const std::vector<Input::PointerEvent> kNoEvents;
const std::vector<Input::KeyEvent> kNoKeys;
const std::string kNoText;

bool ValidButton(int b) { return b >= 0 && b < 3; }

void Queue(Input::PointerEvent e) {
    if (auto* s = State()) s->queuedEvents.push_back(e);
}

// Window coordinates (top-left origin) to screen pixels (bottom-left origin).
Vector2 FromWindow(uint32_t windowId, float x, float y) {
    // The window size and the screen's pixel size can differ, as on high-density displays. With an
    // 800x600 window and a 1600x1200 screen, (100, 50) becomes (200, 1100). An unknown window
    // keeps a scale of 1.
    float sx = 1, sy = 1;
    int sw = Application::screenWidth(), sh = Application::screenHeight();
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(sw) / ww;
            sy = static_cast<float>(sh) / wh;
        }
    }
    return {x * sx, sh - y * sy};
}

// SDL numbers the middle button 2 and the right one 3, so the order is mapped by hand; side
// buttons give -1.
int MouseButton(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

KeyCode KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        // The Android back button counts as Escape.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        default:
            // SDL names a letter key by its lower-case character, whatever the shift state.
            if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
            return KeyCode::None;
    }
}

}  // namespace

Vector2 Input::mousePosition() {
    auto* s = State();
    return s ? s->mouse : Vector2{};
}
bool Input::GetMouseButton(int b) {
    auto* s = State();
    return s && ValidButton(b) && s->held[b];
}
bool Input::GetMouseButtonDown(int b) {
    auto* s = State();
    return s && ValidButton(b) && s->down[b];
}
bool Input::GetMouseButtonUp(int b) {
    auto* s = State();
    return s && ValidButton(b) && s->up[b];
}
Vector2 Input::mouseScrollDelta() {
    auto* s = State();
    return s ? s->scroll : Vector2{};
}
int Input::touchCount() {
    auto* s = State();
    return s ? static_cast<int>(s->touches.size()) : 0;
}
bool Input::GetKey(KeyCode key) {
    auto* s = State();
    return s && s->keysHeld.count(key);
}
bool Input::GetKeyDown(KeyCode key) {
    auto* s = State();
    return s && s->keysDown.count(key);
}
const std::string& Input::inputString() {
    auto* s = State();
    return s ? s->frameText : kNoText;
}
const std::vector<Input::PointerEvent>& Input::pointerEvents() {
    auto* s = State();
    return s ? s->frameEvents : kNoEvents;
}
const std::vector<Input::KeyEvent>& Input::keyEvents() {
    auto* s = State();
    return s ? s->frameKeys : kNoKeys;
}

// Moves carry the left button's id, since the mouse has one position for all its buttons.
void Input::InjectMouseMove(Vector2 position) { Queue({PointerEvent::Kind::Move, -1, position, {}, false}); }

void Input::InjectMouseButton(int button, bool down, Vector2 position) {
    if (!ValidButton(button)) return;
    Queue({down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, -1 - button, position, {}, false});
}

void Input::InjectScroll(Vector2 delta) {
    auto* s = State();
    // The newest queued position comes first, so a scroll after a move in the same frame lands
    // where the pointer has gone.
    Vector2 at = s ? (s->queuedEvents.empty() ? s->mouse : s->queuedEvents.back().position) : Vector2{};
    Queue({PointerEvent::Kind::Scroll, -1, at, delta, false});
}

void Input::InjectTouch(int fingerId, PointerEvent::Kind kind, Vector2 position) {
    // Negative ids belong to the mouse, so a negative finger id becomes 0.
    Queue({kind, fingerId < 0 ? 0 : fingerId, position, {}, true});
}

void Input::InjectText(const std::string& utf8) {
    if (auto* s = State()) s->queuedText += utf8;
}

void Input::InjectKey(KeyCode key, bool down) {
    if (auto* s = State()) s->queuedKeys.push_back({key, down});
}

bool Input::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;  // the finger events carry it
            InjectMouseMove(FromWindow(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Without this check a tap would press both a finger and the left mouse button.
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            int b = MouseButton(e.button.button);
            if (b < 0) return false;
            InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                              FromWindow(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // Flipped scrolling reports reversed values; turning them back gives the sign one
            // meaning on every setup.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InjectScroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger coordinates are 0..1 over the window, top-left origin.
            float w = static_cast<float>(Application::screenWidth()), h = static_cast<float>(Application::screenHeight());
            // The y axis is turned over: 0.25 down an 800 pixel screen is y 600.
            Vector2 p{e.tfinger.x * w, (1 - e.tfinger.y) * h};
            auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                        : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                 : PointerEvent::Kind::Move;
            // SDL finger ids are 64 bits wide; keeping the low 31 gives an int that can't be
            // negative and so can't be taken for a mouse button.
            InjectTouch(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), kind, p);
            return true;
        }
        case SDL_TEXTINPUT:
            InjectText(e.text.text);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode k = KeyOf(e.key.keysym.sym);
            if (k == KeyCode::None) return false;
            // Auto-repeat arrives as further SDL_KEYDOWN events and is passed on, so holding
            // Backspace keeps deleting in a text field.
            InjectKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        default: return false;
    }
}

void Input::BeginFrame() {
    // A second call with nothing queued in between gives a frame without events, while held
    // buttons and keys stay held.
    if (auto* s = State()) s->BeginFrame();
}

}  // namespace engine::ui
