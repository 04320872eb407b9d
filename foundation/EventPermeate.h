#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Forward.h"

// Lets taps through an overlay to one target: each pointer event on this object is passed on to
// `target` when the target lies under the pointer too.
class EventPermeate : public engine::Component,
                      public engine::ui::IPointerClickHandler,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler {
public:
    engine::Ref<engine::GameObject> target;

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

private:
    // The target when it is under the pointer (null otherwise).
    engine::GameObject* TargetUnder(const engine::ui::PointerEventData& eventData) const;
};
