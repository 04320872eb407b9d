/*
 * Steps a GIF player frame by frame and checks which sprite its image shows while playing, after
 * being inactive, when stopped and when given no animation.
 */
#include <gtest/gtest.h>

#include "engine/ui/GifPlayer.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/CoreUiTest.h"
#include "tests/support/GifWriter.h"

using namespace engine;

namespace {

class GifPlayerTest : public test::CoreUiTest {
protected:
    // Members are initialised in the order declared, and the player is added to this image's
    // object, so the image must come first.
    ui::Image* image = Box("Gif", nullptr, {0, 0}, {100, 100});
    ui::GifPlayer* player = image->gameObject()->AddComponent<ui::GifPlayer>();
    std::shared_ptr<render::GifAnimation> gif = render::GifAnimation::FromBytes(test::MakeGif(8, 8, 3, 10));
};

TEST_F(GifPlayerTest, ShowsEachFrameForItsDelayAndLoops) {
    ASSERT_TRUE(gif);
    player->Play(gif);
    // 60 frames a second: 0.1 s is six frames.
    struct Case {
        // Steps taken since the previous row: the first step still shows frame 0, and the changes
        // fall on steps 7, 13, 19 and 25.
        int frames;
        size_t shown;
    } cases[] = {{1, 0}, {6, 1}, {6, 2}, {6, 0}, {6, 1}};
    for (const auto& c : cases) {
        StepFrames(c.frames);
        EXPECT_EQ(player->frameIndex(), c.shown);
        EXPECT_EQ(image->sprite(), gif->frames()[c.shown].sprite);
    }
}

TEST_F(GifPlayerTest, InactiveDoesNotAdvanceAndStopHolds) {
    ASSERT_TRUE(gif);
    player->Play(gif);
    image->gameObject()->SetActive(false);
    // Long enough for three changes of frame if time counted while inactive.
    StepFrames(20);
    image->gameObject()->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(player->frameIndex(), 0u);
    player->Stop();
    StepFrames(20);
    // Twenty more steps after Stop leave the picture on frame 0.
    EXPECT_EQ(image->sprite(), gif->frames()[0].sprite);
}

TEST_F(GifPlayerTest, PlayingNothingLeavesThePicture) {
    auto still = render::Sprite::FromTexture(render::Texture::Create(2, 2, Color::white()));
    image->SetSprite(still);
    // A null animation is accepted: nothing plays and the sprite set before stays.
    player->Play(nullptr);
    StepFrames(10);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(image->sprite(), still);
}

}  // namespace
