/*
 * Looks up the ScrollRect once, then tests its normalised position, where 0 is the bottom, after a
 * drag.
 */
#include "sdk/core/pages/QzScrollRectControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace Zorvik::Marlo::QzSDK {

void QzScrollRectControl::Awake() { billItemScrollRect = GetComponent<engine::ui::ScrollRect>(); }

void QzScrollRectControl::OnEndDrag(engine::ui::PointerEventData& /*eventData*/) {
    auto* scroll = billItemScrollRect.get();
    if (!scroll || scroll->verticalNormalizedPosition() >= kBottom) return;
    // Calling a copy lets a handler reassign OnBottom without destroying the function that is
    // running.
    if (auto action = OnBottom) action();
}

}  // namespace Zorvik::Marlo::QzSDK
