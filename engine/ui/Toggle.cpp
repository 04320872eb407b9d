/*
 * Keeps an on/off flag in step with a check mark, listeners and an optional group. Clicks and both
 * public setters go through Set, which applies the group's rule, changes the flag, has the group
 * turn the others off and notifies last. Enabling joins the group and disabling leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    UpdateGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    // An inactive toggle only remembers its group; OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = group_.get();
    bool grouped = group && group->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that may not be empty stays on.
    if (grouped && !on && !group->allowSwitchOff() && isOn_) {
        bool otherOn = false;
        for (auto* t : group->ActiveToggles())
            if (t != this) otherOn = true;
        if (!otherOn) return;
    }
    if (isOn_ == on) return;
    // The flag must change before the group is told. With A on and B clicked, A's own Set looks
    // for another active toggle and agrees to go off only because B already counts as on.
    isOn_ = on;
    if (grouped && on) group->NotifyToggleOn(this, notify);
    UpdateGraphic();
    // Runs last, so listeners find the others switched off and the check mark updated.
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    Set(!isOn_, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace engine::ui
