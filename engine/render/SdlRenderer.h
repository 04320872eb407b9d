#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

// A Renderer over an SDL_Renderer. Textures are uploaded lazily the first time they are drawn
// and again when their version changes, into a cache keyed by Texture id (blend mode BLEND).
class SdlRenderer : public Renderer {
public:
    // A hardware renderer for the window, falling back to software. Check ok().
    explicit SdlRenderer(SDL_Window* window);
    ~SdlRenderer() override;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

    int width() const override { return width_; }
    int height() const override { return height_; }
    // For a window renderer: the window changed size (the output follows the window).
    void Resize(int width, int height) override;

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<RectInt> clip) override;
    void DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices,
                      const std::vector<int>& indices) override;
    void EndFrame() override;
    std::vector<uint8_t> ReadPixels() override;

    // A window's back buffer is undefined after presenting, so a window renderer keeps a copy
    // of each finished frame for ReadPixels only while this is on (screenshots).
    void SetKeepFrames(bool keep) { keepFrames_ = keep; }

    size_t cachedTextures() const { return textures_.size(); }
    // Drops the SDL objects (the window is going away); later draws do nothing.
    void Release();
    // The live renderer drawing into `window`, if any.
    static SdlRenderer* ForWindow(SDL_Window* window);

protected:
    // For subclasses that make their own SDL_Renderer (SoftwareRenderer).
    SdlRenderer() = default;
    void Adopt(SDL_Renderer* renderer, int width, int height);
    void DropTextures();
    std::vector<uint8_t> ReadTarget();

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        uint64_t lastUsedFrame = 0;
    };
    SDL_Texture* Upload(const Texture& texture);
    void EvictUnused();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    bool keepFrames_ = false;
    std::vector<uint8_t> lastFrame_;
    std::unordered_map<int, Cached> textures_;
    uint64_t frame_ = 0;
    std::vector<int> colors_;
};

}  // namespace engine::render
