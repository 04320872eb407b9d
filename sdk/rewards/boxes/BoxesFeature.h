#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// The four reward boxes over the game: floating, bubble, pop-up and offline.
struct BoxesFeature {
    static constexpr const char* kOpenFloatBox = "OpenFloatBox";
    static constexpr const char* kRemoveFloatBox = "RemoveFloatBox";
    static constexpr const char* kOpenBubbleBox = "OpenBubbleBox";
    static constexpr const char* kRemoveBubbleBox = "RemoveBubbleBox";
    static constexpr const char* kOpenPopupBox = "OpenPopupBox";
    static constexpr const char* kOpenOfflineBox = "OpenOfflineBox";
    // Where the gateway's bubble appears in its page.
    static constexpr float kBubbleY = 300;

    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK
