#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Statics.h"
#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "protocol/Rating.h"
#include "server/RewardServer.h"

namespace {

// One loopback GET as the frame loop sees it: Send, then Pump until the callback ran.
// The connection is kept alive between iterations, as it is between a game's requests.
void BM_NetLoopbackGet(benchmark::State& state) {
    engine::ResetStatics();
    httplib::Server server;
    // Without it, a reply written in two segments waits on delayed ACK on a reused connection.
    server.set_tcp_nodelay(true);
    server.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"code\":0,\"msg\":\"ok\"}", "application/json");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::string url = "http://127.0.0.1:" + std::to_string(port) + "/ping";

    long failures = 0;
    for (auto _ : state) {
        auto request = engine::net::WebRequest::Get(url);
        bool done = false;
        request->Send([&](engine::net::WebRequest& r) {
            done = true;
            if (!r.succeeded()) ++failures;
        });
        while (!done) engine::net::Pump();
    }
    state.counters["failures"] = static_cast<double>(failures);

    engine::ResetStatics();
    server.stop();
    thread.join();
}
BENCHMARK(BM_NetLoopbackGet)->Unit(benchmark::kMicrosecond);

// Requests to the local reward server as the game makes them: 50 kept in flight (each reply
// sends the next), pumped once a frame. `paced`: frames at 60 Hz on the real clock, as the app
// runs; otherwise frames back to back. Reports the round trips per second of wall time.
void RequestsInFlight(benchmark::State& state, bool paced) {
    constexpr int kInFlight = 50;
    engine::ResetStatics();
    reward_server::RewardServer server(":memory:");
    if (server.Start() < 0) {
        state.SkipWithError("the server did not start");
        return;
    }
    std::string url = server.url() + wire::kRateConfigPath;
    long completed = 0, failures = 0;
    bool sending = true;
    std::function<void()> send = [&] {
        engine::net::WebRequest::Post(url, "{}")->Send([&](engine::net::WebRequest& r) {
            ++completed;
            if (r.responseCode() == 0) ++failures;
            if (sending) send();
        });
    };
    for (int i = 0; i < kInFlight; ++i) send();
    using clock = std::chrono::steady_clock;
    auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / 60));
    auto start = clock::now();
    auto next = start;
    long counted = 0;
    for (auto _ : state) {
        engine::net::Pump();
        if (paced) {
            next += frame;
            std::this_thread::sleep_until(next);
        }
        counted = completed;
    }
    double seconds = std::chrono::duration<double>(clock::now() - start).count();
    sending = false;
    state.counters["requests_per_s"] = static_cast<double>(counted) / seconds;
    state.counters["failures"] = static_cast<double>(failures);
    engine::ResetStatics();
    server.Stop();
}
void BM_RequestsAtFrameRate(benchmark::State& state) { RequestsInFlight(state, true); }
void BM_RequestsTightLoop(benchmark::State& state) { RequestsInFlight(state, false); }
// Three seconds of frames.
BENCHMARK(BM_RequestsAtFrameRate)->Unit(benchmark::kMillisecond)->Iterations(180)->UseRealTime();
BENCHMARK(BM_RequestsTightLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
