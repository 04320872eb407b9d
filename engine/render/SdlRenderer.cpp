#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::render {

namespace {
// Textures not drawn for this many frames leave the cache (their Texture may be gone: ids are
// never reused, so nothing else tells us).
constexpr uint64_t kEvictAfterFrames = 600;
constexpr uint64_t kEvictEvery = 120;
constexpr const char* kWindowKey = "engine.render.SdlRenderer";

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window) : window_(window) {
    if (!window) return;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
        Log::Warning("SDL: no accelerated renderer ({}); using software", SDL_GetError());
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error("SDL: cannot create a renderer: {}", SDL_GetError());
        window_ = nullptr;
        return;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    Adopt(r, w, h);
    // Lets the window find (and release) its renderer without owning it.
    SDL_SetWindowData(window_, kWindowKey, this);
}

SdlRenderer::~SdlRenderer() { Release(); }

SdlRenderer* SdlRenderer::ForWindow(SDL_Window* window) {
    return window ? static_cast<SdlRenderer*>(SDL_GetWindowData(window, kWindowKey)) : nullptr;
}

void SdlRenderer::Adopt(SDL_Renderer* renderer, int width, int height) {
    renderer_ = renderer;
    width_ = width;
    height_ = height;
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DropTextures() {
    for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
    textures_.clear();
}

void SdlRenderer::Release() {
    DropTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_ && SDL_GetWindowData(window_, kWindowKey) == this) SDL_SetWindowData(window_, kWindowKey, nullptr);
    window_ = nullptr;
}

void SdlRenderer::Resize(int width, int height) {
    if (renderer_ && window_) {
        // The output is the window; ask it rather than trusting the event's numbers (high DPI).
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    } else {
        width_ = width;
        height_ = height;
    }
}

void SdlRenderer::BeginFrame(Color clear) {
    if (!renderer_) return;
    if (window_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderer::SetClip(std::optional<RectInt> clip) {
    if (!renderer_) return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL treats an empty clip rectangle as "no clipping"; an empty clip must hide everything.
    SDL_Rect r{clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    Cached& c = textures_[texture.id()];
    c.lastUsedFrame = frame_;
    if (c.texture && c.version == texture.version()) return c.texture;
    if (c.texture && (c.width != texture.width() || c.height != texture.height())) {
        SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
    }
    if (!c.texture) {
        // RGBA32 is R, G, B, A in memory whatever the endianness: our byte order.
        c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      texture.width(), texture.height());
        if (!c.texture) {
            Log::Warning("SDL: cannot create a {}x{} texture: {}", texture.width(), texture.height(), SDL_GetError());
            textures_.erase(texture.id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
        c.width = texture.width();
        c.height = texture.height();
    }
    SDL_UpdateTexture(c.texture, nullptr, texture.pixels().data(), texture.width() * 4);
    c.version = texture.version();
    return c.texture;
}

void SdlRenderer::DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices,
                               const std::vector<int>& indices) {
    if (!renderer_ || vertices.empty()) return;
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    if (texture && !sdlTexture) return;
    colors_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Color& c = vertices[i].color;
        SDL_Color sc{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        static_assert(sizeof(SDL_Color) == sizeof(int));
        std::memcpy(&colors_[i], &sc, sizeof(sc));
    }
    const float* xy = &vertices[0].position.x;
    const float* uv = sdlTexture ? &vertices[0].uv.x : nullptr;
    int count = static_cast<int>(vertices.size());
    if (indices.empty()) {
        SDL_RenderGeometryRaw(renderer_, sdlTexture, xy, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(colors_.data()),
                              sizeof(int), uv, sizeof(Vertex), count, nullptr, 0, 0);
    } else {
        SDL_RenderGeometryRaw(renderer_, sdlTexture, xy, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(colors_.data()),
                              sizeof(int), uv, sizeof(Vertex), count, indices.data(),
                              static_cast<int>(indices.size()), sizeof(int));
    }
}

std::vector<uint8_t> SdlRenderer::ReadTarget() {
    std::vector<uint8_t> out;
    if (!renderer_ || width_ <= 0 || height_ <= 0) return out;
    out.resize(static_cast<size_t>(width_) * height_ * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) != 0) {
        Log::Warning("SDL: cannot read pixels: {}", SDL_GetError());
        out.clear();
    }
    return out;
}

void SdlRenderer::EndFrame() {
    if (!renderer_) return;
    if (keepFrames_) lastFrame_ = ReadTarget();
    SDL_RenderPresent(renderer_);
    if (frame_ % kEvictEvery == 0) EvictUnused();
}

void SdlRenderer::EvictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsedFrame > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<uint8_t> SdlRenderer::ReadPixels() {
    if (window_) return keepFrames_ ? lastFrame_ : ReadTarget();
    return ReadTarget();
}

}  // namespace engine::render
