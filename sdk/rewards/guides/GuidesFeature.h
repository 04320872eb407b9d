#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// The guide overlays and the one-time feature guides of the extension pages.
struct GuidesFeature {
    static constexpr const char* kId = "guides";
    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK
