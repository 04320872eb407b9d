#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// The lucky wheel (closed: every show is refused): its page row and template, the gateway's
// OpenTurntable and the entrance's opener.
struct WheelFeature {
    static constexpr const char* kId = "wheel";
    static constexpr Op<void(PageListener)> kOpen{"OpenTurntable", "the lucky wheel"};

    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK
