#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
    software_ = false;
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
        static_assert(sizeof(SDL_Color) == sizeof(uint32_t));
        std::memcpy(&colors_[i], &sc, sizeof(sc));
    }
    const std::vector<int>* order = &indices;
    if (indices.empty()) {
        sequence_.resize(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) sequence_[i] = static_cast<int>(i);
        order = &sequence_;
    }
    if (!software_ || !rectFastPath_) {
        DrawTriangles(sdlTexture, vertices, order->data(), static_cast<int>(order->size()));
        return;
    }
    steps_.clear();
    if (RectGeometry::Split(vertices, *order, colors_.data(), sdlTexture != nullptr, steps_) == 0) {
        DrawTriangles(sdlTexture, vertices, order->data(), static_cast<int>(order->size()));
        return;
    }
    static const bool reemit = std::getenv("BP_RECT_REEMIT") != nullptr;  // TEMP: measuring
    if (reemit) {
        sequence2_.clear();
        for (const auto& st : steps_) {
            if (!st.isRect) {
                sequence2_.insert(sequence2_.end(), order->begin() + st.first, order->begin() + st.first + st.count);
                continue;
            }
            const int* six = order->data() + st.rect.indexFirst;
            int tl = -1, tr = -1, br = -1, bl = -1;
            for (int i = 0; i < 6; ++i) {
                Vector2 p = vertices[six[i]].position;
                int& slot = p.y == st.rect.y0 ? (p.x == st.rect.x0 ? tl : tr) : (p.x == st.rect.x0 ? bl : br);
                if (slot < 0) slot = six[i];
            }
            sequence2_.insert(sequence2_.end(), {tl, tr, br, tl, br, bl});
        }
        DrawTriangles(sdlTexture, vertices, sequence2_.data(), static_cast<int>(sequence2_.size()));
        return;
    }
    for (const auto& st : steps_) {
        if (st.isRect) DrawRect(sdlTexture, texture, vertices, st.rect, order->data() + st.rect.indexFirst);
        else DrawTriangles(sdlTexture, vertices, order->data() + st.first, st.count);
    }
}

void SdlRenderer::DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices, const int* indices,
                                int count) {
    if (count < 3) return;
    const float* xy = &vertices[0].position.x;
    const float* uv = texture ? &vertices[0].uv.x : nullptr;
    SDL_RenderGeometryRaw(renderer_, texture, xy, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(colors_.data()),
                          sizeof(uint32_t), uv, sizeof(Vertex), static_cast<int>(vertices.size()), indices, count,
                          sizeof(int));
}

void SdlRenderer::DrawRect(SDL_Texture* texture, const Texture* source, const std::vector<Vertex>& vertices,
                           const RectGeometry::AxisRect& rect, const int* indices) {
    // SDL's software rasterizer snaps triangle corners to whole pixels by truncation, then
    // fills the pixels whose centres fall inside; a rectangle with the same snapped corners
    // covers exactly those pixels. (A fractional SDL_FRect would be truncated corner and size
    // apart, leaving seams between neighbouring slices.)
    constexpr float kLimit = 1 << 24;
    if (!(std::fabs(rect.x0) < kLimit && std::fabs(rect.x1) < kLimit && std::fabs(rect.y0) < kLimit &&
          std::fabs(rect.y1) < kLimit)) {
        DrawTriangles(texture, vertices, indices, 6);
        return;
    }
    const int x0 = static_cast<int>(rect.x0), x1 = static_cast<int>(rect.x1);
    const int y0 = static_cast<int>(rect.y0), y1 = static_cast<int>(rect.y1);
    if (x1 <= x0 || y1 <= y0) return;  // covers no pixel centre
    const SDL_FRect dst{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                        static_cast<float>(y1 - y0)};
    SDL_Color c;
    std::memcpy(&c, &colors_[rect.vertex], sizeof(c));
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    const float tw = static_cast<float>(source->width()), th = static_cast<float>(source->height());
    const int sx0 = static_cast<int>(std::lround(rect.u0 * tw)), sx1 = static_cast<int>(std::lround(rect.u1 * tw));
    const int sy0 = static_cast<int>(std::lround(rect.v0 * th)), sy1 = static_cast<int>(std::lround(rect.v1 * th));
    if (sx1 <= sx0 || sy1 <= sy0) {
        // Less than a texel across: a stretched sliver, which the triangles draw well enough.
        DrawTriangles(texture, vertices, indices, 6);
        return;
    }
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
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
