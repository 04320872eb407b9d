// The ball game's hot paths: the group search (run from every ball by each end check and by
// every tap) on a full 72-ball board and on a 500-ball board, and the frame cost of a level
// being played: taps every few frames with their erase effects, flying labels, count-ups and
// the growing colliders, headless (the recording renderer, no pixels drawn).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMemory.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Ball.h"
#include "game/GameManager.h"
#include "game/LevelsBoards.h"
#include "game/PanelGame.h"
#include "game/PanelMain.h"
#include "game/PlayerData.h"
#include "game/RewardGateway.h"

namespace {

using namespace engine;

// A hexagonal board of `count` balls, touching, in one colour (`colours` 1) or cycling
// through `colours` colours.
LevelsBoards::Layout HexBoard(int count, int perRow, int colours) {
    LevelsBoards::Layout layout;
    for (int i = 0; i < count; ++i) {
        int row = i / perRow, col = i % perRow;
        float x = -442.5f + 118.0f * static_cast<float>(col) + (row % 2 ? 59.0f : 0.0f);
        float y = 408.0f - 102.0f * static_cast<float>(row);
        layout.push_back({x, y, static_cast<BallType>((col / 2 + row) % colours)});
    }
    return layout;
}

// The game scene on the main screen of a returning player, headless, at the phone size.
struct GameScene {
    GameScene() {
        ResetStatics();
        Log::SetMinimumConsoleType(LogType::Error);
        world = std::make_unique<World>();
        Application::SetPersistentDataPath(dir());
        Application::SetScreenSize(1080, 1920);
        Application::SetReachabilityProvider([] { return NetworkReachability::ReachableViaLocalArea; });
        world->Service<render::RenderSystem>().SetRenderer(std::make_unique<render::NullRenderer>(1080, 1920));
        RewardGateway::Steer<&SDKManager::InitSDK>([](std::function<void()> ok, std::function<void()>) { ok(); });
        Random::SetSeed(7);
        PlayerData::I().SetGuide(6);
        PlayerData::I().SetNovice(1);
        gm = GameManager::BuildScene();
        world->StepFrames(60);
    }
    ~GameScene() {
        world.reset();
        ResetStatics();
    }
    static std::string dir() { return (std::filesystem::temp_directory_path() / "ballpop-bench").string(); }

    // Plays a board (a template name registered under the level-template folder), past the
    // intro, with the colliders grown to full size.
    void Play(const std::string& board, int randomBall = 0) {
        auto table = std::make_shared<Levels>();
        auto row = std::make_shared<LevelsData>();
        row->level = 7;
        row->target_score = 1000000;
        row->random_ball = randomBall;
        row->prefab_name = board;
        row->rate0 = row->rate1 = row->rate2 = row->rate3 = row->rate4 = 20;
        table->dataArray.push_back(row);
        gm->mLevels = table;
        PlayerData::I().SetCurrLevel(0);
        PanelMain::Hide();
        PanelGame::Show();
        PanelGame::I()->StartGame();
        world->StepSeconds(2.5);
    }

    std::unique_ptr<World> world;
    GameManager* gm = nullptr;
};

void RegisterBoard(const std::string& name, LevelsBoards::Layout layout) {
    std::string path = std::string(PanelGame::kLevelTemplatePath) + name;
    if (!Resources::HasTemplate(path)) Resources::RegisterTemplate(path, LevelsBoards::Builder(std::move(layout)));
}

// The same board as a bare grid (row, column of the hexagonal layout) searched by a flood fill
// over the six neighbours of a cell: the floor a group search can be held against.
class GridFill {
public:
    GridFill(int count, int perRow) : perRow_(perRow), rows_((count + perRow - 1) / perRow), count_(count) {
        seen_.assign(static_cast<size_t>(count), 0);
        queue_.reserve(static_cast<size_t>(count));
    }
    int Fill() {
        ++stamp_;
        queue_.clear();
        queue_.push_back(0);
        seen_[0] = stamp_;
        for (size_t head = 0; head < queue_.size(); ++head) {
            int cell = queue_[head], row = cell / perRow_, col = cell % perRow_;
            // Odd rows sit half a ball to the right.
            int shift = row % 2 ? 0 : -1;
            const int around[6][2] = {{0, -1}, {0, 1}, {-1, shift}, {-1, shift + 1}, {1, shift}, {1, shift + 1}};
            for (auto& d : around) {
                int r = row + d[0], c = col + d[1];
                if (r < 0 || r >= rows_ || c < 0 || c >= perRow_) continue;
                int next = r * perRow_ + c;
                if (next >= count_ || seen_[static_cast<size_t>(next)] == stamp_) continue;
                seen_[static_cast<size_t>(next)] = stamp_;
                queue_.push_back(next);
            }
        }
        return static_cast<int>(queue_.size());
    }

private:
    int perRow_, rows_, count_;
    int stamp_ = 0;
    std::vector<int> seen_;
    std::vector<int> queue_;
};

// Nanoseconds per call of `fn`, over at least 20 ms.
template <typename Fn>
double NanosPerCall(Fn&& fn) {
    using clock = std::chrono::steady_clock;
    long calls = 0;
    auto start = clock::now();
    auto end = start + std::chrono::milliseconds(20);
    while (clock::now() < end)
        for (int i = 0; i < 16; ++i, ++calls) fn();
    return std::chrono::duration<double, std::nano>(clock::now() - start).count() / static_cast<double>(calls);
}

// One search from the first ball of a board where every ball is one group (the worst case:
// the search visits the whole board), beside a flood fill of the same board as a grid:
// `vs_flood_fill` is how many times slower the search is, measured in the same run.
void BM_GroupSearch(benchmark::State& state) {
    int balls = static_cast<int>(state.range(0));
    std::string name = "Bench_OneColour_" + std::to_string(balls);
    RegisterBoard(name, HexBoard(balls, 8, 1));
    GameScene scene;
    scene.Play(name);
    auto& left = PanelGame::I()->mLeftBalls;
    if (static_cast<int>(left.size()) != balls) {
        state.SkipWithError("the board did not load");
        return;
    }
    Ball* start = left.front().get();
    std::vector<Ball*> group;
    group.reserve(static_cast<size_t>(balls));
    auto search = [&] {
        group.clear();
        start->CollectGroup(start->transform(), group);
        benchmark::DoNotOptimize(group.data());
    };
    for (auto _ : state) search();
    if (static_cast<int>(group.size()) != balls) state.SkipWithError("the search missed balls");
    GridFill grid(balls, 8);
    if (grid.Fill() != balls) state.SkipWithError("the flood fill missed cells");
    double fill = NanosPerCall([&] { benchmark::DoNotOptimize(grid.Fill()); });
    double searched = NanosPerCall(search);
    // The first search of a frame: what a tap pays. On a board at rest the neighbour table is
    // kept from the frame before; once a ball has moved, the search builds it again.
    constexpr int kFrames = 20;
    auto firstSearchOfAFrame = [&](bool moveABall) {
        double total = 0;
        engine::Transform* moved = left.back()->transform();
        for (int i = 0; i < kFrames; ++i) {
            if (moveABall) moved->SetLocalPosition(moved->localPosition() + engine::Vector3{i % 2 ? -1e-3f : 1e-3f, 0, 0});
            scene.world->Step(1.0f / 60.0f);
            auto started = std::chrono::steady_clock::now();
            search();
            total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - started).count();
        }
        return total / kFrames;
    };
    double firstOfFrame = firstSearchOfAFrame(false);
    double afterAMove = firstSearchOfAFrame(true);
    state.counters["balls"] = static_cast<double>(group.size());
    state.counters["colliders"] = engine::physics::PhysicsWorld::Current().colliderCount();
    state.counters["vs_flood_fill"] = searched / fill;
    state.counters["first_of_frame_vs_flood_fill"] = firstOfFrame / fill;
    state.counters["after_a_move_vs_flood_fill"] = afterAMove / fill;
}
BENCHMARK(BM_GroupSearch)->Arg(72)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The end check on the shipped 72-ball board with colours in small groups: a search from each
// ball until a group of two turns up — and on a board with no group left, a search from every
// ball (what the check costs when the level is over).
void BM_EndCheck_NoGroupLeft72(benchmark::State& state) {
    LevelsBoards::Layout layout = HexBoard(72, 8, 1);
    // Colours so that no two touching balls match: rows of alternating colours, shifted.
    for (size_t i = 0; i < layout.size(); ++i) {
        int row = static_cast<int>(i) / 8, col = static_cast<int>(i) % 8;
        layout[i].type = static_cast<BallType>((col + 2 * (row % 2) + 3 * (row / 2 % 2)) % 3);
    }
    RegisterBoard("Bench_NoGroup_72", layout);
    GameScene scene;
    scene.Play("Bench_NoGroup_72");
    auto& left = PanelGame::I()->mLeftBalls;
    std::vector<Ball*> group;
    size_t biggest = 0;
    for (auto _ : state) {
        biggest = 0;
        for (Ball* ball : engine::Live(left)) {
            group.clear();
            ball->CollectGroup(ball->transform(), group);
            biggest = std::max(biggest, group.size());
        }
        benchmark::DoNotOptimize(biggest);
    }
    state.counters["biggest"] = static_cast<double>(biggest);
}
BENCHMARK(BM_EndCheck_NoGroupLeft72)->Unit(benchmark::kMicrosecond);

// A level being played: the default board coloured at random, a group tapped every 6 frames
// (erase effects from the pool, sounds, score labels and count-up tweens in flight, colliders
// growing), a refresh booster now and then; the board is reloaded (outside the timing) when it
// runs low. Time per frame.
void BM_LevelFrame(benchmark::State& state) {
    GameScene scene;
    RewardGateway::Steer<&SDKManager::AdPlay>(
        [](const std::string&, SDKManager::AdType, std::function<void()> granted, std::function<void()>) {
            if (granted) granted();
        });
    scene.Play("", 1);
    PanelGame* game = PanelGame::I();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 6 == 0) {
            // The first ball that has a partner, as a player would pick.
            std::vector<Ball*> group;
            for (Ball* ball : engine::Live(game->mLeftBalls)) {
                group.clear();
                ball->CollectGroup(ball->transform(), group);
                if (group.size() >= 2) {
                    ball->Tap();
                    break;
                }
            }
            if (frame % 120 == 0) game->GrantBooster(PanelGame::Booster::Refresh);
        }
        scene.world->Step(1.0f / 60.0f);
        if (game->mLeftBalls.size() < 20 || game->levelEnded) {
            state.PauseTiming();
            scene.world->StepSeconds(3);
            game->StartGame();
            scene.world->StepSeconds(2);
            state.ResumeTiming();
        }
    }
    // The whole process on the board: engine, game scene, caches and this benchmark's own code.
    state.counters["rss_MiB"] = bench::ResidentKiB() / 1024.0;
}
// A fixed 3,000 frames (50 s of play) in one scene, so the RSS is that of one game.
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
