#pragma once
#include <httplib.h>

#include <string>
#include <thread>

#include "engine/net/Net.h"

namespace engine::test {

// An HTTP server on 127.0.0.1 at an ephemeral port, running on its own thread for the
// lifetime of the object. Register handlers on `server` before calling Start().
class LoopbackServer {
public:
    LoopbackServer() { server.set_tcp_nodelay(true); }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // stop() is a no-op until the server runs; a quick test must not race it.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return port_;
    }
    // The engine's kept-alive connections are closed first: each would hold one of the server's
    // threads until it timed out.
    void Stop() {
        if (!thread_.joinable()) return;
        engine::net::CloseConnections();
        server.stop();
        thread_.join();
    }
    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace engine::test
