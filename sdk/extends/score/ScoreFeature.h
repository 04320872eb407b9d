#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The shared score state: the advert models' score and newcomer counts, the novice reward
// page's coin rate and the start-up's score initialisation all reach UserScoreInfo.
struct ScoreFeature {
    static constexpr const char* kId = "score";
    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
