/*
 * Turns a sprite into a textured grid, four corners for a plain quad and sixteen for nine-slice.
 * localBounds gives the rectangle in local units; Render takes the grid corners through the object
 * and camera matrices, pairs them with texture coordinates and sends everything in one
 * DrawGeometry call.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine::render {

int SpriteRenderer::sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName_); }

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    Vector2 s = drawMode == DrawMode::Sliced ? size : Vector2{sprite->rect.width / ppu, sprite->rect.height / ppu};
    // The pivot is a fraction of the size: 200x100 pixels at 100 per unit with a centred pivot
    // gives {-1, -0.5, 2, 1}.
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::Render(RenderContext& context) {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    const Texture& tex = *sprite->texture;
    if (tex.width() <= 0 || tex.height() <= 0) return;
    Affine2D m = context.camera.WorldToRender(context.screenWidth, context.screenHeight);
    // The right-hand matrix applies first, so points go from local to world and then to render
    // space.
    if (Transform* t = transform()) m = m * t->localToWorldMatrix();

    Rect b = localBounds();
    float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    // Texture rows run top-down; local y runs up.
    float u0 = sprite->rect.xMin() / tw, u1 = sprite->rect.xMax() / tw;
    float vTop = sprite->rect.yMin() / th, vBottom = sprite->rect.yMax() / th;
    // Flipping swaps texture coordinates only, so the bounds and the pivot stay where they are.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);

    // Columns and rows of the grid: two for a plain quad, four for nine-slice.
    std::vector<float> xs{b.xMin(), b.xMax()}, ys{b.yMin(), b.yMax()};
    std::vector<float> us{u0, u1}, vs{vBottom, vTop};
    if (drawMode == DrawMode::Sliced && sprite->hasBorder()) {
        float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
        float l = sprite->borderLeft / ppu, r = sprite->borderRight / ppu;
        float bo = sprite->borderBottom / ppu, to = sprite->borderTop / ppu;
        // Borders larger than the size shrink together so corners never overlap.
        float sx = (l + r) > b.width ? b.width / (l + r) : 1, sy = (bo + to) > b.height ? b.height / (bo + to) : 1;
        // Borders of 0.6 on both sides of a width of 0.9 scale by 0.75 to 0.45 each, leaving a
        // middle of zero width.
        l *= sx; r *= sx; bo *= sy; to *= sy;
        // The texture insets are not shrunk, so a squeezed corner still shows its whole image.
        float du0 = sprite->borderLeft / tw, du1 = sprite->borderRight / tw;
        float dvB = sprite->borderBottom / th, dvT = sprite->borderTop / th;
        float fu = flipX ? -1.0f : 1.0f, fv = flipY ? -1.0f : 1.0f;
        xs = {b.xMin(), b.xMin() + l, b.xMax() - r, b.xMax()};
        ys = {b.yMin(), b.yMin() + bo, b.yMax() - to, b.yMax()};
        us = {u0, u0 + fu * du0, u1 - fu * du1, u1};
        vs = {vBottom, vBottom - fv * dvB, vTop + fv * dvT, vTop};
    }

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    int cols = static_cast<int>(xs.size());
    // Rows from the top, corners clockwise on screen: the order SDL's software renderer
    // recognises as a plain rectangle copy (much faster than rasterizing two triangles).
    for (size_t jj = ys.size(); jj-- > 0;)
        for (size_t i = 0; i < xs.size(); ++i)
            vertices.push_back({m.Apply({xs[i], ys[jj]}), color, {us[i], vs[jj]}});
    for (int j = 0; j + 1 < static_cast<int>(ys.size()); ++j)
        for (int i = 0; i + 1 < cols; ++i) {
            // With rows stored from the top, a and bI are the upper corners, c and d the lower
            // ones.
            int a = j * cols + i, bI = a + 1, c = a + cols, d = c + 1;
            indices.insert(indices.end(), {a, bI, d, a, d, c});
        }
    context.renderer.DrawGeometry(&tex, vertices, indices);
}

}  // namespace engine::render
