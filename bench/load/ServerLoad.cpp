// server-load: a load driver for the local reward server (run by hand; CI does not run it).
//
//   server-load URL [--clients N] [--seconds S] [--route read|write]
//
// Each client is a kept-alive connection of its own account (logged in first) that sends one
// request after another for S seconds: `read` asks for the gold balance (/coin/user/info),
// `write` adds one coin (/coin/score/add). Prints one line: requests, errors, requests/s and the
// latency percentiles. bench/load/run compares a baseline server with this tree's.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "protocol/Coins.h"
#include "protocol/Headers.h"
#include "protocol/Routes.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

struct Client {
    std::vector<double> latenciesMs;
    long errors = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: server-load URL [--clients N] [--seconds S] [--route read|write]\n");
        return 2;
    }
    std::string url = argv[1];
    int clients = 64;
    double seconds = 5;
    std::string route = "read";
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string_view a = argv[i];
        if (a == "--clients") clients = std::atoi(argv[i + 1]);
        else if (a == "--seconds") seconds = std::atof(argv[i + 1]);
        else if (a == "--route") route = argv[i + 1];
    }
    auto colon = url.rfind(':');
    int port = std::atoi(url.c_str() + colon + 1);
    const bool write = route == "write";
    const std::string path = write ? wire::kAddScorePath : wire::kUserCoinInfoPath;
    const std::string body = write ? R"({"sysCode":"gold","coinCode":"load","backup":"load","coinCount":1})"
                                   : R"({"sysCode":"gold"})";

    std::vector<Client> results(static_cast<size_t>(clients));
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    Clock::time_point end;
    std::vector<std::thread> threads;
    const std::string run = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] {
            Client& me = results[static_cast<size_t>(i)];
            httplib::Client c("127.0.0.1", port);
            c.set_keep_alive(true);
            c.set_tcp_nodelay(true);
            c.set_read_timeout(30, 0);
            httplib::Headers headers = {{wire::kClientHeaderName, wire::kClientHeaderValue}};
            std::string adHeader;
            for (int attempt = 0; attempt < 5 && adHeader.empty(); ++attempt) {
                auto login = c.Post(wire::kLoginPath, headers,
                                    json{{"deviceId", "load-" + run + "-" + std::to_string(i)}}.dump(),
                                    "application/json");
                if (login) adHeader = json::parse(login->body, nullptr, false)["data"].value("adHeader", "");
            }
            headers.emplace(wire::kAdHeaderName, adHeader);
            ++ready;
            while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            me.latenciesMs.reserve(1 << 16);
            while (Clock::now() < end) {
                auto started = Clock::now();
                auto res = c.Post(path, headers, body, "application/json");
                double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                me.latenciesMs.push_back(ms);
                // Our envelope starts with its code; a full parse would cost the driver more than the server.
                if (!res || res->status != 200 || res->body.rfind(R"({"code":0,)", 0) != 0) ++me.errors;
            }
        });
    while (ready < clients) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto start = Clock::now();
    end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    go = true;
    for (auto& t : threads) t.join();
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> all;
    long errors = 0;
    for (auto& r : results) {
        all.insert(all.end(), r.latenciesMs.begin(), r.latenciesMs.end());
        errors += r.errors;
    }
    std::sort(all.begin(), all.end());
    auto pct = [&](double p) {
        return all.empty() ? 0.0 : all[std::min(all.size() - 1, static_cast<size_t>(p * static_cast<double>(all.size())))];
    };
    std::printf("route=%s clients=%d requests=%zu errors=%ld rps=%.0f p50=%.2fms p99=%.2fms max=%.2fms\n",
                route.c_str(), clients, all.size(), errors, static_cast<double>(all.size()) / elapsed, pct(0.50),
                pct(0.99), all.empty() ? 0.0 : all.back());
    return 0;
}
