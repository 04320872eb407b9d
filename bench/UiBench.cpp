// Frame cost of a busy screen of UI: 200 images and 50 labels on one canvas, updated and
// drawn headless at the desktop size (540x960) — what a menu-heavy screen costs per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TestInput.h"

namespace {

using namespace engine;

// A world holding the screen; `software` picks the pixel-drawing renderer, otherwise the
// recording one (the UI's own cost without rasterization).
struct UiScreen {
    explicit UiScreen(bool software) {
        ResetStatics();
        world = std::make_unique<World>();
        auto& rs = world->Service<render::RenderSystem>();
        if (software) rs.SetRenderer(std::make_unique<render::SoftwareRenderer>(540, 960));
        else rs.SetRenderer(std::make_unique<render::NullRenderer>(540, 960));
        ui::Canvas* canvas = test::MakeCanvas("Canvas");
        auto panel = render::SpriteFactory::RoundedRect(64, 64, 16);
        auto ball = render::SpriteFactory::Circle(64);
        for (int i = 0; i < 200; ++i) {
            auto* go = GameObject::CreateUI("image" + std::to_string(i), canvas->transform());
            go->rectTransform()->SetAnchoredPosition({-450.0f + (i % 10) * 100, -900.0f + (i / 10) * 90});
            go->rectTransform()->SetSizeDelta({90, 80});
            auto* image = go->AddComponent<ui::Image>();
            image->SetSprite(i % 2 ? panel : ball);
            image->SetType(i % 2 ? ui::Image::Type::Sliced : ui::Image::Type::Simple);
            image->SetColor(Color::FromRGB(0x3060A0 + i * 97));
            images.push_back(image);
        }
        for (int i = 0; i < 50; ++i) {
            auto* go = GameObject::CreateUI("text" + std::to_string(i), canvas->transform());
            go->rectTransform()->SetAnchoredPosition({-270.0f + (i % 2) * 540, -900.0f + (i / 2) * 72});
            go->rectTransform()->SetSizeDelta({500, 70});
            auto* text = go->AddComponent<ui::Text>();
            text->SetText("Reward " + std::to_string(i * 125) + " coins");
            text->SetFontSize(40);
            text->SetAlignment(ui::TextAnchor::MiddleCenter);
            texts.push_back(text);
        }
        world->StepFrames(2);  // fonts opened, glyph runs cached
    }
    ~UiScreen() {
        world.reset();
        ResetStatics();
    }
    std::unique_ptr<World> world;
    std::vector<ui::Image*> images;
    std::vector<ui::Text*> texts;
};

void BM_UiFrameStatic(benchmark::State& state) {
    UiScreen screen(state.range(0) != 0);
    for (auto _ : state) screen.world->Step(1.0f / 60.0f);
    state.SetLabel(state.range(0) ? "software 540x960" : "null renderer");
}
BENCHMARK(BM_UiFrameStatic)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Every image moves and fades each frame and one label's number changes (a counting-up coin
// total): geometry is remapped, one text is laid out again.
void BM_UiFrameAnimated(benchmark::State& state) {
    UiScreen screen(state.range(0) != 0);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < screen.images.size(); ++i) {
            auto* rt = screen.images[i]->rectTransform();
            Vector2 p = rt->anchoredPosition();
            rt->SetAnchoredPosition({p.x, p.y + ((frame & 1) ? 1.0f : -1.0f)});
            screen.images[i]->SetAlpha(0.5f + 0.5f * ((frame + i) % 2));
        }
        screen.texts[0]->SetText(std::to_string(frame % 1000) + " coins");
        screen.world->Step(1.0f / 60.0f);
    }
    state.SetLabel(state.range(0) ? "software 540x960" : "null renderer");
}
BENCHMARK(BM_UiFrameAnimated)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The whole screen at once: the 200 images and 50 labels with 100 endless tweens running on
// half the images (moves, fades, scales, rotating sequences) — update, layout, tweens and draw.
void BM_UiFrameTweened(benchmark::State& state) {
    using namespace engine::tween;
    UiScreen screen(state.range(0) != 0);
    for (int i = 0; i < 100; ++i) {
        ui::Image* image = screen.images[static_cast<size_t>(i * 2)];
        auto* rt = image->rectTransform();
        float d = 0.5f + 0.01f * i;
        if (i < 40)
            DOAnchorPos(rt, rt->anchoredPosition() + Vector2{0, 40}, d).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        else if (i < 70)
            DOFade(image, 0.2f, d).SetLoops(-1, LoopType::Yoyo);
        else if (i < 90)
            DOScale(rt, 1.3f, d).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
        else
            DOTween::Sequence()
                .Append(DOLocalRotate(rt, {0, 0, 180}, d, RotateMode::FastBeyond360))
                .Join(DOColor(image, Color{1, 0.5f, 0}, d))
                .SetLoops(-1, LoopType::Yoyo);
    }
    screen.world->StepFrames(2);
    for (auto _ : state) screen.world->Step(1.0f / 60.0f);
    state.counters["tweens"] = DOTween::TotalPlayingTweens();
    state.SetLabel(state.range(0) ? "software 540x960" : "null renderer");
}
BENCHMARK(BM_UiFrameTweened)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
