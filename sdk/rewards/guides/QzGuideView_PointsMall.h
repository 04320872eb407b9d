#pragma once
#include "sdk/rewards/guides/FeatureGuideHosts.h"
#include "sdk/rewards/guides/QzFeatureGuideView.h"

namespace Zorvik::Marlo::QzSDK {

// The points mall's one-time guide (common page GuideView_PointsMall): the player's cash is
// lifted with a step text; a tap ends it. Not shown while the mall has no group.
class QzGuideView_PointsMall : public QzFeatureGuideView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/GuideView_PointsMall";
    static constexpr const char* kSeenKey = "qz_guide_points_mall";
    static constexpr const char* kStepKey = "guide_points_mall";

    PointsMallHost pointsMallView;

    static QzGuideView_PointsMall* ShowView(const PointsMallHost& pointsMallView);
    void OnNextGuideClick() override;

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDK
