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
    // Keep client connections open between requests. An idle kept-alive connection holds one
    // of the server's threads until the client closes it or it idles for keepAliveSeconds, and
    // Stop() waits for those threads: a client should close its connections first.
    bool keepAlive = true;
    int keepAliveSeconds = 5;
    // Connections served at once. Above the client's connection limit per host (the engine
    // allows 20), so that one client's kept connections leave threads for others.
    int threads = 32;
    // One line per request (method, path, status, code, user id, duration), called on the
    // server's threads. Never headers, tokens or bodies. Empty: silent.
    std::function<void(const std::string&)> log;
};

}  // namespace reward_server
