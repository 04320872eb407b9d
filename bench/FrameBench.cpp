// The app's real frames as the player's machine runs them: the desktop app's game scene (the
// embedded reward server, the desktop host, the game logging in from its loading screen) drawn
// by the headless software renderer at the window's size, 540x960. Each benchmark reports the
// time of a frame and, through the counting allocator linked into this program, the heap
// allocations the main thread made per frame.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/AppSession.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TestInput.h"
#include "foundation/GuideMask.h"
#include "game/Ball.h"
#include "game/GameUtil.h"
#include "game/PanelLoading.h"
#include "game/PanelGame.h"
#include "game/PanelGuide.h"
#include "game/PanelMain.h"
#include "game/PlayerData.h"
#include "host/AppStartup.h"
#include "host/GameScene.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/rewards/boxes/QzPopupBoxView.h"
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"
#include "tests/support/alloc/AllocationCounter.h"

namespace {

using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

// The app up to its main screen (a first launch or a player past the guide), run on to frame
// 700, where the figures start.
class AppRun : public bench::AppSession {
public:
    explicit AppRun(bool firstLaunch) : AppSession(firstLaunch, 700) {}

    // The start button tapped, the level intro passed and its guide screen (if any) closed.
    bool StartLevel() {
        if (!PanelMain::I()) return false;
        test::Tap(PanelMain::I()->BtnStart->gameObject());
        world().StepSeconds(2.1);
        if (PanelGuide::IsShown()) test::Tap(PanelGuide::I()->close->gameObject());
        world().StepSeconds(1);
        return PanelGame::IsShown() && !PanelGame::I()->mLeftBalls.empty();
    }
};

// Per frame: the allocations the main thread made and the bytes asked for.
void ReportAllocations(benchmark::State& state, const alloc::Counts& total) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(total.allocations), benchmark::Counter::kAvgIterations);
    state.counters["KiB_per_frame"] =
        benchmark::Counter(static_cast<double>(total.bytes) / 1024.0, benchmark::Counter::kAvgIterations);
}

void Add(alloc::Counts& total, const alloc::Counts& part) {
    total.allocations += part.allocations;
    total.bytes += part.bytes;
}

// Frames with nothing to do: the main screen waiting for the player, or a level at rest.
void IdleFrames(benchmark::State& state, AppRun& app) {
    alloc::Counts total;
    for (auto _ : state) {
        alloc::Scope scope;
        app.world().Step(kFrame);
        Add(total, scope.Read());
    }
    ReportAllocations(state, total);
}

void MainScreenIdle(benchmark::State& state, bool firstLaunch) {
    AppRun app(firstLaunch);
    if (!app.ok()) {
        state.SkipWithError("the app did not reach its main screen");
        return;
    }
    IdleFrames(state, app);
}
void BM_MainScreenIdle_Returning(benchmark::State& state) { MainScreenIdle(state, false); }
void BM_MainScreenIdle_FirstLaunch(benchmark::State& state) { MainScreenIdle(state, true); }
BENCHMARK(BM_MainScreenIdle_Returning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenIdle_FirstLaunch)->Unit(benchmark::kMillisecond);

void BM_LevelAtRest(benchmark::State& state) {
    AppRun app(false);
    if (!app.ok() || !app.StartLevel()) {
        state.SkipWithError("the level did not start");
        return;
    }
    // At rest: past the level's first end-of-level check, which builds the neighbour table
    // once; the checks every two seconds after it are part of every idle frame's work.
    app.world().StepSeconds(PanelGame::kFirstCheckDelay);
    IdleFrames(state, app);
}
BENCHMARK(BM_LevelAtRest)->Unit(benchmark::kMillisecond);

// What a player does when something lies over the board: follows a guide's spotlight (taps
// its target) and closes the page in the way by its close or no-thanks button. False when the
// way stays blocked.
bool GuideUp() {
    GameUtil* util = GameUtil::Instance.get();
    return util && util->guideMask && util->guideMask->gameObject()->activeInHierarchy() && util->guideMask->target;
}

// What a tap at the ball's centre would reach first.
GameObject* TopAt(GameObject* ball) {
    auto hits = ui::EventSystem::Raycast(test::ScreenCenterOf(ball));
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

bool Reachable(GameObject* ball) {
    if (GuideUp()) return false;
    GameObject* top = TopAt(ball);
    return top && (top == ball || top->transform()->IsChildOf(ball->transform()));
}

bool ClearTheWay(World& world, GameObject* ball) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (GuideUp()) {
            test::Tap(GameUtil::Instance->guideMask->target->gameObject());
            world.StepSeconds(1.5);
            continue;
        }
        if (Reachable(ball)) return true;
        // A forced guide leaves one button to tap: the player taps it.
        if (auto* guide = FindObjectOfType<Zorvik::Marlo::QzSDK::QzGuideView_ButtonClick>();
            guide && guide->isForce && guide->guideButton) {
            test::Tap(guide->guideButton->gameObject());
            world.StepSeconds(1.5);
            continue;
        }
        GameObject* top = TopAt(ball);
        if (!top) return false;
        // The page the top graphic belongs to: the child of a root (the UI roots hold the pages).
        Transform* page = top->transform();
        while (page->parent() && page->parent()->parent()) page = page->parent();
        ui::Button* close = nullptr;
        for (auto* button : page->GetComponentsInChildren<ui::Button>()) {
            std::string name = button->gameObject()->name;
            for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            bool closes = name.find("close") != std::string::npos || name.find("thanks") != std::string::npos ||
                          name.find("back") != std::string::npos || name.find("leave") != std::string::npos;
            if (closes && button->IsInteractable()) {
                close = button;
                break;
            }
        }
        // A guide over a page has no close button: a tap on it ends it.
        test::Tap(close ? close->gameObject() : top);
        world.StepSeconds(1.5);
    }
    return false;
}

// A level being played: a ball with a partner pressed every 6 frames and released on the next,
// through the pointer input as a player's tap (erase effects, sounds, score labels and count-ups
// in flight, colliders growing); the board is dealt again, outside the timing, when it runs low.
// Pages and guides that come over the board (the pop-up box, the first launch's spotlights)
// are dealt with outside the timing as a player would; the run fails when taps stop erasing.
void LevelPlayed(benchmark::State& state, bool firstLaunch) {
    AppRun app(firstLaunch);
    if (!app.ok() || !app.StartLevel()) {
        state.SkipWithError("the level did not start");
        return;
    }
    PanelGame* game = PanelGame::I();
    alloc::Counts total;
    std::vector<Ball*> group;
    Vector2 pressed;
    bool dealAgain = false;
    int frame = 0;
    size_t ballsBeforeTap = 0;
    long taps = 0, erasingTaps = 0, cleared = 0;
    int missedInARow = 0;
    long erasingAtLastDeal = 0;
    int dealsWithoutErasing = 0;
    for (auto _ : state) {
        ++frame;
        if (frame % 6 == 0) {
            state.PauseTiming();  // picking the ball is the player's part, not the frame's
            dealAgain = true;
            // The first ball with a partner that a tap reaches (a small box may float over
            // some); when a page covers them all, the player closes it first.
            Ball* target = nullptr;
            std::vector<Ball*> covered;
            for (int pass = 0; pass < 2 && !target; ++pass) {
                covered.clear();
                for (Ball* ball : engine::Live(game->mLeftBalls)) {
                    group.clear();
                    ball->CollectGroup(ball->transform(), group);
                    if (group.size() < 2) continue;
                    if (Reachable(ball->gameObject())) {
                        target = ball;
                        break;
                    }
                    covered.push_back(ball);
                }
                if (target || covered.empty()) break;
                ++cleared;
                // Balls under a small floating box alone are left be: the board is dealt again.
                bool opened = false;
                for (Ball* ball : covered)
                    if ((opened = ClearTheWay(app.world(), ball->gameObject()))) break;
                if (!opened) break;
            }
            if (target) {
                pressed = test::ScreenCenterOf(target->gameObject());
                ballsBeforeTap = game->mLeftBalls.size();
                test::PointerDown(pressed);
                ++taps;
                dealAgain = false;
            }
            state.ResumeTiming();
        } else if (frame % 6 == 1 && frame > 1) {
            test::PointerUp(pressed);
        } else if (frame % 6 == 3 && ballsBeforeTap > 0) {
            state.PauseTiming();
            if (game->mLeftBalls.size() < ballsBeforeTap) {
                ++erasingTaps;
                missedInARow = 0;
            } else if (++missedInARow >= 3) {
                state.SkipWithError("taps stopped erasing balls");
                return;
            }
            ballsBeforeTap = 0;
            state.ResumeTiming();
        }
        alloc::Scope scope;
        app.world().Step(kFrame);
        Add(total, scope.Read());
        if (dealAgain || game->levelEnded) {
            dealAgain = false;
            state.PauseTiming();
            // A board dealt again without a tap erasing since the last one: play has stopped.
            if (erasingTaps == erasingAtLastDeal && ++dealsWithoutErasing >= 3) {
                state.SkipWithError("taps stopped erasing balls");
                return;
            }
            if (erasingTaps != erasingAtLastDeal) dealsWithoutErasing = 0;
            erasingAtLastDeal = erasingTaps;
            app.world().StepSeconds(3);
            game->StartGame();
            app.world().StepSeconds(2);
            state.ResumeTiming();
        }
    }
    ReportAllocations(state, total);
    state.counters["taps"] = static_cast<double>(taps);
    state.counters["erasing_taps"] = static_cast<double>(erasingTaps);
    state.counters["ways_cleared"] = static_cast<double>(cleared);
}
// The pop-up box over the main screen, the whole frame: the box standing still, or in its
// shake (turned a few degrees each frame, as its idle clip turns it). The clip is stopped so
// both draw the same page; the shaking one checks the box is turned, and times as many still
// frames in the same run, alternating with shaking ones: `vs_still` is how much longer a
// shaking frame takes.
void PopupBoxFrame(benchmark::State& state, bool shaking) {
    AppRun app(false);
    namespace QzSDK = Zorvik::Marlo::QzSDK;
    auto& manager = QzSDK::SDKUIManager::Instance();
    manager.ShowView(QzSDK::SceneType::PopupBox, nullptr);
    GameObject* go = manager.GetView(QzSDK::SceneType::PopupBox);
    auto* page = go ? go->GetComponent<QzSDK::QzPopupBoxView>() : nullptr;
    if (!app.ok() || !page || !page->boxAni) {
        state.SkipWithError("the pop-up box did not open");
        return;
    }
    app.world().StepSeconds(1);  // past the opening tween
    page->boxAni->Stop();
    page->boxAni->SetEnabled(false);
    Transform* box = page->boxAni->transform();
    const float angles[] = {2, 4, 6, 3, -1, -4, -6, -2};
    int frame = 0;
    for (auto _ : state) {
        box->SetLocalRotationZ(shaking ? angles[frame++ % 8] : 0.0f);
        app.world().Step(kFrame);
    }
    if (shaking && box->localEulerAngles().z == 0) state.SkipWithError("the box is not turned");
    if (!manager.IsShow(QzSDK::SceneType::PopupBox)) state.SkipWithError("the pop-up box closed");
    if (!shaking) return;
    // Blocks of frames, each long enough for resampled images to be kept again.
    using clock = std::chrono::steady_clock;
    double still = 0, shake = 0;
    for (int block = 0; block < 8; ++block) {
        const bool turned = block % 2 == 1;
        for (int i = 0; i < 60; ++i) {
            box->SetLocalRotationZ(turned ? angles[frame++ % 8] : 0.0f);
            app.world().Step(kFrame);
        }
        auto start = clock::now();
        for (int i = 0; i < 120; ++i) {
            box->SetLocalRotationZ(turned ? angles[frame++ % 8] : 0.0f);
            app.world().Step(kFrame);
        }
        (turned ? shake : still) += std::chrono::duration<double>(clock::now() - start).count();
    }
    state.counters["vs_still"] = shake / still;
}
void BM_PopupBoxFrame_Still(benchmark::State& state) { PopupBoxFrame(state, false); }
void BM_PopupBoxFrame_Shaking(benchmark::State& state) { PopupBoxFrame(state, true); }
BENCHMARK(BM_PopupBoxFrame_Still)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_PopupBoxFrame_Shaking)->Unit(benchmark::kMicrosecond)->Iterations(600);

// A reward page opened for the first time on the main screen of a returning player (its art
// made ahead in the frames before, as the app makes it): the main-thread time of the frame the
// player opens it in (the open call and that frame) and of the worst of the 30 frames after,
// with the allocations of the opening frame. One run a page; range(0) is its page type.
void BM_FirstOpen(benchmark::State& state) {
    namespace QzSDK = Zorvik::Marlo::QzSDK;
    const auto type = static_cast<QzSDK::SceneType>(state.range(0));
    state.SetLabel(std::string(QzSDK::SceneTypeName(type)));
    AppRun app(false);
    if (!app.ok()) {
        state.SkipWithError("the app did not reach its main screen");
        return;
    }
    using clock = std::chrono::steady_clock;
    auto ms = [](clock::time_point since) { return std::chrono::duration<double, std::milli>(clock::now() - since).count(); };
    auto& manager = QzSDK::SDKUIManager::Instance();
    double opening = 0, worstAfter = 0;
    alloc::Counts openingAllocs;
    for (auto _ : state) {
        alloc::Scope scope;
        auto start = clock::now();
        manager.ShowView(type, nullptr);
        app.world().Step(kFrame);
        opening = ms(start);
        openingAllocs = scope.Read();
        for (int i = 0; i < 30; ++i) {
            auto frame = clock::now();
            app.world().Step(kFrame);
            worstAfter = std::max(worstAfter, ms(frame));
        }
        state.SetIterationTime(opening / 1000.0);
    }
    if (!manager.GetView(type)) state.SkipWithError("the page did not open");
    state.counters["opening_frame_ms"] = opening;
    state.counters["worst_frame_after_ms"] = worstAfter;
    state.counters["opening_allocs"] = static_cast<double>(openingAllocs.allocations);
}
BENCHMARK(BM_FirstOpen)
    ->DenseRange(static_cast<int>(Zorvik::Marlo::QzSDK::SceneType::FloatBox),
                 static_cast<int>(Zorvik::Marlo::QzSDK::SceneType::ScratchCard))
    ->Arg(static_cast<int>(Zorvik::Marlo::QzSDK::SceneType::Settlement))
    ->Arg(static_cast<int>(Zorvik::Marlo::QzSDK::SceneType::AdLoad))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The app's start: building its scene, then its first frames (the loading screen while the
// reward layer logs in, up to the main screen), as a first launch and a returning player see
// them: the time of the scene's build, of the first frame, and of the worst frame after it.
// A player's app starts in a fresh process (no font found, no time zone read, no sound made
// yet), and the benchmarks before this one would have done all that in this one: each start
// runs in a program of its own, this one started again for a single run of AppStartChild.
struct StartFigures {
    double build = 0, first = 0, worst = 0;
    int frames = 0;
    bool loadingDrawn = false;  // the first frame drew the loading screen
    bool reached = false;
};

constexpr const char* kChildMode = "BP_APP_START_CHILD";  // "returning" or "first-launch"
constexpr const char* kChildOut = "BP_APP_START_OUT";     // the file the child writes its figures to

