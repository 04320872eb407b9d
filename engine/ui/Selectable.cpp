/*
 * Derives one of four states from the pointer flags and interactability, and tints the target
 * graphic to match. The setters, pointer handlers and enable hooks change their fields and then
 * call ApplyTransition, which works the state out afresh, so the state itself is never stored.
 * Update polls for changes made from outside by comparing with the answer ApplyTransition last
 * saved.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && groups_.AllowsInteraction(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // The graphic being let go returns to white, or it would keep the tint of a control that no
    // longer drives it.
    if (Graphic* old = targetGraphic_.get(); old && old != g) old->SetTint(Color::white());
    targetGraphic_ = g;
    // Records that a target was chosen, even a null one, so Awake does not replace it with the
    // object's own Graphic.
    targetSet_ = true;
    ApplyTransition();
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    // ApplyTransition returns early for None, so the last state's tint has to be cleared here.
    if (t == Transition::None)
        if (Graphic* g = targetGraphic_.get()) g->SetTint(Color::white());
    ApplyTransition();
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    ApplyTransition();
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    // A press needs the pointer inside as well: dragging off with the button held reads Normal,
    // and coming back reads Pressed again.
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyTransition() {
    // Saved before the early returns; otherwise a control without a tint or target would look
    // changed to Update on every frame.
    lastInteractable_ = IsInteractable();
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    Color c = colors_.normalColor;
    switch (currentState()) {
        case State::Normal: c = colors_.normalColor; break;
        case State::Highlighted: c = colors_.highlightedColor; break;
        case State::Pressed: c = colors_.pressedColor; break;
        case State::Disabled: c = colors_.disabledColor; break;
    }
    // The multiplier scales alpha too: a disabled alpha of 0.5 with a multiplier of 2 gives 1.
    float m = colors_.colorMultiplier;
    g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::Awake() {
    if (!targetSet_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
    // Both flags are cleared so that enabling again does not start from an old press or hover.
    pointerDown_ = false;
    pointerInside_ = false;
    ApplyTransition();
}

void Selectable::Update() {
    // CanvasGroups above can change interactability without telling us.
    if (IsInteractable() != lastInteractable_) ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTransition();
}

}  // namespace engine::ui
