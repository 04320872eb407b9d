#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine::render {

// An RGBA8 image kept on the CPU (so code can read and write pixels) and uploaded to each
// renderer on demand: a renderer re-uploads when `version()` changes.
class Texture {
public:
    Texture(int width, int height);
    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::clear());
    // Decodes PNG/JPEG/GIF bytes (first frame); nullptr when they are not an image.
    static std::shared_ptr<Texture> FromBytes(const std::string& bytes);
    static std::shared_ptr<Texture> FromFile(const std::string& path);
    // The pixels of an SDL surface in our RGBA8 layout (converted when it has another); the
    // surface stays the caller's.
    static std::shared_ptr<Texture> FromSurfacePixels(SDL_Surface* surface);

    int width() const { return width_; }
    int height() const { return height_; }
    int id() const { return id_; }
    uint64_t version() const { return version_; }

    // Pixel (0,0) is the top-left; each pixel is 4 bytes R, G, B, A.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& mutablePixels() { return pixels_; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Copies another texture of the same size (or the overlapping part).
    void CopyFrom(const Texture& other);
    // Marks the pixels changed so renderers upload them again.
    void Apply() { ++version_; }

    // A grey copy of `source` (luminance in R, G and B, alpha kept), made once per version of
    // the source and shared while the source lives.
    static std::shared_ptr<Texture> GrayscaleOf(const Texture& source);

    // A copy of `source` of its own for the caller to draw into. One made ahead by
    // PrepareCopyOf (while the source had the same pixels) is handed out once; otherwise the
    // copy is made now. A large copy made in spare time keeps it out of a busy frame.
    // PrepareCopyOf answers the copy it keeps (to upload it ahead, say).
    static std::shared_ptr<Texture> CopyOf(const Texture& source);
    static std::shared_ptr<Texture> PrepareCopyOf(const Texture& source);

private:
    int width_, height_, id_;
    uint64_t version_ = 1;
    std::vector<uint8_t> pixels_;
};

// A rectangle of a texture with a pivot and nine-slice borders, in texture pixels.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;                 // x, y from the texture's top-left
    Vector2 pivot{0.5f, 0.5f};
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100;
    std::string name;

    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
    bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

}  // namespace engine::render
