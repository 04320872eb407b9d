/*
 * Decodes picture bytes into a list of sprites with display times, and tells which of them to show
 * at a given time. FromBytes fills frames_ and duration_ together, so the duration is the sum of
 * the kept frames' times, and FrameAt relies on that to loop. Input that yields no frame logs a
 * warning and gives null.
 */
#include "engine/render/GifAnimation.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SdlContext.h"

namespace engine::render {

namespace {

std::shared_ptr<Sprite> SpriteOf(SDL_Surface* surface) {
    auto texture = Texture::FromSurfacePixels(surface);
    return texture ? Sprite::FromTexture(std::move(texture)) : nullptr;
}

// A delay of 80 becomes 0.08 seconds; zero or less takes the default, so each frame adds to the
// duration.
float SecondsOf(int delayMs) { return delayMs > 0 ? static_cast<float>(delayMs) / 1000.0f : GifAnimation::kDefaultFrameSeconds; }

}  // namespace

std::shared_ptr<GifAnimation> GifAnimation::FromBytes(const std::string& bytes) {
    auto notAPicture = [&bytes]() -> std::shared_ptr<GifAnimation> {
        Log::Warning("GifAnimation: {} bytes are not a picture", bytes.size());
        return nullptr;
    };
    if (bytes.empty()) return notAPicture();
    SdlContext::InitImage();
    auto animation = std::make_shared<GifAnimation>();
    // Input this large skips the animation decoder and becomes a still of one frame.
    if (bytes.size() > kMaxBytes) {
        auto first = Texture::FromBytes(bytes);
        if (!first) return notAPicture();
        animation->frames_.push_back({Sprite::FromTexture(std::move(first)), kDefaultFrameSeconds});
        animation->duration_ = kDefaultFrameSeconds;
        return animation;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return notAPicture();
    // The 1 makes SDL_image close rw, on failure too.
    IMG_Animation* decoded = IMG_LoadAnimation_RW(rw, 1);
    if (!decoded || decoded->count <= 0) {
        if (decoded) IMG_FreeAnimation(decoded);
        return notAPicture();
    }
    size_t decodedBytes = 0;
    for (int i = 0; i < decoded->count; ++i)
        decodedBytes += static_cast<size_t>(decoded->frames[i]->w) * static_cast<size_t>(decoded->frames[i]->h) * 4;
    // Over the limit only the first frame is kept, with its own delay.
    int keep = decodedBytes > kMaxDecodedBytes ? 1 : decoded->count;
    animation->frames_.reserve(static_cast<size_t>(keep));
    for (int i = 0; i < keep; ++i) {
        auto sprite = SpriteOf(decoded->frames[i]);
        // A frame that fails ends the animation there; the earlier ones still play.
        if (!sprite) break;
        float seconds = SecondsOf(decoded->delays[i]);
        animation->frames_.push_back({std::move(sprite), seconds});
        animation->duration_ += seconds;
    }
    IMG_FreeAnimation(decoded);
    if (animation->frames_.empty()) return notAPicture();
    return animation;
}

size_t GifAnimation::FrameAt(double seconds) const {
    if (frames_.size() <= 1 || duration_ <= 0) return 0;
    // With frames of 0.1 and 0.2 seconds, 0.45 wraps to 0.15, which falls in frame 1. Negative
    // times show frame 0.
    double t = std::fmod(std::max(seconds, 0.0), static_cast<double>(duration_));
    for (size_t i = 0; i < frames_.size(); ++i) {
        t -= frames_[i].seconds;
        if (t < 0) return i;
    }
    // Reached when rounding leaves t at or just above zero after the last frame.
    return frames_.size() - 1;
}

}  // namespace engine::render
