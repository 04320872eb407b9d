/*
 * Raises a button's click event for left clicks and for calls from code, both through Press, which
 * does nothing while the button is not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

Button::ButtonClickedEvent Button::SetOnClick(ButtonClickedEvent event) {
    ButtonClickedEvent old = std::move(onClick_);
    onClick_ = std::move(event);
    return old;
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

}  // namespace engine::ui
