#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

// The window-sized software renderer of a screenshot test, and the frame it last drew: saved
// for a person to look at, and read at known points.
class ScreenFrame {
public:
    static constexpr int kWidth = 540, kHeight = 960;

    // Draws the world's frames from now on.
    explicit ScreenFrame(World& world) {
        auto r = std::make_unique<render::SoftwareRenderer>(kWidth, kHeight);
        renderer = r.get();
        world.Service<render::RenderSystem>().SetRenderer(std::move(r));
    }

    // Reads back the last frame and saves it under `name` (see ScreenshotPath).
    void Capture(const std::string& name) {
        pixels = renderer->ReadPixels();
        ASSERT_EQ(pixels.size(), size_t(kWidth) * kHeight * 4);
        EXPECT_TRUE(renderer->SavePNG(ScreenshotPath(name)));
    }
    Color At(int x, int y) const {
        size_t i = (size_t(y) * kWidth + x) * 4;
        return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f};
    }
    static float Luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
    // Pixels of rows y0..y1 and columns x0..x1 brighter than `luma` (text on a dark panel).
    int BrightIn(int y0, int y1, int x0, int x1, float luma) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Luma(At(x, y)) > luma;
        return n;
    }

    render::SoftwareRenderer* renderer = nullptr;
    std::vector<uint8_t> pixels;
};

}  // namespace engine::test
