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
    // Keep client connections open between requests. Off by default: an idle keep-alive
    // connection holds a server thread for its whole time-out, so Stop() would wait on clients
    // that merely keep a connection cached.
    bool keepAlive = false;
    // One line per request (method, path, status, code, user id, duration), called on the
    // server's threads. Never headers, tokens or bodies. Empty: silent.
    std::function<void(const std::string&)> log;
};

}  // namespace reward_server
