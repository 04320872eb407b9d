#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// The four reward boxes over the game: floating, bubble, pop-up and offline.
struct BoxesFeature {
    static constexpr const char* kId = "boxes";
    // The openings hand their page the caller's listener (may be null).
    static constexpr Op<void(PageListener)> kOpenFloatBox{"OpenFloatBox", "the floating box"};
    static constexpr Op<void()> kRemoveFloatBox{"RemoveFloatBox", "the floating box"};
    static constexpr Op<void(PageListener)> kOpenBubbleBox{"OpenBubbleBox", "the bubble box"};
    static constexpr Op<void()> kRemoveBubbleBox{"RemoveBubbleBox", "the bubble box"};
    static constexpr Op<void(PageListener)> kOpenPopupBox{"OpenPopupBox", "the pop-up box"};
    static constexpr Op<void(PageListener)> kOpenOfflineBox{"OpenOfflineBox", "the offline box"};
    // Where the gateway's bubble appears in its page.
    static constexpr float kBubbleY = 300;

    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK
