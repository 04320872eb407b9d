#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::render {

SoftwareRenderer::SoftwareRenderer(int width, int height) { Create(width, height); }

SoftwareRenderer::~SoftwareRenderer() { Destroy(); }

void SoftwareRenderer::Create(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // SDL_CreateSoftwareRenderer needs neither SDL_Init nor a display.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!r) Log::Error("SDL: cannot create a software renderer: {}", SDL_GetError());
    Adopt(r, width, height);
    // A surface made this way is never RLE-encoded, so its pixels can be written without a lock.
    if (r) SetDirectTarget(surface_);
}

void SoftwareRenderer::Destroy() {
    Release();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void SoftwareRenderer::Resize(int width, int height) {
    if (surface_ && surface_->w == width && surface_->h == height) return;
    Destroy();
    Create(width, height);
}

std::vector<uint8_t> SoftwareRenderer::ReadPixels() {
    std::vector<uint8_t> out;
    if (!surface_ || !sdlRenderer()) return out;
    // Drains SDL's queued draws into the surface before we look at it.
    SDL_RenderFlush(sdlRenderer());
    FinishClear();
    out.resize(static_cast<size_t>(surface_->w) * surface_->h * 4);
    SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * surface_->w * 4,
                    static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch,
                    static_cast<size_t>(surface_->w) * 4);
    SDL_UnlockSurface(surface_);
    return out;
}

}  // namespace engine::render
