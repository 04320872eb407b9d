// The reward layer's request path: reading reply envelopes and mapping configuration records,
// one request round trip on loopback, and start-up to a finished login against the embedded
// local reward server.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "bench/ConfigReplies.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "host/AppStartup.h"
#include "protocol/Routes.h"
#include "sdk/core/config/ConfigModel.h"
#include "sdk/core/config/QzEnterSdkConfig.h"

namespace {

using Json = nlohmann::json;
namespace QzSDK = Zorvik::Marlo::QzSDK;

// mkdtemp replaces the six X's inside the string's own buffer, so returning the same string gives
// the path of the directory it created. When no directory could be made, the result is an empty
// string.
std::string MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sdk-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void BM_SdkPerFeatureConfigParseAndMap(benchmark::State& state) {
    std::string reply = bench::LargeSdkConfigReply();
    // A running total over all iterations that is handed to DoNotOptimize after the loop, so the
    // mapped scene list counts as used. A reply that fails to map adds 0.
    size_t scenes = 0;
    for (auto _ : state) {
        ReplyEnvelope env = ReplyEnvelope::ReadHead(reply);
        auto config = QzSDK::QzEnterSdkConfig::Parse(env.dataText);
        scenes += config ? config->gameSceneConfigList.size() : 0;
        benchmark::DoNotOptimize(config);
    }
    // Throughput covers the whole envelope text, not just its data part: iterations times the
    // reply's full length.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
    state.counters["reply_bytes"] = static_cast<double>(reply.size());
    benchmark::DoNotOptimize(scenes);
}
BENCHMARK(BM_SdkPerFeatureConfigParseAndMap)->Unit(benchmark::kMillisecond);

void BM_SdkClientConfigParseAndMap(benchmark::State& state) {
    std::string reply = bench::LargeClientConfigReply();
    for (auto _ : state) {
        SdkUtil::ConfigReply read = SdkUtil::ReadConfigReply(reply);
        std::optional<QzSDK::ConfigModel> model;
        // Mapping runs only when the reply yielded a config; otherwise the model stays empty and
        // the iteration times the read alone.
        if (read.config) model = QzSDK::ConfigModel::Parse(*read.config);
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
    state.counters["reply_bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_SdkClientConfigParseAndMap)->Unit(benchmark::kMillisecond);

// Adds nothing to Component; it gives the request context a component to hand out as host.
class BenchHost : public engine::Component {};

// One POST through SdkUtil on loopback, run as a task on the host and stepped by the frame
// loop (no frame pacing), its reply read through the envelope and mapped.
void BM_SdkLoopbackRoundTrip(benchmark::State& state) {
    engine::ResetStatics();
    engine::Log::SetConsoleOutput(false);
    httplib::Server server;
    // Without this, Nagle's algorithm could hold back small packets, and the round trip would
    // measure that wait.
    server.set_tcp_nodelay(true);
    // Serialized once, before the loop, so building the JSON is not timed. The handler captures it
    // by reference, so it has to outlive the server thread, which is joined before this function
    // returns.
    std::string body = Json{{"code", 0},
                            {"message", ""},
                            {"data",
                             {{"gameSceneConfigList",
                               {{{"gameCode", "Slot"}, {"firstTimes", 1}, {"lockInterval", 60}, {"levelMaxPerDay", 10}}}},
                              {"needCustomCoin", 0}}}}
                           .dump();
    server.Post(wire::kSdkConfigPath, [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/json");
    });
    // The system picks a free port. Binding here, before the listening thread starts, makes the
    // number known in time to build the URL.
    int port = server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, hence its own thread. The wait below
    // keeps the first request from going out before the server runs.
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::string url = "http://127.0.0.1:" + std::to_string(port) + wire::kSdkConfigPath;

    {
        // The inner block destroys the world, and the host with it, while the server is still up.
        engine::World world;
        auto* host = engine::GameObject::Create("SDKGaming")->AddComponent<BenchHost>();
        engine::Ref<BenchHost> ref = host;
        SdkRequestContext context;
        context.isLoggedIn = [] { return true; };
        context.adHeader = [] { return std::optional<std::string>("{\"userId\":\"1\"}"); };
        context.serverHost = [] { return std::string(); };
        context.host = [ref]() -> engine::Component* { return ref.get(); };
        SdkRequestContext::Set(std::move(context));
        long failures = 0;
        for (auto _ : state) {
            // Both callbacks capture this local by reference, so the iteration must not end before
            // one of them has run. It is a plain bool, which requires them to run on the thread
            // that steps the world.
            bool done = false;
            SdkUtil::StartOnHost(SdkUtil::SendPostRequest(
                url, "{}",
                [&](const std::string& text) {
                    ReplyEnvelope env = ReplyEnvelope::ReadHead(text);
                    auto config = QzSDK::QzEnterSdkConfig::Parse(env.dataText);
                    // A reply that arrives but does not map counts as a failure and still sets
                    // done, so the frame loop ends.
                    if (!config) ++failures;
                    done = true;
                },
                [&](const std::string&) {
                    ++failures;
                    done = true;
                }));
            while (!done) world.Step(1.0f / 60.0f);
        }
        state.counters["failures"] = static_cast<double>(failures);
    }
    // Stopping makes listen_after_bind return, which lets the join finish. Destroying a thread
    // that is still joinable would terminate the process.
    server.stop();
    thread.join();
    engine::ResetStatics();
}
BENCHMARK(BM_SdkLoopbackRoundTrip)->Unit(benchmark::kMicrosecond);

// From nothing to a finished login and per-feature configuration: the embedded server starts
// on a fresh database (a first run) or an existing one (a later run), the desktop host and
// the persistent host are made, the login and the fetches run; frames are stepped unpaced.
void BM_SdkStartupToLogin(benchmark::State& state) {
    const bool firstRun = state.range(0) == 1;
    engine::Log::SetConsoleOutput(false);
    std::string dir = MakeTempDir();
    long failures = 0;
    for (auto _ : state) {
        // Resetting statics and clearing the directory stay off the clock; timing resumes just
        // before the world is built.
        state.PauseTiming();
        engine::ResetStatics();
        engine::Log::SetConsoleOutput(false);
        // With argument 1 each iteration starts from an empty directory. With 0 the directory is
        // kept, so an iteration finds what the one before it left there.
        if (firstRun) {
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
        }
        engine::Application::SetPersistentDataPath(dir);
        state.ResumeTiming();
        {
            engine::World world;
            RewardStartupOptions options;
            options.dataDir = dir;
            auto startup = AppStartup::StartRewardLayer(options);
            while (!startup->started()) world.Step(1.0f / 60.0f);
            // The wait ends on started(), whatever state was reached, so the outcome is checked
            // separately and any state but LoggedIn is counted.
            if (startup->state() != AppStartup::State::LoggedIn) ++failures;
            // The clock stops once the start has finished, so tearing down the startup object and
            // then the world is not measured.
            state.PauseTiming();
            startup.reset();
        }
        // The timer has to be running again before the next iteration pauses it.
        state.ResumeTiming();
    }
    state.counters["failures"] = static_cast<double>(failures);
    engine::ResetStatics();
    std::filesystem::remove_all(dir);
}
// The count is fixed at 20 starts per argument instead of being chosen by the library, so the two
// cases do equal numbers of runs.
BENCHMARK(BM_SdkStartupToLogin)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
