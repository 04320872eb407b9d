#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The ground of the extensions: their configuration asset becomes the UI manager's extension
// table (ahead of the features' own rows) and the source of the invitation's share
// configuration and of the console's share link id.
struct FrameworkFeature {
    static constexpr const char* kId = "extends-framework";

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
