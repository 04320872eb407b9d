// Frame cost of a screen full of tweens: 100 running tweens (moves, fades, scales and
// looping sequences) on UI images — stepped alone, and as a whole frame with the canvas drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TestInput.h"

namespace {

using namespace engine;
using namespace engine::tween;

// Built by appending: g++ 12 at -O3 warns falsely on `"literal" + std::to_string(i)`.
std::string Name(const char* prefix, int i) {
    std::string name = prefix;
    name += std::to_string(i);
    return name;
}

enum class Draw { None, Null, Software };

struct TweenScreen {
    explicit TweenScreen(Draw draw) {
        ResetStatics();
        world = std::make_unique<World>();
        if (draw != Draw::None) {
            auto& rs = world->Service<render::RenderSystem>();
            if (draw == Draw::Software) rs.SetRenderer(std::make_unique<render::SoftwareRenderer>(540, 960));
            else rs.SetRenderer(std::make_unique<render::NullRenderer>(540, 960));
        }
        ui::Canvas* canvas = test::MakeCanvas("Canvas");
        auto ball = render::SpriteFactory::Circle(64);
        std::vector<ui::Image*> images;
        for (int i = 0; i < 100; ++i) {
            auto* go = GameObject::CreateUI(Name("image", i), canvas->transform());
            go->rectTransform()->SetAnchoredPosition({-450.0f + (i % 10) * 100, -900.0f + (i / 10) * 180});
            go->rectTransform()->SetSizeDelta({90, 90});
            auto* image = go->AddComponent<ui::Image>();
            image->SetSprite(ball);
            images.push_back(image);
        }
        // 40 moves, 30 fades, 20 scales, 10 sequences of two: 100 root tweens, all endless.
        for (int i = 0; i < 100; ++i) {
            auto* rt = images[static_cast<size_t>(i)]->rectTransform();
            float d = 0.5f + 0.01f * i;
            if (i < 40)
                DOAnchorPos(rt, rt->anchoredPosition() + Vector2{0, 80}, d).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
            else if (i < 70)
                DOFade(images[static_cast<size_t>(i)], 0.2f, d).SetLoops(-1, LoopType::Yoyo);
            else if (i < 90)
                DOScale(rt, 1.3f, d).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
            else
                DOTween::Sequence()
                    .Append(DOLocalRotate(rt, {0, 0, 180}, d, RotateMode::FastBeyond360))
                    .Join(DOColor(images[static_cast<size_t>(i)], Color{1, 0.5f, 0}, d))
                    .AppendInterval(0.1f)
                    .SetLoops(-1, LoopType::Yoyo);
        }
        world->StepFrames(2);
    }
    ~TweenScreen() {
        world.reset();
        ResetStatics();
    }
    std::unique_ptr<World> world;
};

// The tween pass alone (what the tween phase adds to a frame).
void BM_TweenPass100(benchmark::State& state) {
    TweenScreen screen(Draw::None);
    auto& manager = TweenManager::Current();
    for (auto _ : state) manager.Update(UpdateType::Normal, 1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["tweens"] = DOTween::TotalPlayingTweens();
}
BENCHMARK(BM_TweenPass100)->Unit(benchmark::kMicrosecond);

// A whole frame with the 100 tweens and the canvas of their images: not drawn, drawn through
// the recording renderer (the UI's own cost), and rasterized at the desktop size.
void BM_TweenFrame100(benchmark::State& state) {
    auto draw = static_cast<Draw>(state.range(0));
    TweenScreen screen(draw);
    for (auto _ : state) screen.world->Step(1.0f / 60.0f);
    state.SetLabel(draw == Draw::None ? "no renderer" : (draw == Draw::Null ? "null renderer" : "software 540x960"));
}
BENCHMARK(BM_TweenFrame100)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Churn: 100 short tweens made and killed every frame (a burst of button punches).
void BM_TweenCreateKill100(benchmark::State& state) {
    TweenScreen screen(Draw::None);
    std::vector<Transform*> targets;
    for (int i = 0; i < 100; ++i) targets.push_back(GameObject::Create(Name("t", i))->transform());
    for (auto _ : state) {
        for (auto* t : targets) DOPunchScale(t, {0.2f, 0.2f, 0}, 0.3f);
        screen.world->Step(1.0f / 60.0f);
        for (auto* t : targets) DOKill(t);
    }
}
BENCHMARK(BM_TweenCreateKill100)->Unit(benchmark::kMicrosecond);

}  // namespace
