#pragma once
#include <functional>
#include <string>

#include "server/Protocol.h"

namespace reward_server {

struct ServerOptions {
    // The signing secret setting; the client reads a setting with the same default.
    std::string signSecret = protocol::kDefaultSignSecret;
    // The fixed value of the second request header.
    std::string clientHeaderValue = protocol::kDefaultClientHeaderValue;
    // The secret the admin routes ask for in their header; empty: the admin routes refuse
    // every request.
    std::string adminSecret;
    // Keep client connections open between requests: an idle one is closed after
    // keepAliveMs, or at once while other connections wait for a worker.
    bool keepAlive = true;
    int keepAliveMs = 2000;
    // A request must arrive whole (head and body) within this time.
    int requestMs = 5000;
    // Connections served at once; more wait in the listen backlog.
    int threads = 256;
    // One line per request (method, path, status, code, user id, duration), called on the
    // server's threads. Never headers, tokens or bodies. Empty: silent.
    std::function<void(const std::string&)> log;
};

}  // namespace reward_server
