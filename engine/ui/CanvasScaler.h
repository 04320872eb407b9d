#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Decides a root canvas's scale factor (screen pixels per canvas unit).
// ScaleWithScreenSize blends the width and height ratios to the reference resolution in log
// space: factor = 2^lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight), so 0 keeps the
// canvas width at the reference, 1 the height, 0.5 splits the difference. Expand instead
// keeps the whole reference area on screen whatever the window's shape (the canvas grows
// along the longer side, like a letterbox without bars); Shrink fills the screen with it
// (the canvas is cut along the longer side).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode m) { mode_ = m; }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { matchMode_ = m; }
    // Used by ConstantPixelSize.
    float constantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float f) { constantScale_ = f; }

    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
    static float ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match);
    static float ScaleWithScreenSize(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1080, 1920};
    float match_ = 0;
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float constantScale_ = 1;
};

}  // namespace engine::ui
