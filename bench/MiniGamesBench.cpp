// The mini-games as the player meets them: one drag event on a 512 × 512 scratch cover (brush
// 50, twelve stamps), one card drawing, three slot reels scrolling one frame, and the scratch
// page's frame while the player rubs it (software renderer at the window's size).
#include "bench/HeadlessWorld.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/BenchMemory.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TestInput.h"
#include "sdk/Features.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/rewards/scratch/CardItem.h"
#include "sdk/rewards/scratch/CardLayout.h"
#include "sdk/rewards/scratch/EraseMask.h"
#include "sdk/rewards/scratch/QzScratcherView.h"
#include "sdk/rewards/scratch/ScratcherCard.h"
#include "sdk/rewards/slot/ScrollMachine.h"
#include "sdk/rewards/slot/SlotModel.h"

namespace {

namespace QzSDK = Zorvik::Marlo::QzSDK;

// The mini-game pieces need no page wiring.
struct BenchWorld : bench::HeadlessWorld {
    BenchWorld() : HeadlessWorld(false) {}
};

// One drag event of 130 units (ten curve segments: the pointer and eleven curve points).
void BM_ScratchDragEvent(benchmark::State& state) {
    BenchWorld bench;
    auto* go = engine::GameObject::Create("Mask");
    auto* mask = go->AddComponent<QzSDK::EraseMask>();
    mask->EraseInit(engine::render::Texture::Create(512, 512, {0.7f, 0.7f, 0.7f, 1}));
    // Local stamps stand for screen points one to one.
    float x = -180;
    float dir = 130;
    mask->twoPoints = true;
    mask->lastPos = {x, 0};
    mask->penultPos = {x - 10, 0};
    auto stampsBefore = mask->MyTex->version();
    int events = 0;
    for (auto _ : state) {
        if (x + dir > 200 || x + dir < -200) dir = -dir;
        x += dir;
        // The mask's drag step without the screen mapping: stamp, curve, stamps.
        float d = engine::Vector2::Distance(mask->lastPos, {x, 0});
        mask->StampLocal(x, 0);
        for (const auto& p : QzSDK::EraseMask::Beizier(mask->penultPos, mask->lastPos, {x, 0}, mask->SegmentsFor(d)))
            mask->StampLocal(p.x, p.y);
        mask->penultPos = mask->lastPos;
        mask->lastPos = {x, 0};
        ++events;
    }
    state.counters["stamps_per_event"] =
        static_cast<double>(mask->MyTex->version() - stampsBefore) / static_cast<double>(std::max(events, 1));
    state.SetLabel("512x512 cover, brush 50");
}
BENCHMARK(BM_ScratchDragEvent)->Unit(benchmark::kMicrosecond);

void BM_CardDrawing(benchmark::State& state) {
    BenchWorld bench;
    auto* root = engine::GameObject::Create("Grid");
    auto* layout = root->AddComponent<QzSDK::CardLayout>();
    layout->grayMat = engine::ui::Material::Grayscale();
    for (int i = 0; i < 8; ++i) layout->randomImages.push_back(engine::render::SpriteFactory::White());
    for (int i = 0; i < 9; ++i) {
        auto* cell = root->AddChild("Cell" + std::to_string(i));
        auto* item = cell->AddComponent<QzSDK::CardItem>();
        cell->AddChild(QzSDK::CardItem::kIconName)->AddComponent<engine::ui::Image>();
        layout->items.push_back(engine::Ref<QzSDK::CardItem>(item));
    }
    int award = 0;
    for (auto _ : state) {
        layout->Layout(award);
        award = (award + 1) % 8;
    }
    state.SetLabel("9 cells, 8 pictures");
}
BENCHMARK(BM_CardDrawing)->Unit(benchmark::kMicrosecond);

void BM_ThreeReelsScrollFrame(benchmark::State& state) {
    BenchWorld bench;
    QzSDK::SlotModel::Instance().BuildAwards();
    auto* root = engine::GameObject::CreateUI("Reels");
    std::vector<QzSDK::ScrollMachine*> reels;
    for (int i = 0; i < 3; ++i) {
        auto* reel = root->AddChild("Reel")->AddComponent<QzSDK::ScrollMachine>();
        reel->matchineItem = [](engine::GameObject& item) { item.AddComponent<engine::ui::Image>(); };
        reel->curve = engine::ui::AnimationCurve::EaseInOut(0, 0, 1, 1);
        reel->Layout(i + 1);
        reel->stopId = 5;
        reel->runDis = reel->GetTotalDis();
        reel->SetItemStartPos();
        reels.push_back(reel);
    }
    float share = 0;
    for (auto _ : state) {
        share += 1.0f / 240;
        if (share > 1) share = 0;
        for (auto* reel : reels) reel->SetPosition(share);
    }
    state.SetLabel("9 pictures a reel");
}
BENCHMARK(BM_ThreeReelsScrollFrame)->Unit(benchmark::kMicrosecond);

// The scratch page open and unlocked, one drag event a frame: the frame's update (input,
// mask, check, layout) without the raster, and with it at 540 × 960.
void ScratchPageFrame(benchmark::State& state, bool render) {
    BenchWorld bench;
    if (!render) bench.world->Service<engine::render::RenderSystem>().SetRenderer(nullptr);
    QzSDK::SDKUIManager::ConnectStartup();
    QzSDK::RegisterFeatures();
    engine::test::EnsureEventSystem();
    // First launch: the template (eight covers and pictures made), its layout and first frame.
    auto start = std::chrono::steady_clock::now();
    auto* go = engine::Instantiate(QzSDK::QzScratcherView::kTemplatePath);
    bench.Step();
    const double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    auto* page = go->GetComponent<QzSDK::QzScratcherView>();
    auto* mask = page->currentCard->scratchers.get();
    mask->isLock = false;
    // Rubbing never ends the card during the run.
    mask->rate = 101;
    auto screen = [&](float x) {
        return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr,
                                                                    mask->transform()->TransformPoint({x, 0, 0}));
    };
    float x = -300, dir = 40;
    engine::test::PointerDown(screen(x));
    bench.Step();
    for (auto _ : state) {
        if (x + dir > 300 || x + dir < -300) dir = -dir;
        x += dir;
        engine::test::PointerMove(screen(x));
        bench.Step();
    }
    state.counters["rss_KiB"] = bench::ResidentKiB();
    state.counters["first_open_ms"] = firstMs;
}
void BM_ScratchPageFrameRenderAside(benchmark::State& state) {
    ScratchPageFrame(state, false);
    state.SetLabel("update only");
}
void BM_ScratchPageFrameSoftware(benchmark::State& state) {
    ScratchPageFrame(state, true);
    state.SetLabel("software renderer 540x960");
}
BENCHMARK(BM_ScratchPageFrameRenderAside)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScratchPageFrameSoftware)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
