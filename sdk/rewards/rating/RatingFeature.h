#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// The rating page: its common-table row, its template and the native rating guide's opener.
struct RatingFeature {
    static constexpr const char* kId = "rating";
    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK
