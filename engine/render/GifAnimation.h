#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::render {

// The frames of an animated picture and how long each stays, decoded once and shared by every
// player of it. A still picture is an animation of one frame.
class GifAnimation {
public:
    struct Frame {
        std::shared_ptr<Sprite> sprite;
        float seconds = 0;
    };

    // Past these, only the first frame is kept: the encoded bytes, and the decoded frames
    // (4 bytes a pixel).
    static constexpr size_t kMaxBytes = size_t{8} << 20;
    static constexpr size_t kMaxDecodedBytes = size_t{64} << 20;
    // A frame without a usable delay (0) stays this long, as browsers do.
    static constexpr float kDefaultFrameSeconds = 0.1f;

    // Decodes GIF (every frame) or any still picture (one frame); nullptr, with one log line,
    // when the bytes are not a picture.
    static std::shared_ptr<GifAnimation> FromBytes(const std::string& bytes);

    const std::vector<Frame>& frames() const { return frames_; }
    float duration() const { return duration_; }
    // The frame shown `seconds` after the start, looping.
    size_t FrameAt(double seconds) const;

private:
    std::vector<Frame> frames_;
    float duration_ = 0;
};

}  // namespace engine::render
