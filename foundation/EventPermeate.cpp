/*
 * Repeats each pointer event on a chosen target, with the same event data, when a raycast at the
 * pointer position finds that target. Every handler asks TargetUnder first, so an unset target
 * drops the event.
 */
#include "foundation/EventPermeate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

using engine::ui::ExecuteEvents;

engine::GameObject* EventPermeate::TargetUnder(const engine::ui::PointerEventData& eventData) const {
    engine::GameObject* wanted = target.get();
    // Targeting this very object is refused, as the event would come straight back to these
    // handlers.
    if (!wanted || wanted == gameObject()) return nullptr;
    // Looks through all the hits, not just the first, because the overlay itself may be hit before
    // the target.
    for (auto& hit : engine::ui::EventSystem::Raycast(eventData.position))
        if (hit.gameObject.get() == wanted) return wanted;
    return nullptr;
}

void EventPermeate::OnPointerClick(engine::ui::PointerEventData& e) {
    if (auto* t = TargetUnder(e)) ExecuteEvents::Execute<engine::ui::IPointerClickHandler>(t, e);
}
void EventPermeate::OnPointerDown(engine::ui::PointerEventData& e) {
    if (auto* t = TargetUnder(e)) ExecuteEvents::Execute<engine::ui::IPointerDownHandler>(t, e);
}
void EventPermeate::OnPointerUp(engine::ui::PointerEventData& e) {
    if (auto* t = TargetUnder(e)) ExecuteEvents::Execute<engine::ui::IPointerUpHandler>(t, e);
}
void EventPermeate::OnPointerEnter(engine::ui::PointerEventData& e) {
    if (auto* t = TargetUnder(e)) ExecuteEvents::Execute<engine::ui::IPointerEnterHandler>(t, e);
}
void EventPermeate::OnPointerExit(engine::ui::PointerEventData& e) {
    if (auto* t = TargetUnder(e)) ExecuteEvents::Execute<engine::ui::IPointerExitHandler>(t, e);
}
