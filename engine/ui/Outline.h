#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// An outline for the graphic on the same object (a Text, an Image, a RawImage): its geometry is
// drawn four more times beneath it, in `effectColor`, moved by (+x, +y), (+x, -y), (-x, +y) and
// (-x, -y) of `effectDistance` (the graphic's local units, so it scales with the graphic). The
// graphic's texture still shapes each copy (a text's glyphs, an image's sprite) and tints it, as
// the graphic's own colour would. The graphic's tint and its canvas groups apply to the copies.
//
//     label->gameObject()->AddComponent<Outline>()->SetEffectColor(*ParseHtmlColor("#7A3B00"));
//
// Add it to an object that has its graphic. Several outlines of one object draw in the order
// they were enabled, each beneath the graphic. Drawing an outline allocates nothing and does
// not rebuild the graphic's geometry.
class Outline : public Component {
public:
    // Default: half-transparent black.
    Color effectColor() const { return color_; }
    void SetEffectColor(Color color) { color_ = color; }
    // Default (1, -1). Each axis is kept within +-kMaxDistance.
    Vector2 effectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 distance);
    // When true (the default) each copy's alpha is also multiplied by the graphic's alpha (its
    // colour's and its vertices'), so fading the graphic fades its outline.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool on) { useGraphicAlpha_ = on; }

    static constexpr float kMaxDistance = 600;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_{0, 0, 0, 0.5f};
    Vector2 distance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine::ui
