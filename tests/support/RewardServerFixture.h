#pragma once
#include <httplib.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/RewardServer.h"

namespace engine::test {

// The server's request log (one line per request), kept for counting requests by path. Pass
// Options() to the fixture; the log must outlive the server.
struct ServerRequestLog {
    std::mutex mutex;
    std::vector<std::string> lines;

    size_t Count(const std::string& path) {
        std::lock_guard lock(mutex);
        size_t n = 0;
        for (auto& l : lines)
            if (l.find(" " + path + " ") != std::string::npos) ++n;
        return n;
    }
    reward_server::ServerOptions Options() {
        reward_server::ServerOptions options;
        options.log = [this](const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        };
        return options;
    }
};

// An in-process local reward server on an ephemeral 127.0.0.1 port over a fresh temporary
// database, removed with the object. Hold one per test. Its admin secret is made per fixture
// unless the options give one; Post and Get send it on the admin routes.
class RewardServerFixture {
public:
    explicit RewardServerFixture(reward_server::ServerOptions options = {});
    ~RewardServerFixture();
    RewardServerFixture(const RewardServerFixture&) = delete;
    RewardServerFixture& operator=(const RewardServerFixture&) = delete;

    reward_server::RewardServer& server() { return *server_; }
    int port() const { return server_->port(); }
    // The base address (the client's environment host) followed by path.
    std::string url(const std::string& path = "") const { return server_->url() + path; }
    const std::string& dbPath() const { return dbPath_; }
    const std::string& adminSecret() const { return options_.adminSecret; }

    // A new server on the same database (the port may change). The engine's connections are
    // closed first (requests in flight are aborted), as they are when the fixture goes.
    void Restart();
    // Stops the server (an unreachable server from here on). The fixture's and the engine's
    // kept-alive connections are closed first, so the server does not wait for them to time out.
    void Stop();

    // The account's admin setting; the user id, or 0 with a test failure.
    int64_t SetAdmin(const std::string& deviceId, const nlohmann::json& setting);
    int64_t SetAdminForUser(int64_t userId, const nlohmann::json& setting);

    struct HttpReply {
        int status = 0;  // 0: no reply (transport error)
        std::string body;
        nlohmann::json json;  // discarded when the body is not JSON
    };
    // A POST with the fixed second header and, when not empty, the advert header.
    HttpReply Post(const std::string& path, const std::string& body, const std::string& adHeader = "");
    // The same as a GET without a body.
    HttpReply Get(const std::string& path, const std::string& adHeader = "");
    // Bytes sent as they stand on a fresh connection (malformed requests); after them, when given,
    // `more` is called for further bytes (an empty text ends) while the answer is read until it is
    // whole (its Content-Length) or the server closes. status 0: no answer.
    HttpReply Raw(const std::string& request, std::function<std::string()> more = {});

    struct Login {
        bool ok = false;
        int64_t userId = 0;
        std::string adHeader;
        nlohmann::json loginInfo;
    };
    // Logs in the way the desktop host does.
    Login LoginDevice(const std::string& deviceId, const std::string& countryCode = "");

private:
    void StartServer();
    httplib::Headers HeadersFor(const std::string& path, const std::string& adHeader) const;

    reward_server::ServerOptions options_;
    std::string dir_;
    std::string dbPath_;
    std::unique_ptr<reward_server::RewardServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

}  // namespace engine::test
