#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {
class ScrollRect;
}

namespace Zorvik::Marlo::QzSDK {

// Beside a scroll view: raises OnBottom when a drag ends with the list at its bottom, so a
// record page can load its next page.
class QzScrollRectControl : public engine::Component, public engine::ui::IEndDragHandler {
public:
    static constexpr float kBottom = 0.001f;

    engine::Ref<engine::ui::ScrollRect> billItemScrollRect;
    std::function<void()> OnBottom;

    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace Zorvik::Marlo::QzSDK
