/*
 * Collects coloured, textured quads into batches that a renderer can draw in order. The rectangle
 * form of AddQuad works out four corners and uvs and passes them to the corner form, which gets
 * its batch from BatchFor and appends vertices and indices there. vertexCount and bounds are
 * computed afresh from the batches on each call, so they stay right when a caller edits vertices
 * through batches().
 */
#include "engine/ui/UIMesh.h"

#include <algorithm>
#include <limits>

namespace engine::ui {

// Only the last batch is compared, which keeps the order in which geometry was added: textures A,
// B, A give three batches, not two. The returned reference is valid only until another batch is
// added or the mesh is cleared, since the vector may move its elements.
UIMesh::Batch& UIMesh::BatchFor(std::shared_ptr<const render::Texture> texture) {
    if (batches_.empty() || batches_.back().texture != texture) {
        batches_.emplace_back();
        batches_.back().texture = std::move(texture);
    }
    return batches_.back();
}

void UIMesh::AddQuad(const std::shared_ptr<const render::Texture>& texture, Rect local, Rect uv, Color color) {
    // Local y points up, texture v points down: the top edge takes uv.y.
    const Vector2 pos[4] = {{local.xMin(), local.yMin()}, {local.xMin(), local.yMax()},
                            {local.xMax(), local.yMax()}, {local.xMax(), local.yMin()}};
    const Vector2 uvs[4] = {{uv.xMin(), uv.yMax()}, {uv.xMin(), uv.yMin()},
                            {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}};
    AddQuad(texture, pos, uvs, color);
}

void UIMesh::AddQuad(const std::shared_ptr<const render::Texture>& texture, const Vector2 (&pos)[4],
                     const Vector2 (&uv)[4], Color color) {
    Batch& b = BatchFor(texture);
    // Indices count from the start of the batch. With 4 vertices already there, the new quad gets
    // 4, 5, 6 and 4, 6, 7: two triangles sharing the bottom-left to top-right diagonal.
    int base = static_cast<int>(b.vertices.size());
    for (int i = 0; i < 4; ++i) b.vertices.push_back({pos[i], color, uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
}

size_t UIMesh::vertexCount() const {
    size_t n = 0;
    for (auto& b : batches_) n += b.vertices.size();
    return n;
}

Rect UIMesh::bounds() const {
    // The limits start inverted so that the first vertex replaces all four. Without a vertex they
    // would give a meaningless size, hence the `any` flag; a batch may exist and still be empty.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    bool any = false;
    for (auto& b : batches_)
        for (auto& v : b.vertices) {
            any = true;
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
    return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

}  // namespace engine::ui
