/*
 * Chooses once, in Awake, whether the canvas scaler beside it follows screen width or height.
 */
#include "sdk/core/pages/QzViewAdjust.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace Zorvik::Marlo::QzSDK {

// A 1080 × 2400 screen has a ratio of 0.45 and gets 0; 1536 × 2048 has 0.75 and gets 1.
float QzViewAdjust::MatchFor(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return 1;
    double ratio = static_cast<double>(screenWidth) / static_cast<double>(screenHeight);
    return ratio < kReferenceRatio ? 0.0f : 1.0f;
}

void QzViewAdjust::Awake() {
    if (auto* scaler = GetComponent<engine::ui::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(MatchFor(engine::Application::screenWidth(), engine::Application::screenHeight()));
}

}  // namespace Zorvik::Marlo::QzSDK
