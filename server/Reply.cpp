#include "server/Reply.h"

#include "server/Protocol.h"

namespace reward_server {

namespace {
// Replies carry user texts (messages set by the admin setting); never throw on bad UTF-8.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }
}  // namespace

Reply Reply::Ok(const nlohmann::json& data) {
    nlohmann::json env = {{protocol::kCode, protocol::kOk}, {protocol::kMessage, ""}, {protocol::kData, data}};
    return Reply{200, protocol::kOk, Dump(env)};
}

Reply Reply::Fail(int code, const std::string& message, int status) {
    nlohmann::json env = {{protocol::kCode, code}, {protocol::kMessage, message}};
    return Reply{status, code, Dump(env)};
}

Reply Reply::Raw(int status, std::string body) { return Reply{status, 0, std::move(body)}; }

Reply Reply::File(std::string contentType, std::string body) {
    return Reply{200, 0, std::move(body), std::move(contentType)};
}

}  // namespace reward_server
