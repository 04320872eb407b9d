#pragma once
#include "engine/core/Component.h"

namespace Zorvik::Marlo::QzSDK {

// Fits the canvas scaler beside it to the screen's shape when the page is created: screens
// narrower than 750 × 1334 keep the reference width in view, all others the height.
class QzViewAdjust : public engine::Component {
public:
    // 0.5622189: 375 / 667, kept as the exact ratio so a 750 × 1334 screen counts as equal.
    static constexpr double kReferenceRatio = 375.0 / 667.0;

    // 0 (match width) below the reference ratio, else 1 (match height), equality included.
    static float MatchFor(int screenWidth, int screenHeight);

protected:
    void Awake() override;
};

}  // namespace Zorvik::Marlo::QzSDK
