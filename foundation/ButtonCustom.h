#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Button.h"

// A button that shrinks a little while pressed (when isOpenClickScale is on).
class ButtonCustom : public engine::ui::Button {
public:
    bool isOpenClickScale = false;
    engine::Vector3 clickScale{0.8f, 0.8f, 0.8f};
    float scaleTime = 0.2f;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
};
