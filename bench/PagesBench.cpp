// The reward pages: a reward page opened and destroyed through the UI manager, again and again
// (its cost and whether memory settles), and the scroll grid over a long list scrolled frame
// by frame (its cost and how many cells it keeps). Drawn by the recording renderer at the
// desktop size, so the figures are the pages' own cost without rasterization.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

#include "bench/BenchMemory.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "sdk/core/pages/QzScrollGridCell.h"
#include "sdk/core/pages/QzScrollGridVertical.h"
#include "sdk/core/pages/QzView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/pages/SDKViewLifeListener.h"

namespace {

namespace QzSDK = Zorvik::Marlo::QzSDK;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using QzSDK::QzViewLayout;

constexpr const char* kRewardPagePath = "Bench/RewardPage";
constexpr QzSDK::SceneType kRewardPageType = QzSDK::SceneType::PopupBox;

class BenchRewardPage : public QzSDK::QzView {};

// Counts the life calls a page's caller hears.
class CountingListener : public QzSDK::SDKViewLifeListener {
public:
    void OnShow() override { ++shows; }
    void OnOpen() override { ++opens; }
    void OnFail(const std::string&) override { ++fails; }
    void OnHide() override {}
    void OnDestroy() override { ++destroys; }
    long shows = 0, opens = 0, fails = 0, destroys = 0;
};

// A reward box as the reward layer lays one out: a dimming cover, a panel with a title, the
// reward amount, an icon, a claim button and a close button.
void BuildRewardPage(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    root.AddComponent<BenchRewardPage>()->sceneType = kRewardPageType;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    auto* panel = QzViewLayout::Panel(&root, "Panel", {860, 1000}, {0, 0}, QzViewLayout::kPanel, 48)->gameObject();
    QzViewLayout::Label(panel, "Title", "Lucky reward!", 64, QzViewLayout::kAccent, {760, 100}, {0, 400});
    QzViewLayout::Panel(panel, "Icon", {260, 260}, {0, 140}, QzViewLayout::kAccent, 130);
    QzViewLayout::Label(panel, "Amount", "+ 1,250 coins", 56, QzViewLayout::kText, {760, 90}, {0, -80});
    auto* claim = QzViewLayout::Panel(panel, "Claim", {560, 150}, {0, -300}, QzViewLayout::kAccent, 75);
    claim->gameObject()->AddComponent<engine::ui::Button>();
    QzViewLayout::Label(claim->gameObject(), "Label", "Claim x2", 52, QzViewLayout::kPanel, {520, 130});
    auto* close = QzViewLayout::Panel(panel, "Close", {100, 100}, {380, 460}, QzViewLayout::kTextSoft, 50);
    close->gameObject()->AddComponent<engine::ui::Button>();
    QzViewLayout::Label(close->gameObject(), "Label", "X", 48, QzViewLayout::kPanel, {90, 90});
}

// A fresh world at the reference screen with the recording renderer and the UI manager's
// table holding the reward page. No native host is installed: reports and banner calls take
// the desktop fallback, which answers at once.
struct PagesWorld {
    PagesWorld() {
        engine::ResetStatics();
        engine::Log::SetConsoleOutput(false);
        engine::Application::SetScreenSize(1080, 1920);
        world = std::make_unique<engine::World>();
        world->Service<engine::render::RenderSystem>().SetRenderer(std::make_unique<engine::render::NullRenderer>(540, 960));
        engine::Resources::RegisterTemplate(kRewardPagePath, BuildRewardPage);
        QzSDK::SDKResConfig config;
        config.uiConfig.push_back({kRewardPageType, kRewardPagePath, "Default", QzSDK::ShowType::Free});
        QzSDK::SDKResConfig::SetInstance(config);
    }
    ~PagesWorld() {
        world.reset();
        engine::ResetStatics();
    }
    void Step() { world->Step(1.0f / 60.0f); }

