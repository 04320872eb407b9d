#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/extends/newwheel/QzNewWheelModel.h"

namespace engine::render {
class Sprite;
}

namespace Zorvik::Marlo::QzSDKExtends {

// One segment of the new lucky wheel: a pie slice with its prize's icon and rate.
class QzNewWheelItem : public engine::Component {
public:
    static constexpr const char* kRewardColor = "FFE27AFF";
    static constexpr const char* kXColor = "FF7043FF";
    static constexpr const char* kYColor = "5E35B1FF";
    // Below this angle (more than six segments) the icon and label shrink with the slice.
    static constexpr float kFullScaleAngle = 60;
    static constexpr const char* kLabelPrefix = "";
    static constexpr const char* kLabelSuffix = "%";

    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::Transform> containerTrans;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> awardText;
    int index = 0;
    QzNewWheelInfo data;
    std::vector<std::shared_ptr<engine::render::Sprite>> icons;
    engine::Color rewardColor;
    engine::Color xColor;
    engine::Color yColor;

    QzNewWheelItem();
    void Layout(float angle, int itemIndex, const QzNewWheelInfo& itemInfo);
    void ResetColor();
    void AwardEffect();

    // rate x 100 as the label and the prize report show it.
    static std::string RateText(double rate);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
