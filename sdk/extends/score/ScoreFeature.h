#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The shared score state: the advert rebate's score, the newcomer counts of adverts and of the
// game's levels, the novice reward page's coin rate and the start-up's score initialisation
// all reach UserScoreInfo.
struct ScoreFeature {
    static constexpr const char* kId = "score";

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
