/*
 * Builds CPU-side RGBA8 images from files, encoded bytes, SDL surfaces or a fill colour, and
 * derives copies and grey versions from them. Decoded input goes through FromSurfacePixels, which
 * leaves tightly packed rows that the pixel methods index as (y * width + x) * 4. Two maps keyed
 * by texture id hold derived textures, and each entry records the source version it was made from.
 * That makes Apply() the signal that edits happened: without it, stale derived textures still
 * match.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/SdlContext.h"

namespace engine::render {

namespace {
// Ids start at 1 and only count up, which lets the maps below use them as keys. The counter has no
// lock, so textures must not be constructed on two threads at once.
int nextTextureId = 1;

// Adding 0.5 rounds to nearest instead of truncating: 0.5 gives 127.5 + 0.5 = 128, while 1.0 gives
// 255.5, cut to 255. Clamping first keeps the cast within a byte.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A decoded surface, taken over and freed.
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    auto texture = Texture::FromSurfacePixels(loaded);
    SDL_FreeSurface(loaded);
    return texture;
}
}  // namespace

std::shared_ptr<Texture> Texture::FromSurfacePixels(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // A failed conversion ends here; the caller's surface is left untouched.
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    auto& px = texture->mutablePixels();
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because a surface's pitch may exceed width * 4, whereas the
    // texture's rows have no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(px.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    // Only a surface made by the conversion is ours to free.
    if (rgba != surface) SDL_FreeSurface(rgba);
    return texture;
}

// Negative sizes become 0. The buffer is sized from the clamped members, so width_ and height_
// must stay declared before pixels_.
Texture::Texture(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(nextTextureId++),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    auto t = std::make_shared<Texture>(width, height);
    // The constructor has already zeroed the pixels, so a clear fill needs no pass.
    if (fill != Color::clear()) {
        uint8_t c[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
        for (size_t i = 0; i < t->pixels_.size(); i += 4) std::memcpy(&t->pixels_[i], c, 4);
    }
    return t;
}

std::shared_ptr<Texture> Texture::FromBytes(const std::string& bytes) {
    if (bytes.empty()) return nullptr;
    SdlContext::InitImage();
    // SDL reads straight from `bytes` without copying, which is fine because decoding finishes
    // before this returns. The 1 passed to IMG_Load_RW makes it close the stream, even on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // IMG_Load_RW reads the first frame of an animated GIF.
    return FromSurface(IMG_Load_RW(rw, 1));
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
    SdlContext::InitImage();
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log::Warning("Texture: cannot load '{}': {}", path, IMG_GetError());
        return nullptr;
    }
    return FromSurface(s);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Leaves the version alone so that many pixels can be set for one upload; call Apply() after the
// last. Coordinates outside the image are ignored.
void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Texture::CopyFrom(const Texture& other) {
    int w = std::min(width_, other.width_), h = std::min(height_, other.height_);
    // Both images are aligned at the top-left, and each side steps by its own width. Copying 4x4
    // into 2x3 moves 8 bytes for each of 3 rows.
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels_[static_cast<size_t>(y) * width_ * 4], &other.pixels_[static_cast<size_t>(y) * other.width_ * 4],
                    static_cast<size_t>(w) * 4);
    Apply();
}

namespace {
// Copies made ahead, by source id, with the source's version when copied.
struct PreparedCopy {
    // The source's version, not the copy's: CopyFrom bumps the copy's own counter, so the two
    // can't be compared.
    uint64_t version = 0;
    std::shared_ptr<Texture> copy;
};
std::map<int, PreparedCopy>& PreparedCopies() {
    static std::map<int, PreparedCopy> copies;
    return copies;
}
StaticReset resetPreparedCopies([] { PreparedCopies().clear(); });

std::shared_ptr<Texture> MakeCopy(const Texture& source) {
    auto copy = std::make_shared<Texture>(source.width(), source.height());
    copy->CopyFrom(source);
    return copy;
}
}  // namespace

std::shared_ptr<Texture> Texture::CopyOf(const Texture& source) {
    auto& copies = PreparedCopies();
    if (auto it = copies.find(source.id()); it != copies.end()) {
        PreparedCopy prepared = std::move(it->second);
        // Erased before the check, so a stale copy is dropped too and a valid one can't go to two
        // callers.
        copies.erase(it);
        if (prepared.copy && prepared.version == source.version() && prepared.copy->width() == source.width() &&
            prepared.copy->height() == source.height())
            return prepared.copy;
    }
    return MakeCopy(source);
}

// The returned texture is the same object CopyOf later hands out, so drawing into it would show up
// in that copy. An entry whose version no longer matches is replaced.
std::shared_ptr<Texture> Texture::PrepareCopyOf(const Texture& source) {
    auto& prepared = PreparedCopies()[source.id()];
    if (prepared.copy && prepared.version == source.version()) return prepared.copy;
    prepared.copy = MakeCopy(source);
    prepared.version = source.version();
    return prepared.copy;
}

// Callers with the same source share the result, so treat it as read-only.
std::shared_ptr<Texture> Texture::GrayscaleOf(const Texture& source) {
    struct Entry {
        uint64_t version = 0;
        std::shared_ptr<Texture> grey;
    };
    // Keyed by the source's id; ids are never reused, so a stale entry is only wasted memory
    // until its source is greyed again or the cache is trimmed.
    static std::map<int, Entry> cache;
    Entry& e = cache[source.id()];
    if (e.grey && e.version == source.version() && e.grey->width() == source.width() &&
        e.grey->height() == source.height())
        return e.grey;
    // The lookup above has already added this source, so it counts towards the limit. Clearing
    // invalidates `e`, hence the fresh call, which finds a one-entry map and can't recurse again.
    // Grey textures still held elsewhere survive through their shared_ptr.
    if (cache.size() > 256) {
        cache.clear();
        return GrayscaleOf(source);
    }
    auto grey = std::make_shared<Texture>(source.width(), source.height());
    const auto& in = source.pixels();
    auto& out = grey->mutablePixels();
    // White stays 255 (255 * 256 >> 8), and pure red becomes 77 * 255 >> 8 = 76.
    for (size_t i = 0; i + 3 < in.size(); i += 4) {
        // Rec. 601 luma weights, in integers (sum 256).
        uint8_t y = static_cast<uint8_t>((77 * in[i] + 150 * in[i + 1] + 29 * in[i + 2]) >> 8);
        out[i] = out[i + 1] = out[i + 2] = y;
        out[i + 3] = in[i + 3];
    }
    grey->Apply();
    e.version = source.version();
    e.grey = grey;
    return grey;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    // The size is read before the move below, which leaves `texture` null.
    s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture = std::move(texture);
    s->name = std::move(name);
    return s;
}

}  // namespace engine::render
