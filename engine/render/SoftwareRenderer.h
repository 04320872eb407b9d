#pragma once
#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace engine::render {

// A headless renderer: SDL's software renderer drawing into an RGBA surface. Needs no display
// and no SDL_Init; ReadPixels reads the surface (the last finished frame).
class SoftwareRenderer : public SdlRenderer {
public:
    SoftwareRenderer(int width, int height);
    ~SoftwareRenderer() override;

    void Resize(int width, int height) override;
    std::vector<uint8_t> ReadPixels() override;
    SDL_Surface* surface() const { return surface_; }

private:
    void Create(int width, int height);
    void Destroy();
    SDL_Surface* surface_ = nullptr;
};

}  // namespace engine::render
