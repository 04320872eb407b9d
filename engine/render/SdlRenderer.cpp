#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine::render {

namespace {
// Textures not drawn for this many frames leave the cache (their Texture may be gone: ids are
// never reused, so nothing else tells us).
constexpr uint64_t kEvictAfterFrames = 600;
constexpr uint64_t kEvictEvery = 120;
constexpr const char* kWindowKey = "engine.render.SdlRenderer";
// Resampled rectangles are kept up to this many bytes in all; past it a scaled draw samples
// its texture directly each time.
constexpr size_t kScaledBudgetBytes = size_t{24} << 20;
constexpr size_t kSpareScaledBytes = size_t{8} << 20;

RectInt Intersect(RectInt a, RectInt b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window) : window_(window) {
    spareScaled_.reserve(kSpareScaled);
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
    spareScaled_.reserve(kSpareScaled);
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
    for (auto& [id, cached] : textures_)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    textures_.clear();
    scaled_.clear();
    scaledBytes_ = 0;
    spareScaled_.clear();
    spareBytes_ = 0;
    clearPending_ = false;
}

void SdlRenderer::Release() {
    DropTextures();
    directTarget_ = nullptr;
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
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (directTarget_) {
        // A plain store of every pixel, quicker than SDL's general fill, made when the first
        // draw needs it (FinishClear).
        SDL_RenderFlush(renderer_);
        const uint8_t bytes[4] = {ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)};
        std::memcpy(clearColour_, bytes, 4);
        clearPending_ = true;
        return;
    }
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

SoftwareBlit::Frame SdlRenderer::DirectFrame() const {
    return {static_cast<uint8_t*>(directTarget_->pixels), directTarget_->w, directTarget_->h, directTarget_->pitch};
}

void SdlRenderer::FinishClear() {
    if (!clearPending_) return;
    clearPending_ = false;
    if (directTarget_) SoftwareBlit::Clear(DirectFrame(), clearColour_);
}

void SdlRenderer::SetClip(std::optional<RectInt> clip) {
    if (!renderer_) return;
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL treats an empty clip rectangle as "no clipping"; an empty clip must hide everything.
    SDL_Rect r{clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

SdlRenderer::Cached* SdlRenderer::Upload(const Texture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    Cached& c = textures_[texture.id()];
    c.id = texture.id();
    c.lastUsedFrame = frame_;
    if (c.uploaded && c.version == texture.version() && c.width == texture.width() && c.height == texture.height())
        return &c;
    c.version = texture.version();
    c.uploaded = true;
    if (directTarget_) {
        // Our own copy of what was uploaded: drawing directly must show these pixels, not the
        // Texture's current ones (changed pixels show only after Apply). SDL's own copy is
        // made only when SDL draws the texture (a mesh that is neither rectangles nor quads).
        c.width = texture.width();
        c.height = texture.height();
        SoftwareBlit::Premultiply(texture.pixels().data(), texture.pixels().size() / 4, c.texels);
        c.traits = SoftwareBlit::Inspect(c.texels.data(), c.width, c.height);
        c.sdlStale = true;
        return &c;
    }
    if (!UploadToSdl(texture, c)) {
        textures_.erase(texture.id());
        return nullptr;
    }
    return &c;
}

bool SdlRenderer::UploadToSdl(const Texture& texture, Cached& c) {
    if (c.texture && (c.sdlWidth != texture.width() || c.sdlHeight != texture.height())) {
        SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
    }
    if (!c.texture) {
        // RGBA32 is R, G, B, A in memory whatever the endianness: our byte order.
        c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      texture.width(), texture.height());
        if (!c.texture) {
            Log::Warning("SDL: cannot create a {}x{} texture: {}", texture.width(), texture.height(), SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
        c.sdlWidth = texture.width();
        c.sdlHeight = texture.height();
    }
    c.width = texture.width();
    c.height = texture.height();
    SDL_UpdateTexture(c.texture, nullptr, texture.pixels().data(), texture.width() * 4);
    c.sdlStale = false;
    return true;
}

SDL_Texture* SdlRenderer::SdlTextureOf(const Cached* cached) {
    if (!cached) return nullptr;
    // Only the texture being drawn is asked for, while its Texture is at hand.
    auto* c = const_cast<Cached*>(cached);
    if ((c->sdlStale || !c->texture) && drawing_ && !UploadToSdl(*drawing_, *c)) return nullptr;
    return c->texture;
}

void SdlRenderer::DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices,
                               const std::vector<int>& indices) {
    if (!renderer_ || vertices.empty()) return;
    Cached* cached = texture ? Upload(*texture) : nullptr;
    if (texture && !cached) return;
    if (cached) cached->prepared.reset();
    drawing_ = texture;
    struct EndDraw {
        const Texture*& drawing;
        ~EndDraw() { drawing = nullptr; }
    } endDraw{drawing_};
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
        if (texture && !SdlTextureOf(cached)) return;
        DrawTriangles(SdlTextureOf(cached), vertices, order->data(), static_cast<int>(order->size()));
        return;
    }
    steps_.clear();
    auto triangles = [&](const int* indices, int count) {
        if (directTarget_ && !cached) FillTriangles(vertices, indices, count);
        else if (directTarget_) DrawTexturedTriangles(*cached, vertices, indices, count);
        else if (SDL_Texture* sdl = SdlTextureOf(cached); sdl || !cached) DrawTriangles(sdl, vertices, indices, count);
    };
    if (RectGeometry::Split(vertices, *order, colors_.data(), cached != nullptr, steps_) == 0) {
        triangles(order->data(), static_cast<int>(order->size()));
        return;
    }
    for (const auto& st : steps_) {
        if (st.isRect) DrawRect(cached, vertices, st.rect, order->data() + st.rect.indexFirst);
        else triangles(order->data() + st.first, st.count);
    }
}

void SdlRenderer::DrawTexturedTriangles(const Cached& cached, const std::vector<Vertex>& vertices, const int* indices,
                                        int count) {
    // Turned quads (a rotated or mirrored image) and triangles of one tint (a radial fill's
    // fan) are drawn here; triangles whose corners differ in colour go to SDL, in order.
    const int size = static_cast<int>(vertices.size());
    int pending = 0;
    auto flush = [&](int upTo) {
        if (SDL_Texture* sdl = upTo - pending >= 3 ? SdlTextureOf(&cached) : nullptr)
            DrawTriangles(sdl, vertices, indices + pending, upTo - pending);
    };
    for (int t = 0; t + 3 <= count;) {
        RectGeometry::TurnedQuad quad;
        if (t + 6 <= count && RectGeometry::FindTurnedQuad(vertices, indices + t, colors_.data(), quad) &&
            DrawTurnedQuad(cached, quad)) {
            flush(t);
            t += 6;
            pending = t;
            continue;
        }
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= 0 && b >= 0 && c >= 0 && a < size && b < size && c < size && colors_[a] == colors_[b] &&
            colors_[b] == colors_[c]) {
            flush(t);
            DrawOneTintTriangle(cached, vertices, a, b, c);
            t += 3;
            pending = t;
            continue;
        }
        t += 3;
    }
    flush(count);
}

void SdlRenderer::DrawOneTintTriangle(const Cached& cached, const std::vector<Vertex>& vertices, int a, int b, int c) {
    // The triangles queued before this one come first.
    SDL_RenderFlush(renderer_);
    FinishClear();
    const SoftwareBlit::Frame frame = DirectFrame();
    const RectInt clip = clip_.value_or(RectInt{0, 0, frame.width, frame.height});
    SDL_Color colour;
    std::memcpy(&colour, &colors_[a], sizeof(colour));
    const uint8_t tint[4] = {colour.r, colour.g, colour.b, colour.a};
    const float tw = static_cast<float>(cached.width), th = static_cast<float>(cached.height);
    const Vector2 corners[3] = {vertices[a].position, vertices[b].position, vertices[c].position};
    const Vector2 texels[3] = {{vertices[a].uv.x * tw, vertices[a].uv.y * th},
                               {vertices[b].uv.x * tw, vertices[b].uv.y * th},
                               {vertices[c].uv.x * tw, vertices[c].uv.y * th}};
    const SoftwareBlit::Image image{cached.texels.data(), cached.width, cached.height, cached.traits.opaque,
                                    cached.traits.uniformRows, cached.traits.plain, cached.traits.rowsAlike};
    SoftwareBlit::CopyTriangle(frame, clip, image, corners, texels, tint);
}

bool SdlRenderer::DrawTurnedQuad(const Cached& cached, const RectGeometry::TurnedQuad& quad) {
    const float tw = static_cast<float>(cached.width), th = static_cast<float>(cached.height);
    const int sx0 = static_cast<int>(std::lround(quad.u0 * tw)), sx1 = static_cast<int>(std::lround(quad.u1 * tw));
    const int sy0 = static_cast<int>(std::lround(quad.v0 * th)), sy1 = static_cast<int>(std::lround(quad.v1 * th));
    if (sx1 <= sx0 || sy1 <= sy0) return false;  // a sliver: the triangles draw it
    // The triangles queued before this quad come first.
    SDL_RenderFlush(renderer_);
    FinishClear();
    const SoftwareBlit::Frame frame = DirectFrame();
    const RectInt clip = clip_.value_or(RectInt{0, 0, frame.width, frame.height});
    SDL_Color c;
    std::memcpy(&c, &colors_[quad.vertex], sizeof(c));
    const uint8_t tint[4] = {c.r, c.g, c.b, c.a};
    // The quad's size on screen: the source is resampled to it once and kept (as upright
    // scaled images are), so a turn samples texel for texel.
    const Vector2* q = quad.corners;
    // Rounded up but for a sliver, so a length near a whole number keeps its size as the quad
    // turns (a size that changed from frame to frame would never be kept).
    auto side = [](Vector2 a, Vector2 b) {
        return static_cast<int>(std::ceil(std::min(std::hypot(b.x - a.x, b.y - a.y), 1e6f) - 1e-3f));
    };
    const int width = side(q[0], q[1]), height = side(q[0], q[3]);
    const RectInt from{sx0, sy0, sx1 - sx0, sy1 - sy0};
    // At its own size too: the kept copy is the slice alone, with its traits.
    if (width > 0 && height > 0) {
        if (const Scaled* scaled = ScaledImage(cached, from, width, height, false)) {
            const auto& t = scaled->traits;
            const SoftwareBlit::Image image{scaled->texels.data(), width, height, t.opaque, t.uniformRows, t.plain,
                                            t.rowsAlike};
            SoftwareBlit::CopyQuad(frame, clip, image, {0, 0, width, height}, q, tint);
            return true;
        }
    }
    const SoftwareBlit::Image image{cached.texels.data(), cached.width, cached.height, cached.traits.opaque,
                                    cached.traits.uniformRows, cached.traits.plain, cached.traits.rowsAlike};
    SoftwareBlit::CopyQuad(frame, clip, image, from, q, tint);
    return true;
}

void SdlRenderer::FillTriangles(const std::vector<Vertex>& vertices, const int* indices, int count) {
    // SDL may still hold queued draws for these pixels; they come first.
    SDL_RenderFlush(renderer_);
    FinishClear();
    const SoftwareBlit::Frame frame = DirectFrame();
    const RectInt clip = clip_.value_or(RectInt{0, 0, frame.width, frame.height});
    const int size = static_cast<int>(vertices.size());
    for (int i = 0; i + 3 <= count; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= size || b >= size || c >= size) continue;
        const Vector2 corners[3] = {vertices[a].position, vertices[b].position, vertices[c].position};
        const uint32_t colours[3] = {colors_[a], colors_[b], colors_[c]};
        SoftwareBlit::FillTriangle(frame, clip, corners, colours);
    }
}

void SdlRenderer::DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices, const int* indices,
                                int count) {
    if (count < 3) return;
    FinishClear();
    const float* xy = &vertices[0].position.x;
    const float* uv = texture ? &vertices[0].uv.x : nullptr;
    SDL_RenderGeometryRaw(renderer_, texture, xy, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(colors_.data()),
                          sizeof(uint32_t), uv, sizeof(Vertex), static_cast<int>(vertices.size()), indices, count,
                          sizeof(int));
}

void SdlRenderer::DrawRect(const Cached* cached, const std::vector<Vertex>& vertices,
                           const RectGeometry::AxisRect& rect, const int* indices) {
    // SDL's copy of the texture, made only on the paths that hand the draw to SDL.
    auto texture = [&] { return SdlTextureOf(cached); };
    // SDL's software rasterizer snaps triangle corners to whole pixels by truncation, then
    // fills the pixels whose centres fall inside; a rectangle with the same snapped corners
    // covers exactly those pixels. (A fractional SDL_FRect would be truncated corner and size
    // apart, leaving seams between neighbouring slices.)
    constexpr float kLimit = 1 << 24;
    if (!(std::fabs(rect.x0) < kLimit && std::fabs(rect.x1) < kLimit && std::fabs(rect.y0) < kLimit &&
          std::fabs(rect.y1) < kLimit)) {
        if (SDL_Texture* sdl = cached ? texture() : nullptr; sdl || !cached) DrawTriangles(sdl, vertices, indices, 6);
        return;
    }
    const int x0 = static_cast<int>(rect.x0), x1 = static_cast<int>(rect.x1);
    const int y0 = static_cast<int>(rect.y0), y1 = static_cast<int>(rect.y1);
    if (x1 <= x0 || y1 <= y0) return;  // covers no pixel centre
    const SDL_FRect dst{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                        static_cast<float>(y1 - y0)};
    SDL_Color c;
    std::memcpy(&c, &colors_[rect.vertex], sizeof(c));
    const uint8_t tint[4] = {c.r, c.g, c.b, c.a};
    SoftwareBlit::Frame frame;
    RectInt clip;
    if (directTarget_) {
        // SDL may still hold queued draws for these pixels; they come first.
        SDL_RenderFlush(renderer_);
        frame = DirectFrame();
        clip = clip_.value_or(RectInt{0, 0, frame.width, frame.height});
    }
    const RectInt area{x0, y0, x1 - x0, y1 - y0};
    // Before a direct draw: the pending clear, unless this draw sets every pixel of the frame.
    auto coversFrame = [&] {
        return clip.x <= 0 && clip.y <= 0 && clip.x + clip.width >= frame.width && clip.y + clip.height >= frame.height &&
               area.x <= 0 && area.y <= 0 && area.x + area.width >= frame.width && area.y + area.height >= frame.height;
    };
    // Before a direct draw: the pending clear, but for the pixels this draw sets whatever was
    // under them (an opaque image or colour at full alpha).
    auto beforeDirect = [&](bool opaque) {
        if (!clearPending_) return;
        if (!opaque || c.a != 255) {
            FinishClear();
            return;
        }
        clearPending_ = false;
        if (!coversFrame()) SoftwareBlit::ClearAround(frame, clearColour_, Intersect(area, clip));
    };
    if (!cached) {
        if (directTarget_) {
            if (clearPending_ && coversFrame()) {
                // A fill over the whole frame (a page's dimming) before anything else: the
                // frame is cleared once, to the fill blended over the clear colour.
                SoftwareBlit::Fill({clearColour_, 1, 1, 4}, {0, 0, 1, 1}, {0, 0, 1, 1}, tint);
                return;
            }
            beforeDirect(true);
            SoftwareBlit::Fill(frame, clip, area, tint);
            return;
        }
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    const float tw = static_cast<float>(cached->width), th = static_cast<float>(cached->height);
    const int sx0 = static_cast<int>(std::lround(rect.u0 * tw)), sx1 = static_cast<int>(std::lround(rect.u1 * tw));
    const int sy0 = static_cast<int>(std::lround(rect.v0 * th)), sy1 = static_cast<int>(std::lround(rect.v1 * th));
    if (sx1 <= sx0 || sy1 <= sy0) {
        // Less than a texel across: a stretched sliver, which the triangles draw well enough.
        if (SDL_Texture* sdl = cached ? texture() : nullptr; sdl || !cached) DrawTriangles(sdl, vertices, indices, 6);
        return;
    }
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    if (directTarget_) {
        const RectInt from{src.x, src.y, src.w, src.h};
        if (from.width != area.width || from.height != area.height) {
            // A stretched slice that is one colour, or a row repeated (a nine-slice's middle
            // and edges), is drawn from its texture a colour or a row at a time, with no copy.
            // Looked at only when it is small beside what it covers.
            SoftwareBlit::Traits t = cached->traits;
            if (!t.uniformRows && !t.rowsAlike &&
                static_cast<int64_t>(from.width) * from.height * 4 <= static_cast<int64_t>(area.width) * area.height)
                t = SoftwareBlit::Inspect({cached->texels.data(), cached->width, cached->height}, from);
            if (t.uniformRows || t.rowsAlike) {
                const SoftwareBlit::Image image{cached->texels.data(), cached->width, cached->height, t.opaque,
                                                t.uniformRows, t.plain, t.rowsAlike};
                beforeDirect(image.opaque);
                SoftwareBlit::Copy(frame, clip, image, from, area, tint);
                return;
            }
            if (const Scaled* scaled = ScaledImage(*cached, from, area.width, area.height, true)) {
                const SoftwareBlit::Image image{scaled->texels.data(), area.width, area.height, scaled->traits.opaque,
                                                scaled->traits.uniformRows};
                beforeDirect(image.opaque);
                SoftwareBlit::Copy(frame, clip, image, {0, 0, area.width, area.height}, area, tint);
                return;
            }
        }
        const SoftwareBlit::Image image{cached->texels.data(), cached->width, cached->height, cached->traits.opaque,
                                        cached->traits.uniformRows};
        beforeDirect(image.opaque);
        SoftwareBlit::Copy(frame, clip, image, from, area, tint);
        return;
    }
    SDL_Texture* sdl = texture();
    if (!sdl) return;
    SDL_SetTextureColorMod(sdl, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(sdl, c.a);
    SDL_RenderCopyF(renderer_, sdl, &src, &dst);
}

size_t SdlRenderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
    size_t h = std::hash<uint64_t>()(k.version);
    for (int v : {k.texture, k.sx, k.sy, k.sw, k.sh, k.width, k.height})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

const SdlRenderer::Scaled* SdlRenderer::ScaledImage(const Cached& texture, RectInt src, int width, int height,
                                                    bool sameAsOnTheFly) {
    const ScaledKey key{texture.id, texture.version, src.x, src.y, src.width, src.height, width, height};
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastUsedFrame = frame_;
        return &it->second;
    }
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    if (scaledBytes_ + bytes > kScaledBudgetBytes) return nullptr;
    // A copy let go whose storage has not been taken since still holds this key's pixels.
    for (size_t i = 0; sameAsOnTheFly && i < spareScaled_.size(); ++i)
        if (spareScaled_[i].key() == key) {
            auto node = std::move(spareScaled_[i]);
            spareScaled_.erase(spareScaled_.begin() + static_cast<std::ptrdiff_t>(i));
            spareBytes_ -= node.mapped().texels.capacity() * 4;
            Scaled& s = scaled_.insert(std::move(node)).position->second;
            s.lastUsedFrame = frame_;
            scaledBytes_ += bytes;
            return &s;
        }
    // Asked again in the same frame (one picture on each cell of a page): kept at once, when
    // the copy draws the pixels of resampling on the fly.
    const bool again = sameAsOnTheFly &&
        std::any_of(missedNow_.begin(), missedNow_.end(), [&](const Missed& m) { return m.key == key; });
    auto missed = std::find_if(missedBefore_.begin(), missedBefore_.end(), [&](const Missed& m) { return m.key == key; });
    int frames = missed == missedBefore_.end() ? 1 : missed->frames + 1;
    if (frames < kKeepScaledAfter && !again) {
        missedNow_.push_back({key, frames});
        return nullptr;  // drawn resampled on the fly
    }
    // The smallest spare whose storage holds the copy, else a new entry.
    size_t best = spareScaled_.size();
    const size_t texels = bytes / 4;
    for (size_t i = 0; i < spareScaled_.size(); ++i) {
        size_t room = spareScaled_[i].mapped().texels.capacity();
        if (room >= texels && (best == spareScaled_.size() || room < spareScaled_[best].mapped().texels.capacity())) best = i;
    }
    Scaled* kept = nullptr;
    if (best < spareScaled_.size()) {
        auto node = std::move(spareScaled_[best]);
        spareScaled_.erase(spareScaled_.begin() + static_cast<std::ptrdiff_t>(best));
        spareBytes_ -= node.mapped().texels.capacity() * 4;
        node.key() = key;
        kept = &scaled_.insert(std::move(node)).position->second;
    } else {
        kept = &scaled_[key];
    }
    Scaled& s = *kept;
    SoftwareBlit::Scale({texture.texels.data(), texture.width, texture.height}, src, width, height, s.texels);
    s.traits = SoftwareBlit::Inspect(s.texels.data(), width, height);
    s.lastUsedFrame = frame_;
    scaledBytes_ += bytes;
    return &s;
}

// A resampled copy is worth keeping only while it is drawn frame after frame: one missed
// frame (a tween changing the size, a texture changing) lets it go.
void SdlRenderer::EvictScaled() {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.lastUsedFrame + 1 < frame_) {
            scaledBytes_ -= it->second.texels.size() * 4;
            auto next = std::next(it);
            size_t room = it->second.texels.capacity() * 4;
            if (spareScaled_.size() < kSpareScaled && spareBytes_ + room <= kSpareScaledBytes) {
                spareBytes_ += room;
                spareScaled_.push_back(scaled_.extract(it));
            } else {
                scaled_.erase(it);
            }
            it = next;
        } else {
            ++it;
        }
    }
}

std::vector<uint8_t> SdlRenderer::ReadTarget() {
    std::vector<uint8_t> out;
    if (!renderer_ || width_ <= 0 || height_ <= 0) return out;
    FinishClear();
    out.resize(static_cast<size_t>(width_) * height_ * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) != 0) {
        Log::Warning("SDL: cannot read pixels: {}", SDL_GetError());
        out.clear();
    }
    return out;
}

void SdlRenderer::EndFrame() {
    if (!renderer_) return;
    FinishClear();
    if (keepFrames_) lastFrame_ = ReadTarget();
    SDL_RenderPresent(renderer_);
    if (!scaled_.empty()) EvictScaled();
    missedBefore_.swap(missedNow_);
    missedNow_.clear();
    if (frame_ % kEvictEvery == 0) EvictUnused();
}

void SdlRenderer::Prepare(const std::shared_ptr<const Texture>& texture) {
    if (!renderer_ || !texture) return;
    if (Cached* cached = Upload(*texture)) cached->prepared = texture;
}

void SdlRenderer::EvictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsedFrame > kEvictAfterFrames && it->second.prepared.expired()) {
            // Only a texture SDL drew has an SDL copy (destroying none sets SDL's error text).
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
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
