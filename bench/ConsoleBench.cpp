// The SDK test console as ballpop --test-console runs it, drawn by the headless software
// renderer at the window's size (540x960): building its scene, its InitExtends button (the
// main thread's share; the replies come later) and an idle frame after login, with the
// entrances counting down and the notice marquee running.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "host/AppShell.h"
#include "host/AppStartup.h"
#include "host/ConsoleScene.h"
#include "sdk/Features.h"
#include "sdk/core/CoreStartup.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/notices/QzNoticeTips.h"
#include "sdk/extends/pools/QzBonusPoolEntrance.h"
#include "tests/support/RewardPages.h"
#include "tests/support/alloc/AllocationCounter.h"
#include "tools/test_console/ConsoleScene.h"
#include "tools/test_console/SDKTestConsole.h"

namespace {

using namespace engine;
namespace Qz = Zorvik::Marlo::QzSDK;
namespace QzExt = Zorvik::Marlo::QzSDKExtends;
constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<World> FreshWorld(const std::string& dir) {
    ResetStatics();
    Log::SetMinimumConsoleType(LogType::Error);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Application::SetPersistentDataPath(dir);
    Application::SetScreenSize(540, 960);
    auto world = std::make_unique<World>();
    world->Service<render::RenderSystem>().SetRenderer(std::make_unique<render::SoftwareRenderer>(540, 960));
    return world;
}

// The console scene built in a world with the reward layer's features registered (the app's
// start-up does this before): the build itself, and the build with its first frame drawn.
void BuildScene(benchmark::State& state, bool withFirstFrame) {
    const std::string dir = (std::filesystem::temp_directory_path() / "ballpop-console-bench").string();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = FreshWorld(dir);
        Qz::ConnectCoreStartup();
        Qz::RegisterFeatures();
        state.ResumeTiming();
        SDKTestConsole* console = test_console::BuildConsoleScene();
        if (withFirstFrame) world->Step(kFrame);
        benchmark::DoNotOptimize(console);
        state.PauseTiming();
        world.reset();
        ResetStatics();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
void BM_ConsoleBuild(benchmark::State& state) { BuildScene(state, false); }
void BM_ConsoleBuild_FirstFrame(benchmark::State& state) { BuildScene(state, true); }
BENCHMARK(BM_ConsoleBuild)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ConsoleBuild_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

// The app with the console, logged in through its SDKInit button against the embedded server,
// the start-up fetches done and the pop-ups of the login closed.
class ConsoleRun {
public:
    ConsoleRun() {
        dir_ = (std::filesystem::temp_directory_path() / "ballpop-console-run-bench").string();
        world_ = FreshWorld(dir_);
        host::AppOptions options;
        options.headless = true;
        options.dataDir = dir_;
        options.seed = 7;
        options.testConsole = true;
        startup_ = host::BuildConsoleScene(options);
        console_ = GameObject::Find(SDKTestConsole::kSceneName)->GetComponent<SDKTestConsole>();
        world_->Step(kFrame);
        console_->SDKInit();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!startup_->started() && std::chrono::steady_clock::now() < deadline) world_->Step(kFrame);
        ok_ = startup_->state() == AppStartup::State::LoggedIn;
        Settle();
        ClosePages();
        world_->StepSeconds(1, kFrame);
    }
    ~ConsoleRun() {
        world_.reset();
        startup_.reset();
        ResetStatics();
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return ok_; }
    World& world() { return *world_; }
    SDKTestConsole& console() { return *console_; }

    // Steps until the requests in flight have answered (real time passes for the server).
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            world_->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    static void ClosePages() { engine::test::CloseRewardPages(); }

private:
    std::string dir_;
    std::unique_ptr<World> world_;
    std::unique_ptr<AppStartup> startup_;
    SDKTestConsole* console_ = nullptr;
    bool ok_ = false;
};

void ReportAllocations(benchmark::State& state, const alloc::Counts& total) {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(total.allocations), benchmark::Counter::kAvgIterations);
}

// The InitExtends button's main-thread work: the entrances flushed and their requests started,
// the sign-in asked. Between presses the replies arrive untimed.
void BM_ConsoleInitExtends(benchmark::State& state) {
    ConsoleRun run;
    if (!run.ok()) {
        state.SkipWithError("the console did not log in");
        return;
    }
    alloc::Counts total;
    for (auto _ : state) {
        alloc::Scope scope;
        run.console().InitExtends();
        auto part = scope.Read();
        total.allocations += part.allocations;
        state.PauseTiming();
        run.Settle();
        ConsoleRun::ClosePages();
        run.world().Step(kFrame);
        state.ResumeTiming();
    }
    ReportAllocations(state, total);
}
BENCHMARK(BM_ConsoleInitExtends)->Unit(benchmark::kMicrosecond)->Iterations(40);

// An idle frame of the logged-in console: the bonus pool's and daily bonus's countdowns
// ticking and the notice marquee crossing its strip.
void BM_ConsoleIdleFrame(benchmark::State& state) {
    ConsoleRun run;
    if (!run.ok()) {
        state.SkipWithError("the console did not log in");
        return;
    }
    auto* marquee = QzExt::QzNoticeTips::Instance();
    if (marquee && !marquee->running()) marquee->Init("Welcome to the reward layer test console", 8);
    run.world().StepSeconds(0.5, kFrame);
    if (!marquee || !marquee->running()) {
        state.SkipWithError("the notice marquee is not running");
        return;
    }
    auto* pool = run.console().BonusPoolEntrance.get();
    if (!pool || !pool->gameObject()->activeInHierarchy()) {
        state.SkipWithError("the bonus pool's entrance is not shown");
        return;
    }
    alloc::Counts total;
    for (auto _ : state) {
        alloc::Scope scope;
        run.world().Step(kFrame);
        auto part = scope.Read();
        total.allocations += part.allocations;
    }
    ReportAllocations(state, total);
    state.counters["marquee_running"] = marquee->running() ? 1 : 0;
}
BENCHMARK(BM_ConsoleIdleFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
