// The headless renderer's row code on its own, at each SIMD width this machine runs: a
// 540x960 frame blended with a translucent image (plain and tinted) and a translucent colour.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/render/SoftwareBlit.h"

using namespace engine;
using namespace engine::render;

namespace {

constexpr int W = 540, H = 960;

struct Scene {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t{W} * H, 0xFF402010u);
    std::vector<uint32_t> texels;
    SoftwareBlit::Frame frame{reinterpret_cast<uint8_t*>(pixels.data()), W, H, W * 4};
    SoftwareBlit::Image image;
    Scene() {
        std::vector<uint8_t> rgba(size_t{W} * H * 4);
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>((i * 37) ^ (i >> 7));
        SoftwareBlit::Premultiply(rgba.data(), rgba.size() / 4, texels);
        image = {texels.data(), W, H};
    }
};

// range(0): the row code (0 scalar, 1 SSE2, 2 AVX2); range(1): 0 image, 1 tinted image, 2 colour.
void BM_BlitFrame(benchmark::State& state) {
    const auto wanted = static_cast<SoftwareBlit::Simd>(state.range(0));
    const auto before = SoftwareBlit::simd();
    if (SoftwareBlit::SetSimd(wanted) != wanted) {
        SoftwareBlit::SetSimd(before);
        state.SkipWithError("this machine lacks that row code");
        return;
    }
    Scene scene;
    const uint8_t plain[4] = {255, 255, 255, 255}, tint[4] = {200, 180, 255, 160}, colour[4] = {20, 30, 90, 170};
    for (auto _ : state) {
        switch (state.range(1)) {
        case 0: SoftwareBlit::Copy(scene.frame, {0, 0, W, H}, scene.image, {0, 0, W, H}, {0, 0, W, H}, plain); break;
        case 1: SoftwareBlit::Copy(scene.frame, {0, 0, W, H}, scene.image, {0, 0, W, H}, {0, 0, W, H}, tint); break;
        default: SoftwareBlit::Fill(scene.frame, {0, 0, W, H}, {0, 0, W, H}, colour); break;
        }
        benchmark::DoNotOptimize(scene.pixels.data());
    }
    SoftwareBlit::SetSimd(before);
}
BENCHMARK(BM_BlitFrame)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

// A translucent 300x300 image drawn turned by 5 degrees (the quad path) beside the same image
// drawn upright: nanoseconds a covered pixel, whole frame of row code in use.
void BM_BlitTurnedQuad(benchmark::State& state) {
    Scene scene;
    const uint8_t plain[4] = {255, 255, 255, 255};
    const bool turned = state.range(0) == 1;
    const float a = turned ? 5.0f * 3.14159265f / 180.0f : 0.0f, c = std::cos(a), s = std::sin(a);
    const Vector2 centre{270, 480};
    auto at = [&](float x, float y) { return Vector2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
    const Vector2 corners[4] = {at(-150, -150), at(150, -150), at(150, 150), at(-150, 150)};
    for (auto _ : state) {
        if (turned) SoftwareBlit::CopyQuad(scene.frame, {0, 0, W, H}, scene.image, {0, 0, 300, 300}, corners, plain);
        else SoftwareBlit::Copy(scene.frame, {0, 0, W, H}, scene.image, {0, 0, 300, 300}, {120, 330, 300, 300}, plain);
        benchmark::DoNotOptimize(scene.pixels.data());
    }
    state.counters["ns_per_pixel"] = benchmark::Counter(300.0 * 300.0, benchmark::Counter::kIsIterationInvariantRate |
                                                                           benchmark::Counter::kInvert);
    state.SetLabel(turned ? "turned 5 degrees" : "upright (baseline)");
}
BENCHMARK(BM_BlitTurnedQuad)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