    std::unique_ptr<engine::World> world;
};

// One cycle: open the page, let it stand for one frame (laid out and drawn), destroy it; the
// next frame frees it. Run for exactly 1,000 cycles, after a warm-up cycle that opens the
// fonts and fills the caches; the resident size is read after cycle 10 and after the last.
void BM_PagesRewardPageOpenDestroy(benchmark::State& state) {
    PagesWorld pages;
    auto& ui = QzSDK::SDKUIManager::Instance();
    auto listener = std::make_shared<CountingListener>();
    auto cycle = [&] {
        ui.ShowView(kRewardPageType, listener);
        pages.Step();
        ui.DestroyView(kRewardPageType);
    };
    cycle();
    pages.Step();
    *listener = CountingListener();

    long cycles = 0;
    double rssAfter10 = 0;
    for (auto _ : state) {
        cycle();
        if (++cycles == 10) {
            state.PauseTiming();
            pages.Step();  // the tenth page freed before reading
            rssAfter10 = bench::ResidentKiB();
            state.ResumeTiming();
        }
    }
    pages.Step();
    double rssAfterAll = bench::ResidentKiB();

    state.counters["rss_after_10_KiB"] = rssAfter10;
    state.counters["rss_after_all_KiB"] = rssAfterAll;
    state.counters["rss_growth_KiB"] = rssAfterAll - rssAfter10;
    state.counters["pages_left"] = ui.GetView(kRewardPageType) ? 1 : 0;
    state.counters["roots_left"] = static_cast<double>(pages.world->roots().size());
    // Every cycle must have shown, opened and destroyed the page once, and failed never.
    state.counters["life_calls_off"] = static_cast<double>(std::labs(listener->shows - cycles) +
                                                           std::labs(listener->opens - cycles) +
                                                           std::labs(listener->destroys - cycles) + listener->fails);
    state.SetLabel("null renderer, per open+destroy (one frame shown)");
}
BENCHMARK(BM_PagesRewardPageOpenDestroy)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// A withdrawal-record style list: 20,000 items in two columns (10,000 rows) in a grid that
// fills a page, scrolled every frame by half a row (a steady fling of 6,000 units a second),
// from the top to the bottom of the list in 20,000 frames. One iteration is one frame: the
// scroll, the recycling and the fills, the page's layout and its draw.
void BM_PagesScrollGrid10000Rows(benchmark::State& state) {
    constexpr int kColumns = 2, kRows = 10000;
    constexpr float kStep = 100.0f;
    PagesWorld pages;
    auto* page = GameObject::CreateUI("RecordsPage");
    QzViewLayout::PageCanvas(*page);
    auto* gridObject = GameObject::CreateUI("Records", page->transform());
    gridObject->rectTransform()->SetSizeDelta({960, 1500});
    gridObject->AddComponent<engine::ui::ScrollRect>();
    auto* grid = gridObject->AddComponent<QzSDK::QzScrollGridVertical>();
    grid->spacing = 10;
    grid->bottom = 40;
    grid->tempCell = [](GameObject& root) {
        root.rectTransform()->SetSizeDelta({460, 190});
        root.AddComponent<engine::ui::Image>()->SetColor(Color::FromRGB(0x24304F));
        QzViewLayout::Label(&root, "Amount", "", 40, QzViewLayout::kText, {420, 70}, {0, 35});
        QzViewLayout::Label(&root, "Date", "", 30, QzViewLayout::kTextSoft, {420, 60}, {0, -45});
    };
    long fills = 0;
    grid->AddCellListener([&fills](QzSDK::QzScrollGridCell& cell) {
        ++fills;
        GameObject* go = cell.gameObject();
        go->FindChild("Amount")->GetComponent<engine::ui::Text>()->SetText(fmt::format("${}.50", cell.index() % 997));
        go->FindChild("Date")->GetComponent<engine::ui::Text>()->SetText(fmt::format("Record {}", cell.index()));
    });
    grid->SetCellCount(kColumns * kRows);
    for (int i = 0; i < 3; ++i) pages.Step();

    auto* content = grid->content();
    const float scrollRange = content->rect().height - grid->viewport()->rect().height;
    float direction = 1;
    long frames = 0;
    fills = 0;
    double maxTop = 0;
    for (auto _ : state) {
        // How far the list is scrolled: the content's upper edge above the window's top.
        float top = content->offsetMax().y;
        float next = top + direction * kStep;
        if (next > scrollRange || next < 0) {
            direction = -direction;
            next = top + direction * kStep;
        }
        Vector2 p = content->anchoredPosition();
        content->SetAnchoredPosition({p.x, p.y + (next - top)});
        pages.Step();
        ++frames;
        if (next > maxTop) maxTop = next;
    }

    int madeCells = static_cast<int>(grid->cellList().size());
    int expected = (grid->row() + 1) * grid->col();
    // Cells that exist under the content: the grid must not make any outside its list.
    int contentChildren = content->gameObject()->transform()->childCount();
    state.counters["cells"] = madeCells;
    state.counters["cells_expected"] = expected;
    state.counters["content_children"] = contentChildren;
    state.counters["rows_scrolled"] = maxTop / grid->cellHeight();
    state.counters["fills_per_frame"] = frames ? static_cast<double>(fills) / static_cast<double>(frames) : 0;
    state.SetLabel(fmt::format("null renderer, 960x1500 window, {} x {} cells, per frame", grid->col(), grid->row() + 1));
}
BENCHMARK(BM_PagesScrollGrid10000Rows)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
