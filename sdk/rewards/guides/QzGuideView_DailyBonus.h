#pragma once
#include "sdk/rewards/guides/QzFeatureGuideView.h"

namespace Zorvik::Marlo::QzSDK {

// The daily bonus's one-time guide (common page GuideView_DailyBonus): no host page, no steps;
// a tap ends it.
class QzGuideView_DailyBonus : public QzFeatureGuideView {
public:
    // The text box above the page's panels (the share pop-up's top is at 460, the main
    // panel's at 670), never over the amount or the button the page points at.
    static constexpr engine::Vector2 kTextBoxAt{0, 790};

    static constexpr const char* kTemplatePath = "QzSDK/UI/GuideView_DailyBonus";
    static constexpr const char* kSeenKey = "qz_guide_daily_bonus";
    static constexpr const char* kStepKey = "guide_daily_bonus";

    static QzGuideView_DailyBonus* ShowView(int sortingOrder);
    void OnNextGuideClick() override;

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace Zorvik::Marlo::QzSDK
