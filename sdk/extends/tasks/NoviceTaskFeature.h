#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The novice task, as far as this build has it: the reward page's hooks into the novice-task
// model, the points mall and the extension reports.
struct NoviceTaskFeature {
    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
