#include "server/RequestContext.h"

#include <chrono>

#include "server/AdminSetting.h"
#include "protocol/JsonDepth.h"
#include "server/Protocol.h"

namespace reward_server {

const nlohmann::json* RequestContext::Body() {
    if (!bodyRead_) {
        bodyRead_ = true;
        if (bodyText_.empty()) {
            body_ = nlohmann::json::object();
        } else {
            body_ = ReadObject(bodyText_);
        }
    }
    return body_ ? &*body_ : nullptr;
}

bool RequestContext::BodyText(const char* key, std::string& out, size_t maxSize) {
    const nlohmann::json* body = Body();
    if (!body) return false;
    auto it = body->find(key);
    if (it == body->end() || !it->is_string() || it->get_ref<const std::string&>().size() > maxSize) return false;
    out = it->get<std::string>();
    return true;
}

std::optional<Reply> RequestContext::ApplyFaults(int64_t userId) {
    auto entry = store_.TakeFault(userId, request_.path);
    if (!entry) return std::nullopt;
    Fault fault = AdminSetting::ReadFault(*entry);
    if (fault.delayMs > 0 && !wait_(fault.delayMs))
        return Reply::Fail(protocol::kServerError, "server stopping", 503);
    if (fault.status != 0 && fault.hasBody) return Reply::Raw(fault.status, fault.body);
    if (fault.status != 0)
        return Reply::Fail(fault.code != 0 ? fault.code : fault.status,
                           fault.hasMessage ? fault.message : "injected failure", fault.status);
    if (fault.malformed) return Reply::Raw(200, R"({"code":0,"message":"","data":{"trunc)");
    if (fault.code != 0) return Reply::Fail(fault.code, fault.message);
    return std::nullopt;
}

std::optional<nlohmann::json> RequestContext::ReadObject(std::string_view text) {
    if (!::protocol::JsonTextAdmissible(text)) return std::nullopt;
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

int64_t RequestContext::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace reward_server
