#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// Cash-out: the withdrawal service, the entry with its e-mail page and the five currency
// pages (their common-table rows and templates).
struct WithdrawFeature {
    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK
