#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The old-user invitation, as far as this build has it: its guide's hook into the model.
struct OldInvitedFeature {
    static constexpr const char* kId = "old-invited";
    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
