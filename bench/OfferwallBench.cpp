// The offerwall: ordering a large wall, building and refreshing 100 rows, decoding a
// 100-frame GIF (once per URL), and a frame of the open wall (100 rows, two GIFs playing)
// drawn by the software renderer at the window's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/HeadlessWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/GifAnimation.h"
#include "engine/ui/GifPlayer.h"
#include "foundation/PathUtil.h"
#include "foundation/RemoteLoader.h"
#include "sdk/extends/offerwall/QzIntegralWallModel.h"
#include "sdk/extends/offerwall/QzIntegralWallView.h"
#include "tests/support/GifWriter.h"

namespace {

namespace Ext = Zorvik::Marlo::QzSDKExtends;

// Builds a wall whose values all come from the loop counters, so runs can be compared. The
// defaults leave out promotion images. Zero apps is allowed: the app loop, with its modulo by
// apps, does not run, and the promotion loop divides by apps + 5.
Ext::QzIntegralWallConfig Wall(int apps, int promotions, const std::string& gifUrl = "") {
    Ext::QzIntegralWallConfig config;
    config.weight = 2;
    config.rewardType = 1;
    config.amount = 1.5;
    config.minAmount = 1;
    for (int i = 0; i < apps; ++i) {
        Ext::QzIntegralItem app;
        app.prdId = "app" + std::to_string(i);
        // Shuffles the positions so that ordering has real work: with 200 apps, items 0, 1, 2 get
        // 0, 119, 38. 7919 shares no factor with 100 or 200, so at those sizes no two apps get the
        // same index.
        app.index = (i * 7919) % apps;
        app.invitedType = i % 3;
        // The list must exist before the loop below pushes into it through the arrow.
        app.tasks.emplace();
        for (int t = 0; t < 3; ++t) {
            Ext::QzIntegralItemTask task;
            // Ids stay unique across apps while an app has at most ten tasks: app 7 gets 70, 71
            // and 72.
            task.id = i * 10 + t;
            task.gameCode = t == 0 ? "install" : "level";
            task.title = "Task " + std::to_string(t);
            task.levels = 5;
            // Runs from 0 to 5 against five levels, so the wall mixes untouched, partly done and
            // finished tasks. App 4 gets 4, 5 and 0.
            task.currentLevel = (i + t) % 6;
            task.amount = 0.25;
            app.tasks->push_back(task);
        }
        // Must come before the move below, which may empty app.prdId. A quarter of the apps get an
        // entry, and some entries are zero: app 4 gets 4, app 8 gets 3, app 20 gets 0.
        if (i % 4 == 0) config.prdIdAdNumMap[app.prdId] = i % 5;
        config.withdrawItems.push_back(std::move(app));
    }
    for (int i = 0; i < promotions; ++i) {
        Ext::QzOtherItem other;
        // Shares the number range of the app indexes, so promotions land on positions that apps
        // hold too: with 200 apps, promotion 1 gets 13 and promotion 16 gets 208 % 205 = 3.
        other.index = (i * 13) % (apps + 5);
        other.type = "Larkwood";
        other.url = "https://example.com/p?campaign=c" + std::to_string(i);
        // At most the first two promotions carry an image, named by the prefix, their number and
        // ".gif". The frame benchmark writes its cached files under the same names, so both must
        // change together.
        other.image = i < 2 && !gifUrl.empty() ? gifUrl + std::to_string(i) + ".gif" : "";
        config.otherCoinWallItems.push_back(std::move(other));
    }
    return config;
}

void BM_OfferwallOrder200Apps50Promotions(benchmark::State& state) {
    const Ext::QzIntegralWallConfig wall = Wall(200, 50);
    Zorvik::Marlo::QzSDK::OKSpinPlacement placement;
    placement.Placement = "wall";
    placement.isShow = 1;
    placement.image = "okspin.png";
    placement.index = 3;
    size_t entries = 0;
    for (auto _ : state) {
        // Copying 200 apps with their task lists would otherwise be timed along with the ordering.
        state.PauseTiming();
        Ext::QzIntegralWallConfig config = wall;  // each reply is fresh: weights never add up
        state.ResumeTiming();
        auto ordered = Ext::QzIntegralWallModel::Order(config, placement, [](const std::string&) { return true; });
        entries = ordered.size();
        benchmark::DoNotOptimize(ordered.data());
    }
    state.counters["entries"] = static_cast<double>(entries);
    // 200 apps, 50 promotions and the one placement make 251. The filter accepts everything, so a
    // smaller number means that entries were dropped.
    if (entries != 251) state.SkipWithError("the order lost entries");
}
BENCHMARK(BM_OfferwallOrder200Apps50Promotions)->Unit(benchmark::kMicrosecond);

// The page with `apps` rows (their icons without links) in a headless world.
struct WallPage {
    // Fills the shared model and keeps nothing in the object itself, so it has to run before a
    // page is built or updated from that model. A later WallPage replaces the data of an earlier
    // one.
    explicit WallPage(int apps, int promotions = 0, const std::string& gifUrl = "") {
        auto& model = Ext::QzIntegralWallModel::Instance();
        model.integralWallConfig = Wall(apps, promotions, gifUrl);
        model.commonData = Ext::QzIntegralWallModel::Order(*model.integralWallConfig, std::nullopt, nullptr);
    }
    // One child of the content is not counted as a row, so 100 rows mean 101 children. A null page
    // or content gives 0, which the callers' check for 100 then reports as an error.
    static size_t Rows(Ext::QzIntegralWallView* page) {
        return page && page->GameItemContent ? static_cast<size_t>(page->GameItemContent->childCount() - 1) : 0;
    }
};

void BM_OfferwallBuild100Rows(benchmark::State& state) {
    bench::HeadlessWorld headless;
    WallPage wall(100);
    size_t rows = 0;
    for (auto _ : state) {
        engine::GameObject* root = engine::Instantiate(Ext::QzIntegralWallView::BuildTemplate, nullptr, false, "Wall");
        auto* page = root->GetComponent<Ext::QzIntegralWallView>();
        page->UpdateGames(false);
        rows = WallPage::Rows(page);
        state.PauseTiming();
        // Destroys the page at once, with no frame stepped, so pages do not pile up from one
        // iteration to the next. The cost stays outside the measured time.
        engine::DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    if (rows != 100) state.SkipWithError("the page did not build its rows");
}
BENCHMARK(BM_OfferwallBuild100Rows)->Unit(benchmark::kMillisecond);

void BM_OfferwallRefresh100Rows(benchmark::State& state) {
    bench::HeadlessWorld headless;
    WallPage wall(100);
    engine::GameObject* root = engine::Instantiate(Ext::QzIntegralWallView::BuildTemplate, nullptr, false, "Wall");
    auto* page = root->GetComponent<Ext::QzIntegralWallView>();
    // Lets the new page pass its first frame before timing, so the loop measures refreshes of a
    // page that already stands.
    headless.Step();
    for (auto _ : state) {
        page->UpdateGames(true);
        // A refresh is followed by frames: the replaced lines go there.
        state.PauseTiming();
        headless.Step();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(WallPage::Rows(page));
    if (WallPage::Rows(page) != 100) state.SkipWithError("the refresh lost rows");
}
BENCHMARK(BM_OfferwallRefresh100Rows)->Unit(benchmark::kMillisecond);

void BM_GifDecode100Frames256(benchmark::State& state) {
    // Encoded once, before the loop, so only the decoding is timed.
    const std::string bytes = engine::test::MakeGif(256, 256, 100, 4);
    size_t frames = 0;
    for (auto _ : state) {
        auto gif = engine::render::GifAnimation::FromBytes(bytes);
        // A failed decode counts as 0 frames, so it ends in the error below instead of passing as
        // a very fast run.
        frames = gif ? gif->frames().size() : 0;
        benchmark::DoNotOptimize(gif.get());
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    if (frames != 100) state.SkipWithError("frames lost");
}
BENCHMARK(BM_GifDecode100Frames256)->Unit(benchmark::kMillisecond);

// A frame of the open wall: 100 rows, two GIF offers playing (their bytes in the disk cache,
// decoded once), the software renderer at 540 x 960.
void BM_OfferwallFrame100Rows2Gifs(benchmark::State& state) {
    bench::HeadlessWorld headless;
    std::string dir = (std::filesystem::temp_directory_path() / "ballpop-bench-offerwall").string();
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir);
    const std::string base = "https://cdn.example/promo";
    for (int i = 0; i < 2; ++i) {
        // Stores each GIF where the loader's save path for its URL points. The stream closes at
        // the end of each pass, so the bytes are on disk before the page is built.
        std::ofstream out(PathUtil::GetSavePath(base + std::to_string(i) + ".gif"), std::ios::binary);
        out << engine::test::MakeGif(256, 256, 20, 5);
    }
    WallPage wall(100, 2, base);
    engine::GameObject* root = engine::Instantiate(Ext::QzIntegralWallView::BuildTemplate, nullptr, false, "Wall");
    auto* page = root->GetComponent<Ext::QzIntegralWallView>();
    int playing = 0;
    // Steps until both GIFs play, so that loading stays out of the timed loop. The limit of 600
    // frames makes a GIF that never starts end in an error, not a hang.
    for (int i = 0; i < 600 && playing < 2; ++i) {
        headless.Step();
        // Counted afresh each frame; otherwise one GIF playing for two frames would pass as two.
        playing = 0;
        for (auto* player : engine::FindObjectsOfType<engine::ui::GifPlayer>())
            if (player->isPlaying()) ++playing;
    }
    for (auto _ : state) headless.Step();
    state.counters["rows"] = static_cast<double>(WallPage::Rows(page));
    state.counters["gifs_playing"] = playing;
    state.SetLabel("software renderer 540x960");
    // Marks the run as failed but does not return, so the folder is still removed below.
    if (playing != 2) state.SkipWithError("the GIF offers do not play");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OfferwallFrame100Rows2Gifs)->Unit(benchmark::kMillisecond);

}  // namespace
