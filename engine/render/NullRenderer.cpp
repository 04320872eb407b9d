/*
 * Records each draw and clip of a frame in plain lists, which stay readable after EndFrame until
 * the next BeginFrame clears them.
 */
#include "engine/render/NullRenderer.h"

namespace engine::render {

void NullRenderer::BeginFrame(Color clear) {
    draws.clear();
    clips.clear();
    currentClip.reset();
    lastClear = clear;
}

void NullRenderer::SetClip(std::optional<RectInt> clip) {
    currentClip = clip;
    clips.push_back(clip);
}

void NullRenderer::DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices,
                                const std::vector<int>& indices) {
    // The clip is stored with the draw, so a later SetClip does not alter it.
    draws.push_back({texture, texture ? texture->id() : 0, vertices, indices, currentClip});
}

size_t NullRenderer::vertexCount() const {
    size_t n = 0;
    for (auto& d : draws) n += d.vertices.size();
    return n;
}

}  // namespace engine::render
