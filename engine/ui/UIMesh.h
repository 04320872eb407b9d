#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine::ui {

// Geometry a Graphic draws, built in its local space (canvas units, y up, origin at the pivot)
// and mapped to screen pixels when drawn. Each batch is one texture (null: untextured).
class UIMesh {
public:
    struct Batch {
        std::shared_ptr<const render::Texture> texture;
        std::vector<render::Vertex> vertices;  // local positions; uv over the whole texture (v down)
        std::vector<int> indices;
    };

    void Clear() { batches_.clear(); }
    bool empty() const { return batches_.empty(); }
    // Starts a batch for `texture` (or continues the last one when it has the same texture).
    Batch& BatchFor(std::shared_ptr<const render::Texture> texture);
    // A quad; `uv` is in the renderer's convention (0,0 = texture top-left).
    void AddQuad(const std::shared_ptr<const render::Texture>& texture, Rect local, Rect uv, Color color);
    // A quad from four corners (bottom-left, top-left, top-right, bottom-right) and their uvs.
    void AddQuad(const std::shared_ptr<const render::Texture>& texture, const Vector2 (&pos)[4],
                 const Vector2 (&uv)[4], Color color);

    const std::vector<Batch>& batches() const { return batches_; }
    std::vector<Batch>& batches() { return batches_; }
    size_t vertexCount() const;
    // Local bounds of every vertex (empty rect when there are none).
    Rect bounds() const;

private:
    std::vector<Batch> batches_;
};

}  // namespace engine::ui
