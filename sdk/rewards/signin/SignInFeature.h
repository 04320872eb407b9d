#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// The seven-day sign-in (closed: every show is refused): its page row and template, the
// gateway's OpenSignInView and the login step's automatic show.
struct SignInFeature {
    static constexpr const char* kId = "signin";
    static constexpr Op<void(PageListener)> kOpen{"OpenSignInView", "sign-in"};

    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK
