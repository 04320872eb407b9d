/*
 * Holds the member toggles and switches the others off when one goes on. It does so through the
 * toggles' own setters, which ask back for allowSwitchOff and ActiveToggles. The exchange ends
 * there, because a toggle going off does not notify the group.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops entries whose toggle no longer exists.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    auto toggles = toggles_;  // turning others off may re-enter
    for (auto& t : toggles) {
        Toggle* other = t.get();
        if (!other || other == toggle || !other->isOn()) continue;
        if (notify) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff_;
    // Lifted during the loop, or the last toggle still on would refuse to go off in Toggle::Set.
    allowSwitchOff_ = true;
    // Iterates over a copy, since listeners run by SetIsOn may change the membership.
    auto toggles = toggles_;
    for (auto& t : toggles) {
        if (!t) continue;
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

}  // namespace engine::ui