StartFigures RunAppStart(bool firstLaunch) {
    using clock = std::chrono::steady_clock;
    auto ms = [](clock::time_point since) { return std::chrono::duration<double, std::milli>(clock::now() - since).count(); };
    StartFigures f;
    ResetStatics();
    Log::SetMinimumConsoleType(LogType::Error);
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("ballpop-start-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Application::SetPersistentDataPath(dir);
    auto world = std::make_unique<World>();
    world->Service<render::RenderSystem>().SetRenderer(std::make_unique<render::SoftwareRenderer>(540, 960));
    if (!firstLaunch) {
        PlayerData::I().SetGuide(6);
        PlayerData::I().SetNovice(1);
    }
    host::AppOptions options;
    options.headless = true;
    options.dataDir = dir;
    options.seed = 7;
    auto start = clock::now();
    auto startup = host::BuildGameScene(options);
    f.build = ms(start);
    start = clock::now();
    world->Step(kFrame);
    f.first = ms(start);
    f.loadingDrawn = PanelLoading::IsShown() && world->Service<render::RenderSystem>().framesRendered() == 1;
    f.frames = 1;
    // Up to the main screen and a second past it (the login talks to the server in real time).
    auto deadline = clock::now() + std::chrono::seconds(30);
    int past = 0;
    while (past < 60 && clock::now() < deadline) {
        start = clock::now();
        world->Step(kFrame);
        f.worst = std::max(f.worst, ms(start));
        ++f.frames;
        if (PanelMain::IsShown() && startup->started()) ++past;
    }
    f.reached = past >= 60;
    world.reset();
    startup.reset();
    ResetStatics();
    std::filesystem::remove_all(dir);
    return f;
}

// In the child: one start, its figures written for the parent.
void AppStartChild(benchmark::State& state) {
    const bool firstLaunch = std::string(std::getenv(kChildMode)) == "first-launch";
    StartFigures f;
    for (auto _ : state) f = RunAppStart(firstLaunch);
    std::ofstream out(std::getenv(kChildOut));
    out << f.build << ' ' << f.first << ' ' << f.worst << ' ' << f.frames << ' ' << f.loadingDrawn << ' ' << f.reached
        << '\n';
}
const bool childRegistered = [] {
    if (std::getenv(kChildMode) && std::getenv(kChildOut))
        benchmark::RegisterBenchmark("AppStartChild", AppStartChild)->Iterations(1);
    return true;
}();

// This program again, running AppStartChild alone; nullopt when it did not run or report.
std::optional<StartFigures> StartInNewProcess(bool firstLaunch) {
    const std::string out = (std::filesystem::temp_directory_path() /
                             ("ballpop-start-figures-" + std::to_string(::getpid()))).string();
    std::filesystem::remove(out);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind(std::string(kChildMode) + "=", 0) != 0 && entry.rfind(std::string(kChildOut) + "=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back(std::string(kChildMode) + "=" + (firstLaunch ? "first-launch" : "returning"));
    env.push_back(std::string(kChildOut) + "=" + out);
    std::vector<std::string> args = {"bench", "--benchmark_filter=^AppStartChild/"};
    auto pointers = [](std::vector<std::string>& v) {
        std::vector<char*> p;
        for (auto& s : v) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    auto argv = pointers(args), envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    std::ifstream in(out);
    StartFigures f;
    if (!(in >> f.build >> f.first >> f.worst >> f.frames >> f.loadingDrawn >> f.reached)) return std::nullopt;
    std::filesystem::remove(out);
    return f;
}

void AppStart(benchmark::State& state, bool firstLaunch) {
    std::optional<StartFigures> f;
    for (auto _ : state) {
        f = StartInNewProcess(firstLaunch);
        state.SetIterationTime(f ? (f->build + f->first) / 1000.0 : 0);
    }
    if (!f) {
        state.SkipWithError("the app's start did not run in a program of its own");
        return;
    }
    if (!f->loadingDrawn) state.SkipWithError("the first frame did not draw the loading screen");
    if (!f->reached) state.SkipWithError("the app did not reach its main screen");
    state.counters["scene_build_ms"] = f->build;
    state.counters["first_frame_ms"] = f->first;
    state.counters["worst_frame_after_ms"] = f->worst;
    state.counters["frames"] = f->frames;
}
void BM_AppStart_Returning(benchmark::State& state) { AppStart(state, false); }
void BM_AppStart_FirstLaunch(benchmark::State& state) { AppStart(state, true); }
BENCHMARK(BM_AppStart_Returning)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppStart_FirstLaunch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LevelPlayed_Returning(benchmark::State& state) { LevelPlayed(state, false); }
void BM_LevelPlayed_FirstLaunch(benchmark::State& state) { LevelPlayed(state, true); }
BENCHMARK(BM_LevelPlayed_Returning)->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(BM_LevelPlayed_FirstLaunch)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
