#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Zorvik::Marlo::QzSDK {

// Passes a click on its object through to what lies right under it: the nearest object below
// that is not this one (nor part of it), whose own handler or, for a label or an icon inside a
// button, that of its nearest ancestor takes the event.
class QzPassClickButton : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override {
        PassEvent<engine::ui::IPointerClickHandler>(eventData);
    }

    template <typename Handler>
    void PassEvent(engine::ui::PointerEventData& data) {
        auto results = engine::ui::EventSystem::Raycast(data.position);
        engine::GameObject* self = gameObject();
        for (const auto& result : results) {
            engine::GameObject* go = result.gameObject.get();
            if (!go || go == self || go->IsChildOf(self)) continue;
            engine::GameObject* handler = engine::ui::ExecuteEvents::GetEventHandler<Handler>(go);
            if (handler == self) continue;
            if (handler) engine::ui::ExecuteEvents::Execute<Handler>(handler, data);
            return;
        }
    }
};

}  // namespace Zorvik::Marlo::QzSDK
