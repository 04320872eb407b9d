#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}

namespace Zorvik::Marlo::QzSDK {

// Fades a page's no-thanks control in after a delay, so the player meets the reward's main
// choice first. Hiding the control stops the fade where it is.
class QzNoThanksFade : public engine::Component {
public:
    // RRGGBBAA: the control (the pages' quiet button colour) starts clear and ends opaque.
    static constexpr const char* kFromColor = "2A355700";
    static constexpr const char* kToColor = "2A3557FF";
    static constexpr float kFadeSeconds = 0.5f;

    int noThankDelayTime = 3;
    // The image faded; this object's own image when not set in the template.
    engine::Ref<engine::ui::Image> image;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool started_ = false;
};

}  // namespace Zorvik::Marlo::QzSDK
