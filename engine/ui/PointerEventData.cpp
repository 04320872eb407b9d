/*
 * Looks up the event camera through the canvas recorded in the press or current raycast, giving
 * null when no canvas is there.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {

render::Camera* PointerEventData::pressEventCamera() const {
    Canvas* c = pointerPressRaycast.canvas.get();
    return c ? c->eventCamera() : nullptr;
}

render::Camera* PointerEventData::enterEventCamera() const {
    Canvas* c = pointerCurrentRaycast.canvas.get();
    return c ? c->eventCamera() : nullptr;
}

}  // namespace engine::ui
