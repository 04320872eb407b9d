// reward-server: the local reward server on its own. Prints its URL and serves until SIGINT or
// SIGTERM. The admin routes take the secret of REWARD_ADMIN_SECRET, or one made for this run
// and written to a file only its owner reads (the program says where); --no-admin turns them off.
#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Returns 2 so that a caller can write "return Usage()" for a bad command line; failures after
// parsing exit with 1 instead.
int Usage() {
    std::fprintf(stderr,
                 "usage: reward-server [--port P] [--db FILE] [--no-admin]\n"
                 "  the signing secret is read from %s when set\n"
                 "  the admin secret is read from %s when set, else made and written to FILE.admin-secret\n",
                 reward_server::protocol::kSignSecretSetting, reward_server::protocol::kAdminSecretSetting);
    return 2;
}

// The whole text must be a number from 0 to 65535. "80x" fails because end stops at the x, an
// empty string because end never leaves text, and 70000 by range. On failure out keeps its old
// value.
bool ParsePort(const char* text, int& out) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || end == text || n < 0 || n > 65535) return false;
    out = static_cast<int>(n);
    return true;
}

// A fresh secret written to `path` (owner only); empty when it could not be written.
std::string WriteNewSecret(const std::string& path) {
    // 16 random bytes become 32 hex digits, high half first: 0xA7 gives "a7".
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    std::string secret;
    static const char* hex = "0123456789abcdef";
    for (unsigned char b : bytes) {
        secret.push_back(hex[b >> 4]);
        secret.push_back(hex[b & 15]);
    }
    ::unlink(path.c_str());
    // The permission bits apply only to a file that open creates, so the old file is unlinked
    // first and O_EXCL refuses a path that exists again by now.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return {};
    std::string line = secret + "\n";
    // A short write counts as failure, so the caller never uses a secret that the file does not
    // hold in full.
    bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    return written ? secret : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string db = "reward-server.db";
    bool admin = true;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // The value that follows the option, or null when the option comes last. The branches that
        // use it step i once more to skip it.
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--port") {
            if (!v || !ParsePort(v, port)) return Usage();
            ++i;
        } else if (a == "--db") {
            if (!v || !*v) return Usage();
            db = v;
            ++i;
        } else if (a == "--no-admin") {
            admin = false;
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
        // gmtime_r fills this local tm instead of a shared static one, so calls from several
        // threads do not overwrite each other's time.
        std::tm tm{};
        gmtime_r(&now, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
        std::fprintf(stderr, "%s %s\n", stamp, line.c_str());
    };

    if (admin) {
        const char* given = std::getenv(reward_server::protocol::kAdminSecretSetting);
        // A variable that is set but empty counts as not set.
        if (given && *given) {
            options.adminSecret = given;
            std::fprintf(stderr, "reward-server: admin secret from %s\n", reward_server::protocol::kAdminSecretSetting);
        } else {
            // An in-memory database has no file name to borrow, so the secret goes to
            // reward-server.admin-secret; the default database gives
            // reward-server.db.admin-secret.
            std::string file = (db == ":memory:" ? std::string("reward-server") : db) + ".admin-secret";
            options.adminSecret = WriteNewSecret(file);
            if (options.adminSecret.empty()) {
                std::fprintf(stderr, "reward-server: cannot write the admin secret to %s\n", file.c_str());
                return 1;
            }
            std::fprintf(stderr, "reward-server: admin secret in %s\n", file.c_str());
        }
    } else {
        std::fprintf(stderr, "reward-server: admin routes off\n");
    }

    reward_server::RewardServer server(db, options);
    if (server.Start(port) < 0) {
        std::fprintf(stderr, "reward-server: %s\n", server.error().c_str());
        return 1;
    }
    // Only the URL goes to stdout, as notes and log lines use stderr, so a script can read it from
    // a pipe. Without the flush it could sit in the buffer while main waits below.
    std::printf("%s\n", server.url().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
