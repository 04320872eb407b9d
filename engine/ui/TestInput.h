#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Canvas;
class EventSystem;
}  // namespace ui
}  // namespace engine

namespace engine::test {

// Synthetic pointer input for tests: the mouse (left button) is moved and pressed through
// ui::Input, and frames are stepped on the current World so the EventSystem delivers.
// Frames are 1/60 s.

// The screen point (pixels, bottom-left origin) at the centre of an object's rect.
Vector2 ScreenCenterOf(GameObject* go);
// Down at the point, one frame, up, one frame.
void TapAt(Vector2 screen);
void Tap(GameObject* go);
// Down at `from`, `frames` frames of movement to `to`, up, one frame.
void Drag(Vector2 from, Vector2 to, int frames = 10);
void PointerDown(Vector2 screen);
void PointerMove(Vector2 screen);
void PointerUp(Vector2 screen);

// The current EventSystem, made (on an object "EventSystem") when there is none.
ui::EventSystem* EnsureEventSystem();
// A screen-space-overlay canvas with a CanvasScaler (1080x1920, ScaleWithScreenSize) and a
// GraphicRaycaster, plus an EventSystem when there is none.
ui::Canvas* MakeCanvas(const std::string& name = "Canvas", Transform* parent = nullptr);

}  // namespace engine::test
