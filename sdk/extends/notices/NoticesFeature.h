#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// Announcements and the notice marquee: the announcement page's row and template, the
// start-up hook that hands the configuration's marquee to its model, and the operation that
// opens the announcement (the points mall and the test console call it).
struct NoticesFeature {
    static constexpr const char* kId = "notices";
    static constexpr QzSDK::Op<void(QzSDK::PageListener)> kOpenAnnounce{"OpenAnnounce", "the announcement"};

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
