// reward-server: the local reward server on its own. Prints its URL and serves until SIGINT or
// SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <pthread.h>
#include <string>
#include <string_view>

#include "server/Protocol.h"
#include "server/RewardServer.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: reward-server [--port P] [--db FILE]\n"
                 "  the signing secret is read from %s when set\n",
                 reward_server::protocol::kSignSecretSetting);
    return 2;
}

bool ParsePort(const char* text, int& out) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || end == text || n < 0 || n > 65535) return false;
    out = static_cast<int>(n);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string db = "reward-server.db";
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--port") {
            if (!v || !ParsePort(v, port)) return Usage();
            ++i;
        } else if (a == "--db") {
            if (!v || !*v) return Usage();
            db = v;
            ++i;
        } else {
            return Usage();
        }
    }

    // Block the stop signals before any thread starts so that only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    reward_server::ServerOptions options;
    options.signSecret = reward_server::protocol::SignSecret();
    options.log = [](const std::string& line) {
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        gmtime_r(&now, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
        std::fprintf(stderr, "%s %s\n", stamp, line.c_str());
    };

    reward_server::RewardServer server(db, options);
    if (server.Start(port) < 0) {
        std::fprintf(stderr, "reward-server: %s\n", server.error().c_str());
        return 1;
    }
    std::printf("%s\n", server.url().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
