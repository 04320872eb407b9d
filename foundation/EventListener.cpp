/*
 * Forwards each pointer event to the matching callback field, passing the object and dropping the
 * event data; an empty field ignores the event.
 */
#include "foundation/EventListener.h"

#include "engine/core/GameObject.h"

namespace Vandro {

// Reuses the listener already there, so repeated calls for one object share the same callback
// fields, and assigning one replaces the earlier callback. Null in gives null out.
EventListener* EventListener::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* listener = go->GetComponent<EventListener>()) return listener;
    return go->AddComponent<EventListener>();
}

// A copy first: a callback may replace its own field.
void EventListener::OnPointerClick(engine::ui::PointerEventData&) {
    if (auto fn = onClick) fn(gameObject());
}
void EventListener::OnPointerDown(engine::ui::PointerEventData&) {
    if (auto fn = onDown) fn(gameObject());
}
void EventListener::OnPointerEnter(engine::ui::PointerEventData&) {
    if (auto fn = onEnter) fn(gameObject());
}
void EventListener::OnPointerExit(engine::ui::PointerEventData&) {
    if (auto fn = onExit) fn(gameObject());
}
void EventListener::OnPointerUp(engine::ui::PointerEventData&) {
    if (auto fn = onUp) fn(gameObject());
}

}  // namespace Vandro
