#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The malls, as far as this build has them: the guides' hooks into the points mall and the
// player's coin record, and customer service for the card page.
struct MallsFeature {
    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
