/*
 * Measures what drawing costs on the CPU, from whole 540 x 960 frames down to a single text
 * layout. One benchmark feeds quads straight to the software renderer, and another reaches it
 * through a scene and its render system. The last two lay out the same label with a filled and
 * with an emptied cache, so their difference is what the cache saves. Each benchmark resets the
 * engine's statics before and after, so state does not leak into the next.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"

using namespace engine;
using namespace engine::render;

namespace {

constexpr int kQuads = 200, kTexts = 50;

// A full 540x960 headless frame: 200 textured quads (balls of five colours) and 50 text
// quads, the text laid out every frame as a UI would (served from the cache).
void BM_HeadlessFrame200Quads50Text(benchmark::State& state) {
    ResetStatics();
    SoftwareRenderer r(540, 960);
    // The draw loop picks balls with i % 5, so the number of colours and that divisor must agree.
    const unsigned colours[] = {0xE53935, 0x43A047, 0x1E88E5, 0xFDD835, 0x8E24AA};
    std::vector<std::shared_ptr<Sprite>> balls;
    for (unsigned c : colours) balls.push_back(SpriteFactory::Ball(64, Color::FromRGB(c)));
    std::vector<TextSettings> texts(kTexts);
    for (int i = 0; i < kTexts; ++i) {
        // Each label differs, from "Coins 0" to "Coins 1225", so one cached layout cannot serve
        // them all.
        texts[i].text = "Coins " + std::to_string(i * 25);
        texts[i].fontSize = 24;
        texts[i].width = 200;
        texts[i].height = 40;
    }
    for (auto _ : state) {
        r.BeginFrame(Color::FromRGB(0x1E2A3A));
        for (int i = 0; i < kQuads; ++i) {
            // Scatters the quads without random numbers. Some cross the edge: quad 66 starts at x
            // = 498 and, 48 wide, ends at 546 on a 540-wide frame.
            float x = static_cast<float>((i * 53) % 500), y = static_cast<float>((i * 97) % 920);
            r.DrawQuad(balls[i % 5]->texture.get(), {x, y, 48, 48}, Color::white());
        }
        for (int i = 0; i < kTexts; ++i) {
            auto layout = TextLayout::Layout(texts[i]);
            // Two columns, at x = 20 and 290, each label 18 lower than the one before; the last
            // starts at y = 892.
            float ox = static_cast<float>((i % 2) * 270 + 20), oy = static_cast<float>(i * 18 + 10);
            for (auto& q : layout.quads)
                r.DrawQuad(q.texture.get(), {ox + q.rect.x, oy + q.rect.y, q.rect.width, q.rect.height}, q.color);
        }
        r.EndFrame();
    }
    ResetStatics();
}
BENCHMARK(BM_HeadlessFrame200Quads50Text)->Unit(benchmark::kMillisecond);

// The same sprite load through the scene: 200 SpriteRenderers gathered, sorted and drawn.
void BM_RenderSystemFrame200Sprites(benchmark::State& state) {
    ResetStatics();
    {
        // The inner block destroys the world before the statics are reset.
        World world;
        world.Service<RenderSystem>().SetRenderer(std::make_unique<SoftwareRenderer>(540, 960));
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        auto ball = SpriteFactory::Ball(64, Color::FromRGB(0x1E88E5));
        for (int i = 0; i < kQuads; ++i) {
            auto* go = GameObject::Create("ball");
            // The same scatter as above, scaled to world units and centred near the origin: x
            // stays within about 2.6 of it, y within 4.8.
            go->transform()->SetPosition({((i * 53) % 500) / 96.0f - 2.6f, ((i * 97) % 920) / 96.0f - 4.8f});
            go->transform()->SetLocalScale({0.75f, 0.75f, 1});
            // Neighbouring sprites get different orders, so creation order is not draw order and
            // the sort has work.
            go->AddComponent<SpriteRenderer>(ball)->SetSortingOrder(i % 7);
        }
        for (auto _ : state) world.Service<RenderSystem>().RenderFrame();
    }
    ResetStatics();
}
BENCHMARK(BM_RenderSystemFrame200Sprites)->Unit(benchmark::kMillisecond);

// One Layout call for text that has not changed (the per-frame cost of a static label).
void BM_TextLayoutCached(benchmark::State& state) {
    ResetStatics();
    TextSettings s;
    s.text = "Win <color=#FFD54F>1,250</color> coins today — Привет สวัสดี";
    s.width = 500;
    s.height = 120;
    // Fills the cache first, so the loop does not time the initial rasterization.
    TextLayout::Layout(s);
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Layout(s));
    ResetStatics();
}
BENCHMARK(BM_TextLayoutCached);

// The same text laid out and rasterized from scratch (a changed label).
void BM_TextLayoutUncached(benchmark::State& state) {
    ResetStatics();
    TextSettings s;
    s.text = "Win <color=#FFD54F>1,250</color> coins today — Привет สวัสดี";
    s.width = 500;
    s.height = 120;
    for (auto _ : state) {
        // Needed in every pass, or the second one would already hit the cache. The clearing itself
        // is part of the measured time.
        TextLayout::ClearCache();
        benchmark::DoNotOptimize(TextLayout::Layout(s));
    }
    ResetStatics();
}
BENCHMARK(BM_TextLayoutUncached)->Unit(benchmark::kMicrosecond);

}  // namespace
