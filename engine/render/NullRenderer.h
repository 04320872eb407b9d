#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

// A renderer that draws nothing and records what it was asked to draw, for tests of modules
// that render (UI, particles). Counters cover the current frame (BeginFrame resets them);
// `frames` counts finished frames.
class NullRenderer : public Renderer {
public:
    struct Draw {
        const Texture* texture = nullptr;
        int textureId = 0;  // 0 for untextured draws
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::optional<RectInt> clip;
    };

    explicit NullRenderer(int width = 540, int height = 960) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Resize(int width, int height) override { width_ = width; height_ = height; }
    void BeginFrame(Color clear) override;
    void SetClip(std::optional<RectInt> clip) override;
    void DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices,
                      const std::vector<int>& indices) override;
    void EndFrame() override { ++frames; }
    std::vector<uint8_t> ReadPixels() override { return {}; }

    int drawCalls() const { return static_cast<int>(draws.size()); }
    size_t vertexCount() const;
    const Texture* lastTexture() const { return draws.empty() ? nullptr : draws.back().texture; }

    std::vector<Draw> draws;
    std::vector<std::optional<RectInt>> clips;  // every SetClip of the frame, in order
    std::optional<RectInt> currentClip;
    Color lastClear = Color::clear();
    int frames = 0;

private:
    int width_, height_;
};

}  // namespace engine::render
