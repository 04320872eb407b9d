#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderable.h"
#include "engine/render/Texture.h"

namespace engine::render {

// Draws a Sprite in world space at its transform: the sprite is rect/pixelsPerUnit world units
// big, placed by its pivot, then scaled and rotated by the transform, and tinted by `color`.
// In Sliced mode (a sprite with borders) it draws `size` world units with the borders kept at
// their size in world units, like a nine-slice panel.
class SpriteRenderer : public Renderable {
public:
    enum class DrawMode { Simple, Sliced };

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    Vector2 size{1, 1};  // Sliced mode only: local size in world units

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> s, Color c = Color::white())
        : sprite(std::move(s)), color(c) {}

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { SetOrderField(sortingLayerName_, std::move(name)); }
    void SetSortingOrder(int order) { SetOrderField(sortingOrder_, order); }
    int sortingLayerIndex() const override;
    int sortingOrder() const override { return sortingOrder_; }

    // Local bounds in world units (before the transform), origin at the transform.
    Rect localBounds() const;

    void Render(RenderContext& context) override;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine::render
