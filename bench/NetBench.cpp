#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Statics.h"
#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"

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

}  // namespace
