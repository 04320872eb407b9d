/*
 * Turns a screen size into canvas scale: a fixed factor for ConstantPixelSize, otherwise a factor
 * from the screen-to-reference ratios, blended by match or picked by Expand or Shrink.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match) {
    // A zero or negative size has no usable logarithm or ratio, so the scale falls back to 1.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // For 1080x2400 against 1080x1920 at match 0.5, the logs are 0 and about 0.322, giving
    // 2^0.161, about 1.118.
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(match)));
}

float CanvasScaler::ScaleWithScreenSize(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match) {
    if (mode == ScreenMatchMode::MatchWidthOrHeight) return ScaleWithScreenSize(screen, reference, match);
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float byWidth = screen.x / reference.x, byHeight = screen.y / reference.y;
    return mode == ScreenMatchMode::Expand ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
}

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    return ScaleWithScreenSize({static_cast<float>(screenWidth), static_cast<float>(screenHeight)}, reference_,
                               matchMode_, match_);
}

}  // namespace engine::ui
