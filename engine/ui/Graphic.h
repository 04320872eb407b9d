#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIMesh.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

class Canvas;
class Outline;

// Base of everything a Canvas draws (Image, RawImage, Text): a colour, a material, whether it
// takes pointer hits, and cached geometry built in its RectTransform's local space.
// The geometry is rebuilt only when something that shapes it changed (SetVerticesDirty, the
// rect's size, the material, the pixel scale); moving or tinting a graphic just remaps it.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }

    // A multiplier on top of color(), owned by transitions (button tints) so they never fight
    // code or tweens that set color().
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on);

    // Null (the default look) unless set.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);

    // The nearest enabled Canvas at or above this object (null outside any canvas).
    Canvas* canvas() const;

    // True when a screen point (pixels, bottom-left origin) falls inside this graphic's rect,
    // seen through `eventCamera` (null for screen-space-overlay canvases). An override whose
    // answer depends on more than the rect must call World::NoteSceneChange when that changes:
    // a still pointer is cast again only after a scene change.
    virtual bool Raycast(Vector2 screenPoint, const render::Camera* eventCamera) const;

    // Position in its canvas's draw order at the last traversal (-1: not drawn yet).
    int depth() const { return depth_; }

    // What a layout would give this graphic by itself (canvas units); 0 when it has no opinion.
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }

    void SetVerticesDirty() { dirty_ = true; }

    // How far (as a ratio) the pixel scale may move from the one text was rasterized at before
    // it is rasterized again.
    static constexpr float kPixelScaleSlack = 1.15f;

    // The local geometry, rebuilt when dirty. `pixelScale` is screen pixels per local unit (text
    // is rasterized at that resolution).
    const UIMesh& GetMesh(float pixelScale = 1);
    int meshRebuilds() const { return rebuilds_; }

    // Draws the geometry through `localToRender` (local units to render pixels, top-left
    // origin), with every vertex colour multiplied by `multiply`. Used by Canvas.
    void Draw(render::Renderer& renderer, const Affine2D& localToRender, Color multiply, float pixelScale);

    // Engine internal: set by the canvas traversal.
    void SetDepth(int depth) { depth_ = depth; }

protected:
    Graphic() = default;

    // Builds the geometry for `rect` (the RectTransform's local rect). Default: a white quad.
    virtual void OnPopulateMesh(UIMesh& mesh, Rect rect, float pixelScale);
    // True when the geometry depends on the pixel scale (text).
    virtual bool usesPixelScale() const { return false; }
    // True when the geometry carries the colour's RGB (text with rich-text colours): a change
    // of RGB rebuilds it, while alpha is still applied when drawing.
    virtual bool colorInGeometry() const { return false; }

private:
    friend class Outline;
    void AddOutline(Outline* outline);
    void RemoveOutline(Outline* outline);
    // The geometry once more, moved by `offset` (local units), in the outline's colour.
    void DrawCopy(render::Renderer& renderer, const UIMesh& mesh, const Affine2D& localToRender, Vector2 offset,
                  Color color, float graphicAlpha);

    void BuildSpotlight(UIMesh& mesh, Rect rect);

    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    UIMesh mesh_;
    bool dirty_ = true;
    Rect builtRect_;
    float builtPixelScale_ = 0;
    int builtMaterialVersion_ = -1;
    const Material* builtMaterial_ = nullptr;
    int rebuilds_ = 0;
    int depth_ = -1;
    std::vector<render::Vertex> scratch_;
    std::vector<Ref<Outline>> outlines_;  // enabled outlines of this object, in order
};

}  // namespace engine::ui
