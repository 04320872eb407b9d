#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Draws a sprite in its rect: stretched (Simple), nine-sliced by the sprite's borders
// (Sliced), or partly (Filled: a fraction of the rect, horizontally, vertically or as a pie
// around the centre). A null sprite draws a white rect tinted by the colour.
// Sprite pixels map to canvas units at pixelsPerUnit 100 (the usual reference).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3 };

    const std::shared_ptr<render::Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<render::Sprite> sprite);

    Type type() const { return type_; }
    void SetType(Type t);
    // Sliced: draw the centre part (false leaves a frame).
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);

    // Simple and Filled: fit the sprite's aspect inside the rect, centred.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);

    // Sizes the rect to the sprite's pixel size (keeps anchors; a no-op without a sprite).
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh, Rect rect, float pixelScale) override;

private:
    void Simple(UIMesh& mesh, Rect rect, Rect uv);
    void Sliced(UIMesh& mesh, Rect rect, Rect uv);
    void Filled(UIMesh& mesh, Rect rect, Rect uv);
    Rect SpriteUv() const;
    Rect AspectFit(Rect rect) const;

    std::shared_ptr<render::Sprite> sprite_;
    Type type_ = Type::Simple;
    bool fillCenter_ = true;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine::ui
