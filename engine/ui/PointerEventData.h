#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class GameObject;
namespace render {
class Camera;
}
}  // namespace engine

namespace engine::ui {

// The state of one pointer as handlers see it. The EventSystem keeps one per pointer id
// across frames; handlers read it and may mark it used.
class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;       // screen pixels, bottom-left origin
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;

    Ref<GameObject> pointerEnter;     // the object the pointer is over (the hit, not a handler)
    Ref<GameObject> pointerPress;     // the handler that took the press (and may get the click)
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // the drag handler for this press
    std::vector<Ref<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    // The camera of the canvas hit at the press / now (null for overlay canvases).
    render::Camera* pressEventCamera() const;
    render::Camera* enterEventCamera() const;

private:
    bool used_ = false;
};

}  // namespace engine::ui
