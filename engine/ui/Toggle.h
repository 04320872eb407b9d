#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips isOn (within a group, turns it on and the others off);
// `graphic` (the check mark) is shown only while on. onValueChanged runs on every change
// made by a click or SetIsOn (not by SetIsOnWithoutNotify).
class Toggle : public Selectable, public IPointerClickHandler {
public:
    using ToggleEvent = Event<bool>;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleEvent& onValueChanged() { return onValueChanged_; }

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn_ = false;
    ToggleEvent onValueChanged_;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
