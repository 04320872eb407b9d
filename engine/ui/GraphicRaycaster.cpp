/*
 * For climbs from the given canvas through its parent canvases and returns the first raycaster it
 * meets, without testing whether it is enabled.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

GraphicRaycaster* GraphicRaycaster::For(const Canvas* canvas) {
    for (const Canvas* c = canvas; c; c = c->parentCanvas())
        if (auto* r = c->GetComponent<GraphicRaycaster>()) return r;
    return nullptr;
}

}  // namespace engine::ui
