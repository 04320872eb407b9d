/*
 * Play shows the first frame, then Update adds up unscaled time and changes the sprite only when
 * FrameAt gives another index; Stop leaves the last picture standing.
 */
#include "engine/ui/GifPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void GifPlayer::Play(std::shared_ptr<render::GifAnimation> animation) {
    animation_ = std::move(animation);
    elapsed_ = 0;
    // A null or empty animation never counts as playing, which is what lets Update and Show use
    // animation_ and frames() unchecked.
    playing_ = animation_ && !animation_->frames().empty();
    if (playing_) Show(0);
}

void GifPlayer::Stop() { playing_ = false; }

void GifPlayer::Update() {
    if (!playing_ || animation_->frames().size() <= 1) return;
    elapsed_ += Time::unscaledDeltaTime();
    size_t next = animation_->FrameAt(elapsed_);
    if (next != frame_) Show(next);
}

void GifPlayer::Show(size_t frame) {
    frame_ = frame;
    if (auto* image = GetComponent<Image>()) image->SetSprite(animation_->frames()[frame].sprite);
}

}  // namespace engine::ui
