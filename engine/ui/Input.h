#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine::ui {

// Editing keys, then the letters A to Z (contiguous, in alphabet order: KeyCode::A + n is the
// n-th letter).
enum class KeyCode {
    None, Backspace, Delete, Return, Escape, Tab, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};

// Pointer, keyboard and text input of the current World, fed by the host (HandleSdlEvent) and
// by tests (Inject*). Injected input is queued and becomes the frame's input at the start of
// World::Phase::Input, where the EventSystem (when there is one) dispatches it; the
// GetXxxDown/Up answers hold for that one frame.
//
// Positions are screen pixels with the origin at the bottom-left, y up. The mouse is pointer
// -1 (left), -2 (right), -3 (middle); touches are their finger ids (0, 1, ...).
class Input {
public:
    struct PointerEvent {
        enum class Kind { Move, Down, Up, Scroll };
        Kind kind = Kind::Move;
        int pointerId = -1;
        Vector2 position;
        Vector2 scroll;
        bool touch = false;
    };
    struct KeyEvent {
        KeyCode key = KeyCode::None;
        bool down = true;
    };

    // ---- this frame ----
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);      // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();
    static int touchCount();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    // UTF-8 text typed this frame.
    static const std::string& inputString();
    // Pointer and key events of this frame, in arrival order.
    static const std::vector<PointerEvent>& pointerEvents();
    static const std::vector<KeyEvent>& keyEvents();

    // ---- feeding ----
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool down, Vector2 position);
    static void InjectMouseDown(Vector2 position, int button = 0) { InjectMouseButton(button, true, position); }
    static void InjectMouseUp(Vector2 position, int button = 0) { InjectMouseButton(button, false, position); }
    static void InjectScroll(Vector2 delta);
    static void InjectTouch(int fingerId, PointerEvent::Kind kind, Vector2 position);
    static void InjectText(const std::string& utf8);
    static void InjectKey(KeyCode key, bool down);
    // Mouse, touch (SDL_FINGER* scaled by the screen size), wheel, text and key events; false
    // for events it does not use. Window coordinates are scaled to the screen size.
    static bool HandleSdlEvent(const SDL_Event& event);

    // Makes the queued input this frame's (the Input phase does this; tests rarely need to).
    static void BeginFrame();
};

}  // namespace engine::ui
