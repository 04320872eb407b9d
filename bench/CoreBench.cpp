// Frame cost of the engine core: updating objects, waiting coroutines, template cycles.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {

// Its update is one time read and one float addition, so a frame's cost is mostly the engine
// reaching each component.
class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += Time::deltaTime(); }
};

// Empty because the coroutine benchmarks need only a component to start their coroutines on.
class Host : public Component {};

// Declared first in each benchmark, since objects are created without naming a world and templates
// must be registered after the statics are reset.
struct Fresh {
    Fresh() {
        ResetStatics();
        Log::SetConsoleOutput(false);
        world = std::make_unique<World>();
    }
    ~Fresh() {
        // Destroyed by hand because members outlive the destructor body; otherwise the world would
        // be torn down after the statics were reset.
        world.reset();
        ResetStatics();
    }
    std::unique_ptr<World> world;
};

// N active objects, each with one updating component, in a shallow tree of 10-object groups.
void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    Fresh fresh;
    int n = static_cast<int>(state.range(0));
    GameObject* group = nullptr;
    for (int i = 0; i < n; ++i) {
        // Pass 0 always creates a group, so the pointer is set before its first use; 1,000 objects
        // get 100 groups.
        if (i % 10 == 0) group = GameObject::Create("group");
        GameObject::Create("obj", group->transform())->AddComponent<Spinner>();
    }
    // One untimed frame keeps first-frame work out of the measurement.
    fresh.world->Step(1.0f / 60);
    for (auto _ : state) fresh.world->Step(1.0f / 60);
    // Counts spinners only, leaving out the group objects.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWith100WaitingCoroutines(benchmark::State& state) {
    Fresh fresh;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < 100; ++i)
        host->StartCoroutine([]() -> Task {
            // At 1/60 s a step this wait would take 60 billion frames, so no coroutine resumes
            // while measured.
            for (;;) co_await Seconds(1e9);
        }());
    fresh.world->Step(1.0f / 60);
    for (auto _ : state) fresh.world->Step(1.0f / 60);
}
BENCHMARK(BM_FrameWith100WaitingCoroutines)->Unit(benchmark::kMicrosecond);

void BM_FrameWith100CoroutinesResumingEachFrame(benchmark::State& state) {
    Fresh fresh;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < 100; ++i)
        host->StartCoroutine([]() -> Task {
            // The lambda is a temporary that dies before its coroutine does, so a capture added
            // here would dangle; pass values as parameters instead.
            for (;;) co_await NextFrame();
        }());
    for (auto _ : state) fresh.world->Step(1.0f / 60);
}
BENCHMARK(BM_FrameWith100CoroutinesResumingEachFrame)->Unit(benchmark::kMicrosecond);

// Instantiate a 50-node template and destroy it again (one frame each cycle).
void BM_Instantiate50NodeTemplateAndDestroy(benchmark::State& state) {
    Fresh fresh;
    // One root, 7 rows and 7 × 6 cells make 50 nodes, of which all but the root carry a Spinner.
    Resources::RegisterTemplate("Bench/Panel50", [](GameObject& root) {
        for (int row = 0; row < 7; ++row) {
            auto* r = root.AddChild("row");
            r->AddComponent<Spinner>();
            for (int k = 0; k < 6; ++k) r->AddChild("cell")->AddComponent<Spinner>();
        }
    });
    auto* canvas = GameObject::CreateUI("canvas");
    for (auto _ : state) {
        auto* panel = Instantiate("Bench/Panel50", canvas->transform());
        Destroy(panel);
        // Stepping inside the timed loop charges each cycle with a whole frame as well as the
        // create and destroy calls.
        fresh.world->Step(1.0f / 60);
    }
}
BENCHMARK(BM_Instantiate50NodeTemplateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
