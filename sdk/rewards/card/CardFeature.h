#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// The virtual card of the card currency: its card, gift and mask pages.
struct CardFeature {
    // The gateway's way to the card page for the extension pages and the test console.
    static constexpr Op<void()> kShowCreditCard{"ShowCreditCard", "the virtual card"};
    static constexpr const char* kId = "card";
    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK
