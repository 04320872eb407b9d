#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::render {

// One vertex of 2D geometry in screen pixels (origin top-left, y down), with a tint and a
// texture coordinate (0..1 over the whole texture).
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectInt&) const = default;
};

// What every backend draws with: textured triangles, clipping rectangles, and read-back.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Resize(int width, int height) = 0;

    virtual void BeginFrame(Color clear) = 0;
    // Clip every later draw to a rectangle of the screen, or stop clipping.
    virtual void SetClip(std::optional<RectInt> clip) = 0;
    // A null texture draws untextured (vertex colours only).
    virtual void DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices,
                              const std::vector<int>& indices) = 0;
    virtual void EndFrame() = 0;

    // Uploads a texture ahead of its first draw, in a frame with time to spare, so the frame
    // that first draws it finds it uploaded (a large one takes a millisecond or more). The
    // upload is kept until that draw however many frames away it is, while the texture lives;
    // a texture changed (Apply) before it is drawn is uploaded again as usual. Backends that
    // upload nothing ignore it.
    virtual void Prepare(const std::shared_ptr<const Texture>& texture) { (void)texture; }

    // The last finished frame as RGBA8 rows, top row first (empty when unsupported).
    virtual std::vector<uint8_t> ReadPixels() = 0;
    bool SavePNG(const std::string& path);

    // Convenience: an axis-aligned textured quad.
    void DrawQuad(const Texture* texture, Rect screen, Color color, Rect uv = {0, 0, 1, 1});
};

}  // namespace engine::render
