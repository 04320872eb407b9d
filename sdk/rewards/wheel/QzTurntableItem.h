#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/rewards/claims/VyAward.h"

namespace Zorvik::Marlo::QzSDK {

// One segment of the lucky wheel: a pie slice of the wheel with its award's icon and amount.
class QzTurntableItem : public engine::Component {
public:
    static constexpr const char* kRewardColor = "FFE27AFF";
    static constexpr const char* kXColor = "C2185BFF";
    static constexpr const char* kYColor = "7B1FA2FF";
    // Below this angle (more than six segments) the icon and text shrink with the slice.
    static constexpr float kFullScaleAngle = 60;

    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::Transform> containerTrans;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> awardText;
    int index = 0;
    VyAward data;
    engine::Color rewardColor;
    engine::Color xColor;
    engine::Color yColor;
    engine::Color xTextColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    engine::Color yTextColor{1, 1, 1, 1};

    QzTurntableItem();
    void Layout(float angle, int itemIndex, const VyAward& itemInfo);
    void AwardEffect();
};

}  // namespace Zorvik::Marlo::QzSDK
