#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Press feedback for any control: its object scales to pressScale while the pointer is down.
class ButtonEventScale : public engine::Component {
public:
    engine::Vector3 pressScale{0.9f, 0.9f, 0.9f};
    engine::Vector3 normalScale{1, 1, 1};
    float scaleTime = 0.2f;

protected:
    void Awake() override;
};
