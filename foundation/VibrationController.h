#pragma once
#include "engine/core/Component.h"

// A light haptic tap behind its own switch, which nothing in the game turns on by default.
class VibrationController : public engine::Component {
public:
    static constexpr int kLightImpactMs = 10;

    static VibrationController* instance();

    bool vibrate() const { return vibrate_; }
    void SetVibrate(bool on) { vibrate_ = on; }

    void Impact();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool vibrate_ = false;
};
