#pragma once
#include <limits>

#include "engine/core/Component.h"

namespace Zorvik::Marlo::QzSDK {

// The hidden debug gesture of the reward and slot pages: put on the page's debug area (an
// object with a Button), eight quick taps switch the log console on (the stored flag, so every
// later start opens it too) and open it. A tap counts as quick within 250 ms of the previous
// one, 250 included. The count lives in the component, so it restarts with each page.
class QzLogDebugTap : public engine::Component {
public:
    static constexpr int kOpenTaps = 8;

    int click = 0;
    // Time of the last counted tap (Time::realtimeSinceStartup).
    double lastClickTime = -std::numeric_limits<double>::infinity();

    // One tap of the debug area (bound to the Button on this object when the page wakes).
    void OpenDebug();

protected:
    void Awake() override;
};

}  // namespace Zorvik::Marlo::QzSDK
