/*
 * Adds scale tweens to the base button's own pointer handling, which runs first. Release goes to a
 * fixed scale of 1, not to the scale before the press, so the button should rest at 1.
 */
#include "foundation/ButtonCustom.h"

#include "engine/tween/TransformTweens.h"

void ButtonCustom::OnPointerDown(engine::ui::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (isOpenClickScale) engine::tween::DOScale(transform(), clickScale, scaleTime);
}

void ButtonCustom::OnPointerUp(engine::ui::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    if (isOpenClickScale) engine::tween::DOScale(transform(), engine::Vector3{1, 1, 1}, scaleTime);
}
