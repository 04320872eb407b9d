#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Forward.h"

namespace Vandro {

// Pointer events of its object as plain callback fields, each handed the object.
class EventListener : public engine::Component,
                      public engine::ui::IPointerClickHandler,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler,
                      public engine::ui::IPointerUpHandler {
public:
    using VoidDelegate = std::function<void(engine::GameObject*)>;

    VoidDelegate onClick, onDown, onEnter, onExit, onUp;

    // The listener on `go`, added when there is none.
    static EventListener* Get(engine::GameObject* go);

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
};

}  // namespace Vandro
