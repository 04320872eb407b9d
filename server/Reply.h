#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace reward_server {

// What a route answers: an HTTP status and a body, with the envelope code kept for the log.
struct Reply {
    int status = 200;
    int code = 0;
    std::string body;
    // Empty: the JSON envelope.
    std::string contentType{};

    // {"code":0,"message":"","data":data}
    static Reply Ok(const nlohmann::json& data);
    // {"code":code,"message":message} with the given HTTP status.
    static Reply Fail(int code, const std::string& message, int status = 200);
    // A body sent as it stands (malformed replies for tests).
    static Reply Raw(int status, std::string body);
    // A file of the server's own (a picture), not an envelope.
    static Reply File(std::string contentType, std::string body);
};

}  // namespace reward_server
