#include "server/RequestContext.h"

#include <chrono>
#include <cstdint>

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
    auto entry = store_.TakeFault(userId, path());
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
    if (!protocol::JsonTextAdmissible(text)) return std::nullopt;
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

namespace {

template <typename T>
Required<T> Refused(const char* key, std::string_view refusal) {
    std::string message = refusal.empty() ? std::string(key) + " missing" : std::string(refusal);
    return {std::nullopt, Reply::Fail(protocol::kBadRequest, message)};
}

// The member `key` of an object body, or null (body not an object, or no such member).
const nlohmann::json* Member(RequestContext& ctx, const char* key) {
    const nlohmann::json* body = ctx.Body();
    if (!body) return nullptr;
    auto it = body->find(key);
    return it == body->end() ? nullptr : &*it;
}

}  // namespace

Required<const nlohmann::json*> RequireBody(RequestContext& ctx) {
    if (const nlohmann::json* body = ctx.Body()) return {body, {}};
    return {std::nullopt, Reply::Fail(protocol::kBadRequest, "body is not a JSON object")};
}

Required<std::string> RequireText(RequestContext& ctx, const char* key, size_t maxSize, std::string_view refusal) {
    const nlohmann::json* member = Member(ctx, key);
    if (!member || !member->is_string() || member->get_ref<const std::string&>().size() > maxSize)
        return Refused<std::string>(key, refusal);
    return {member->get<std::string>(), {}};
}

Required<std::string> OptionalText(RequestContext& ctx, const char* key, size_t maxSize, std::string_view refusal) {
    if (ctx.Body() && !Member(ctx, key)) return {std::string(), {}};
    return RequireText(ctx, key, maxSize, refusal);
}

Required<int64_t> RequireInteger(RequestContext& ctx, const char* key, int64_t min, int64_t max,
                                 std::string_view refusal) {
    const nlohmann::json* member = Member(ctx, key);
    // A JSON integer: 5.0 and "5" are refused, and so is one past int64 (read as unsigned).
    if (!member || !member->is_number_integer()) return Refused<int64_t>(key, refusal);
    if (member->is_number_unsigned() && member->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return Refused<int64_t>(key, refusal);
    int64_t value = member->get<int64_t>();
    if (value < min || value > max) return Refused<int64_t>(key, refusal);
    return {value, {}};
}

Required<const nlohmann::json*> OptionalObject(RequestContext& ctx, const char* key, std::string_view refusal) {
    if (!ctx.Body()) return Refused<const nlohmann::json*>(key, refusal);
    const nlohmann::json* member = Member(ctx, key);
    if (!member) return {static_cast<const nlohmann::json*>(nullptr), {}};
    if (!member->is_object()) return Refused<const nlohmann::json*>(key, refusal);
    return {member, {}};
}

int64_t RequestContext::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace reward_server
