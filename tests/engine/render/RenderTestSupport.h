#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine::render::test {

struct Rgba {
    int r, g, b, a;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// A fresh world whose render system draws into a headless 540x960 software renderer.
class RenderTest : public engine::test::EngineTest {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    RenderTest() {
        auto r = std::make_unique<SoftwareRenderer>(kWidth, kHeight);
        renderer = r.get();
        system().SetRenderer(std::move(r));
    }

    RenderSystem& system() { return world->Service<RenderSystem>(); }

    // Renders a frame now and keeps its pixels.
    void Render() {
        ASSERT_TRUE(system().RenderFrame());
        pixels = renderer->ReadPixels();
        ASSERT_EQ(pixels.size(), size_t(kWidth) * kHeight * 4);
    }

    // Pixel of the last frame in render coordinates (origin top-left).
    Rgba At(int x, int y) const {
        const uint8_t* p = &pixels[(size_t(y) * kWidth + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    void Save(const std::string& name) { EXPECT_TRUE(renderer->SavePNG(::engine::test::ScreenshotPath(name))); }

    SoftwareRenderer* renderer = nullptr;
    std::vector<uint8_t> pixels;
};

// Near a colour, channel by channel.
inline ::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 8) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not near rgb(" << expected.r << "," << expected.g << ","
                                         << expected.b << ")";
}

}  // namespace engine::render::test
