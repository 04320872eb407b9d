#pragma once
#include "engine/core/Task.h"
#include "sdk/rewards/guides/FeatureGuideHosts.h"
#include "sdk/rewards/guides/QzFeatureGuideView.h"

namespace Zorvik::Marlo::QzSDK {

// The offerwall's one-time guide (common page GuideView_IntegralWall): the hand points at the
// play button of the second offer once the offer list is filled; a tap ends it.
class QzGuideView_IntegralWall : public QzFeatureGuideView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/GuideView_IntegralWall";
    static constexpr const char* kSeenKey = "qz_guide_integral_wall";
    // Where the button sits in the host's offer list: the second entry, its fourth child.
    static constexpr int kEntryIndex = 1;
    static constexpr int kChildIndex = 3;
    static constexpr const char* kButtonName = "BtnPlay";

    IntegralWallHost integralWallView;

    static QzGuideView_IntegralWall* ShowView(const IntegralWallHost& integralWallView);
    // The host's play button the guide points at; nullptr when the list lacks it.
    static engine::GameObject* TargetButton(const IntegralWallHost& host);
    void OnNextGuideClick() override;

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    engine::Task PointLater();
};

}  // namespace Zorvik::Marlo::QzSDK
