#pragma once
#include <cstddef>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/GifAnimation.h"

namespace engine::ui {

class Image;

// Plays an animation in the Image of its object on the frame clock (unscaled, so a paused game
// still plays its pages' pictures), looping. Inactive objects do not advance.
class GifPlayer : public Component {
public:
    // Starts `animation` from its first frame; nullptr stops and leaves the picture as it is.
    void Play(std::shared_ptr<render::GifAnimation> animation);
    void Stop();

    const std::shared_ptr<render::GifAnimation>& animation() const { return animation_; }
    bool isPlaying() const { return playing_; }
    size_t frameIndex() const { return frame_; }

protected:
    void Update() override;

private:
    void Show(size_t frame);

    std::shared_ptr<render::GifAnimation> animation_;
    double elapsed_ = 0;
    size_t frame_ = 0;
    bool playing_ = false;
};

}  // namespace engine::ui
