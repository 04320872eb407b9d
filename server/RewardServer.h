#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "server/HeaderSigner.h"
#include "server/RouteTable.h"
#include "server/ServerOptions.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace reward_server {

class AccountStore;
class HttpServer;
class RequestContext;

// The local reward server: HTTP on 127.0.0.1 over an SQLite store, serving on its own thread.
class RewardServer {
public:
    // dbPath: an SQLite file (created when missing) or ":memory:".
    explicit RewardServer(std::string dbPath, ServerOptions options = {});
    ~RewardServer();
    RewardServer(const RewardServer&) = delete;
    RewardServer& operator=(const RewardServer&) = delete;

    // Binds 127.0.0.1 at port (0: an ephemeral port) and serves; the bound port, or -1 with
    // error() saying why.
    int Start(int port = 0);
    // Stops serving and waits for the serving thread; held-back (delayed) replies end early.
    void Stop();

    bool running() const { return thread_.joinable(); }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" (the client's environment host).
    std::string url() const;
    const std::string& error() const { return error_; }

    // Routes: every module's routes are in place after construction; more may be added before
    // Start().
    RouteTable& routes() { return routes_; }

    // Admin setting (see PROTOCOL.md). By device id the account is created when missing. The
    // user id, or nullopt with the reason in *error.
    std::optional<int64_t> SetAdminSetting(int64_t userId, const nlohmann::json& setting,
                                           std::string* error = nullptr);
    std::optional<int64_t> SetAdminSettingForDevice(const std::string& deviceId, const nlohmann::json& setting,
                                                    std::string* error = nullptr);
    std::optional<nlohmann::json> AdminSettingOf(int64_t userId);

    // The store (null when the database did not open); tests read the ledger through it.
    AccountStore* store() { return store_.get(); }
    const HeaderSigner& signer() const { return signer_; }
    // Connections open now (read, served or kept alive); 0 when not running.
    size_t connections() const;

private:
    void Handle(const httplib::Request& req, std::string_view body, httplib::Response& res);
    Reply Dispatch(RequestContext& ctx);
    bool Wait(int ms);

    std::string dbPath_;
    ServerOptions options_;
    HeaderSigner signer_;
    RouteTable routes_;
    std::unique_ptr<AccountStore> store_;
    std::unique_ptr<HttpServer> http_;
    std::thread thread_;
    int port_ = 0;
    std::string error_;

    std::mutex stopMutex_;
    std::condition_variable stopCv_;
    bool stopping_ = false;
};

}  // namespace reward_server
