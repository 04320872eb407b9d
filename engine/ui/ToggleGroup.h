#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false, clicking the one that is on
// keeps it on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    // Used by Toggle.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine::ui
