/*
 * Decodes GIFs built in memory and checks frame count, size, delay and colour, the looping lookup
 * by time, and what happens to oversized or broken input. The writer gives frame k a colour
 * derived from k, which lets a decoded frame be recognised from a single pixel. Input over a size
 * limit still yields an animation, cut to its first frame, while unreadable input yields an empty
 * result and a log line.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/GifAnimation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GifWriter.h"

using engine::render::GifAnimation;

namespace {

// The palette colour the writer gives frame k.
void ExpectFrameColour(const GifAnimation& gif, size_t frame, int k) {
    // Reads the pixel at the middle, (8, 4) for a 16 x 8 frame. The frame index is not checked
    // here, so callers first make sure that the animation decoded and has that frame.
    const auto& texture = *gif.frames()[frame].sprite->texture;
    engine::Color c = texture.GetPixel(texture.width() / 2, texture.height() / 2);
    EXPECT_NEAR(c.r * 255, k, 1) << "frame " << frame;
    EXPECT_NEAR(c.g * 255, 255 - k, 1) << "frame " << frame;
    EXPECT_NEAR(c.a, 1, 1e-3) << "frame " << frame;
}

TEST(GifAnimationTest, DecodesEveryFrameWithItsDelay) {
    // The writer takes the delay in hundredths of a second: 20 becomes 0.2 s, and three frames
    // last 0.6 s.
    auto gif = GifAnimation::FromBytes(engine::test::MakeGif(16, 8, 3, 20));
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->frames().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(gif->frames()[i].sprite->texture->width(), 16);
        EXPECT_EQ(gif->frames()[i].sprite->texture->height(), 8);
        EXPECT_FLOAT_EQ(gif->frames()[i].seconds, 0.2f);
        ExpectFrameColour(*gif, i, static_cast<int>(i));
    }
    EXPECT_FLOAT_EQ(gif->duration(), 0.6f);
}

TEST(GifAnimationTest, FrameAtLoopsOverTheDelays) {
    auto gif = GifAnimation::FromBytes(engine::test::MakeGif(4, 4, 3, 10));
    ASSERT_TRUE(gif);
    // Three frames of 0.1 s loop every 0.3 s, so 1.05 leaves 0.15 after three loops and falls in
    // frame 1. A negative time gives frame 0 instead of wrapping; -1 wrapped would be 0.2, where
    // frame 2 starts.
    struct Case {
        double seconds;
        size_t frame;
    } cases[] = {{0, 0}, {0.05, 0}, {0.15, 1}, {0.25, 2}, {0.35, 0}, {1.05, 1}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(gif->FrameAt(c.seconds), c.frame) << c.seconds;
}

TEST(GifAnimationTest, ZeroDelayTakesTheDefault) {
    auto gif = GifAnimation::FromBytes(engine::test::MakeGif(4, 4, 2, 0));
    ASSERT_TRUE(gif);
    EXPECT_FLOAT_EQ(gif->frames()[0].seconds, GifAnimation::kDefaultFrameSeconds);
}

TEST(GifAnimationTest, DecodedFramesPastTheLimitKeepTheFirstOnly) {
    // A 2048 x 2048 frame of one colour is a few kilobytes and decodes to 16 MB: five frames
    // pass 64 MB, four do not.
    struct Case {
        // Going past the limit drops back to one frame, not to the four that would have fitted.
        int frames;
        size_t kept;
    } cases[] = {{4, 4}, {5, 1}};
    for (const auto& c : cases) {
        auto gif = GifAnimation::FromBytes(engine::test::MakeGif(2048, 2048, c.frames, 10));
        ASSERT_TRUE(gif);
        EXPECT_EQ(gif->frames().size(), c.kept) << c.frames;
        ExpectFrameColour(*gif, 0, 0);
    }
}

TEST(GifAnimationTest, BytesPastTheLimitKeepTheFirstFrameOnly) {
    // Frames of their own size each (the writer's frames compress to almost nothing).
    std::string big;
    while (big.size() <= GifAnimation::kMaxBytes) big += std::string(1 << 20, '\0');
    // The one-frame GIF loses its last byte, the filler follows its frame, and a closing byte ends
    // the data again, so the first frame stays readable.
    big = engine::test::MakeGif(64, 64, 1, 10).substr(0, engine::test::MakeGif(64, 64, 1, 10).size() - 1) + big + "\x3B";
    ASSERT_GT(big.size(), GifAnimation::kMaxBytes);
    auto gif = GifAnimation::FromBytes(big);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->frames().size(), 1u);
    ExpectFrameColour(*gif, 0, 0);
}

TEST(GifAnimationTest, NotAPictureGivesNothingAndOneLogLine) {
    for (std::string bytes : {std::string(), std::string("not a picture at all"), engine::test::MakeGif(4, 4, 2, 10).substr(0, 20)}) {
        // A new capture for each input keeps the count of one input out of the next.
        engine::test::LogCapture log;
        EXPECT_FALSE(GifAnimation::FromBytes(bytes)) << bytes.size();
        int lines = 0;
        for (const auto& line : log.lines)
            if (line.find("GifAnimation") != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << bytes.size();
    }
}

}  // namespace
