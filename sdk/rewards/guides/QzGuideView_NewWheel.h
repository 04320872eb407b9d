#pragma once
#include <cstdint>

#include "engine/core/Task.h"
#include "sdk/rewards/guides/FeatureGuideHosts.h"
#include "sdk/rewards/guides/QzFeatureGuideView.h"

namespace Zorvik::Marlo::QzSDK {

// The new lucky wheel's one-time guide (common page QzGuideView_NewWheel): a forced tap on the
// play button, for a player who has no coins yet.
class QzGuideView_NewWheel : public QzFeatureGuideView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/QzGuideView_NewWheel";
    static constexpr const char* kSeenKey = "qz_guide_new_wheel";
    static constexpr const char* kStepKey = "guide_new_wheel";

    NewWheelHost wheelView;
    int32_t guideIndex = 0;
    bool isBreakClick = false;

    // Whether the guide opened.
    static bool ShowView(const NewWheelHost& wheelView);
    void OnNextGuideClick() override;

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    engine::Task AdvanceLater();
};

}  // namespace Zorvik::Marlo::QzSDK
